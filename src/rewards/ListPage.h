// A wide board that holds a title and a scrolling list of striped rows, with an arrow at one of its
// lower corners that closes it.
#pragma once

#include "dialogs/ModalDialog.h"
#include "ui/scroll/ScrollWidget.h"

class ListPage : public ModalDialog {
public:
    /// Scrolls there: 0 shows the first rows and 1 the last.
    void adjustCurrScrollRate(float rate);

protected:
    enum class Arrow { Left, Right };
    static constexpr float kRowHeight = 50;

    ListPage(uilib::BasWidget* parent, int titleId, Arrow arrow);

    uilib::BasWidget* addRow(float width);

private:
    /// As clear as the list stands at its top, and full once a fade's height of it has scrolled by.
    void showTopFade();

    uilib::VerScrollWidget* m_list = nullptr;
    uilib::BasNodeDelegateWidget* m_topFade = nullptr;
};
