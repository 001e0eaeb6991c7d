// The victory page. It counts up the finished round from `GameResultRecord`, stores the gate's
// stars, grades the round, and leads on to the ranking and the lucky wheel. It leaves behind the
// door, and its close listener then hears which exit was taken.
//
//     auto* page = make<WonPage>(parent, Victory{GameMode::Story, gate.id});
//     page->setCloseListener({this, &GunActor::closeWonPageWithType});
//     page->show(priority);
#pragma once

#include "dialogs/Mermaid.h"
#include "dialogs/ModalDialog.h"
#include "rewards/Victory.h"

class NicknameField;

/// `NextGate`, `Map` or `EnemyBook`. Moving on to the next endless stage is up to the listener.
using WonPageExit = CloseCode;

class WonPage : public ModalDialog {
public:
    /// The round's result must have been calculated.
    WonPage(uilib::BasWidget* parent, const Victory& victory);

private:
    void addGateTitle(const Victory& victory);
    void addExitButtons();
    void addSideButtons();
    void addMermaidAndVerdict(const Victory& victory);
    void addWheelButton();

    void onMoveInFinished() override;
    void showDiamond();
    void stampGrade();
    /// Null when the rank has not changed.
    engine::Sprite* showRankChange(int change);
    /// Below the bottom edge, from where it is to rise.
    engine::Sprite* addNotice(const std::string& key);

    void askForNickname();
    void checkNickName();
    void takeNickname();
    void coverNickname(bool covered);

    void onRankClicked();
    void onDrawGiftClicked(const uilib::Click& click);
    void openPopup(ModalDialog* popup);
    void showOwnFigures(bool shown);
    void onClosing() override;

    Grade m_grade;
    bool m_arrived = false;
    uilib::BasWidget* m_popupParent = nullptr;
    uilib::BasSpriteButton* m_rankButton = nullptr;
    engine::Sprite* m_gateTitle = nullptr;
    /// The stamina tip, when it was drawn: it stays until the page goes.
    engine::Sprite* m_tip = nullptr;
    mermaid::Figures m_mermaid;
    engine::Weak<NicknameField> m_nickField;
};
