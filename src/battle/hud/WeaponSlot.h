// One of the panel's five slots: a button with its weapon's icon in a mount braced to the rack, or
// a slim empty socket, and above the button what is left of the ammunition or the stock.
#pragma once

#include <optional>
#include <vector>

#include "data/GameCoreStatus.h"
#include "engine/drawing/Echo.h"
#include "engine/drawing/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Widgets.h"

class WeaponSlot : public uilib::BasWidget {
public:
    WeaponSlot(WeaponType type, uilib::ClickCB onClick);

    /// `weapon::kNone` empties it.
    void setWeapon(WeaponId id);
    void showSupply();
    void hideSupply();
    /// Does nothing while no number is shown.
    void updateSupply();

    /// Holds a weapon that is not in hand.
    bool isIdle(WeaponId inHand) const { return !isEmpty() && m_weapon != inHand; }
    bool isEmpty() const { return m_weapon == weapon::kNone; }
    /// Holds the weapon in hand.
    bool isInHand() const { return !isEmpty() && m_weapon == m_inHand; }
    /// Drawn whole while its weapon is in hand, and while a finger presses it; an idle slot is
    /// drawn smaller about its centre, smaller still in a 4:3 view, and an empty socket smallest.
    /// It takes its taps over the whole of its place all the same.
    void fitToHand(WeaponId inHand);
    /// Of the mount that a slot braced to this one reaches into, against its whole size: of an
    /// empty slot, its socket's ring.
    float mountDrawn() const;
    /// Its brace, or an empty socket's arm, ends just inside the mount of the slot that holds it.
    /// While that slot stands aside, the brace or the arm goes with it, rather than end in the
    /// open where nothing is drawn; an empty socket goes whole, and so does one that hangs on it.
    void braceTo(WeaponSlot& holder);

    /// In the world, where it gives way to what lies behind it, the gun in hand or an enemy: the
    /// face of its button, inside the thin rim of its mount, and its brace from where it leaves
    /// the mount; or the small empty socket whole, and its arm from where it leaves the socket;
    /// or, while it stands aside, nothing. The
    /// rim stays drawn, so that the slot still reads by its shape.
    std::vector<engine::Echo::Pane> facePanes() const;
    /// In the world, the face of its button inside the rim of its mount.
    engine::Echo::Pane faceRound() const;
    /// In the world, the face of its button and the rim of its mount round it.
    engine::Echo::Pane wholeRound() const;
    /// In the world, the round of its empty socket, shown or gone.
    engine::Echo::Pane socketRound() const;
    /// The button, with its face, icon and plate.
    engine::Node& button() const { return *m_button; }
    /// While an enemy lies behind most of its face, or the gun in hand behind much of it, a filled
    /// slot stands aside: it goes wholly, button, icon, mount, brace and count, rather than show in
    /// pieces round the enemy's outline, knot with the gun's own parts, or leave a ring that frames
    /// a face. It keeps its place and takes its taps there all the same, and comes back whole once
    /// nothing lies behind it.
    void standAside(bool aside);
    /// Its icon, while it does not stand aside.
    void showIcon(bool shown);
    bool isAside() const { return m_aside; }
    /// In the world, around the plate of the ammunition or the stock, while it shows.
    std::optional<engine::Rect> supplyBox() const;

private:
    /// In the world, round its button's face and its mount.
    engine::Rect wholeBox() const;
    void addMount();
    bool isStock() const { return m_type == WeaponType::Bomb || m_type == WeaponType::Help; }
    std::string supplyText() const;
    void drawAt(float scale);
    void braceTo(float holderDrawn);
    void placeBrace();
    /// The brace of a filled slot, or the arm of an empty socket, while it has anything to join.
    void showBeams();

    WeaponType m_type;
    WeaponId m_weapon = weapon::kNone;
    uilib::BasSpriteButton* m_button;
    uilib::BasNodeDelegateWidget* m_socket;
    engine::Sprite* m_brace = nullptr;
    engine::Sprite* m_mount = nullptr;
    engine::Sprite* m_socketArm = nullptr;
    engine::Weak<engine::Node> m_icon;
    engine::Weak<uilib::BasWidget> m_supply;
    engine::Weak<engine::Label> m_supplyLabel;
    /// Of its button, mount and icon, against their whole size.
    float m_drawn = 1;
    float m_faceScale = 1;
    float m_holderDrawn = 1;
    WeaponId m_inHand = weapon::kNone;
    bool m_pressed = false;
    bool m_aside = false;
    /// The slot braced to this one, and whether the slot that holds this one stands aside.
    WeaponSlot* m_holds = nullptr;
    bool m_holderAside = false;
};
