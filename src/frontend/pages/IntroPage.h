// The enemy book. After an introduction, each page shows one kind of enemy, alive in a picture
// frame, above its description. The enemies' sheets must have been loaded.
#pragma once

#include "enemies/BasAnimRole.h"
#include "ui/Widgets.h"

class IntroPage : public uilib::BasWidget {
public:
    /// The caller lays the parent out.
    explicit IntroPage(uilib::BasWidget* parent);

private:
    void addBook(engine::Size view);
    /// +1 or -1.
    void turnPage(int step);
    void addBookLeftPage();
    void onChangePageContext();
    void showText(engine::Point center);
    void clearContent();
    void onGoClicked();

    /// The kind that is shown; 0 is the introduction, which cannot be turned back to.
    int m_page = 0;
    bool m_closing = false;
    engine::Node* m_book = nullptr;
    engine::Node* m_enemyFrame = nullptr;
    uilib::BasWidget* m_prevButton = nullptr;
    uilib::BasWidget* m_nextButton = nullptr;
    engine::Weak<engine::Node> m_text;
    engine::Weak<BasAnimRole> m_figure;
};
