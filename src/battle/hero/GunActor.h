// The hero: the player's side of a battle. It lies over the map, in the map's units, and is the
// face that the board, the HUD, the enemy manager, the wave scheduler, the dialogs and the lessons
// talk to. The work is done by its parts, one for each concern. Each part is handed the neighbours
// it works with when it is made; the dialogs, the result and the lessons, which are parts of the
// battle more than of the hero, ask this face instead, so that the parts that need them can be
// made after them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/hero/ComboShow.h"
#include "battle/hero/HeldWeapon.h"
#include "data/GameCoreStatus.h"
#include "data/HelpSpriteDef.h"
#include "data/NpcGenInfo.h"
#include "engine/action/Action.h"
#include "engine/scene/Node.h"

class BattleDialogs;
class BattlePart;
class BattleResult;
class Blasts;
class Bombs;
class BonusBoxes;
class Charges;
class Fires;
class GameBoard;
class GodAttacks;
class Gun;
class HelpGods;
class HelpItems;
class KillEffects;
class Lessons;
class Notices;
class Scenery;
class Shots;
class SightBead;
class TalkScene;
class Weather;

class GunActor : public engine::Node, public HeldWeapon {
public:
    explicit GunActor(GameBoard& board);

    // The course of a battle
    void showLessonByGateNum();
    void startWithDefaultWeapon();
    void updateAnim(float seconds);
    /// Nothing of the battle survives it but the combo's count.
    void clearAll();

    // Aiming. The crosshair stays in view, and stands still during a reload or a talk.
    void moveSightBeadPostion(engine::Point delta);
    void setSightBeadPostion(engine::Point point);
    engine::Point getSightBeadPostion() const;
    /// A lesson's show of aiming, which moves the crosshair without the gun following.
    void runOnSightBead(engine::Action action);

    // Weapons
    void userFingerPress();
    void userFingerRelease();
    /// A firearm is taken in hand; a bomb is thrown and a help item called at once.
    void changeCurrWeapon(WeaponType type, WeaponId id);
    /// A firearm that a dialog hands over, even while a bomb is in the hand.
    void chooseFirearm(WeaponType type, WeaponId id);
    /// Gives the lent weapon back and takes the player's own.
    void endAssistWeapon();
    WeaponId getCurrWeapon() const override;
    WeaponType getCurrWeaponType() const override;
    /// A bullet that has hit no enemy.
    void fireAtNull(engine::Point point);
    /// Lets go of the trigger for the player, as a dialog or a lesson opens.
    void clearFireFlags();
    /// A lesson's shot: at once, on a paused board, even while the weapon is still on its way up.
    void fireForLesson(bool keepHeld);
    /// Ends a change under way, with the new weapon up.
    void finishWeaponChange();

    // Boxes, kills and combos
    /// `weapon::kNone` in a weapon box stands for one that the player might like.
    void addFloatBox(BonusType type, WeaponId gun, bool limited);
    /// Just there, as a lesson wants it.
    void addFloatBoxAt(BonusType type, WeaponId gun, engine::Point point);
    void checkWithBonus(const engine::Rect& blast, int damage);
    void addHeadExplode(engine::Point point);
    void addBodyExplode(engine::Point point);
    void addScreenBlood(engine::Point point);
    void addBlowHeadEffect(engine::Point point);
    void addMultiKillEffect(int kills, engine::Point point);
    void addDoubleHit(int kills);
    void addHeadKilled();
    void addCombo(engine::Point point);
    void clearCombo();
    /// A plate that shows over a boss who has just come in goes where it covers nothing.
    void clearComboFor(const std::vector<engine::Rect>& bosses);
    /// On the map, around the combo plate while it shows.
    std::optional<engine::Rect> comboBox() const;

    // Words
    void showReadyInfo();
    void showFirstWaveInfo();
    void showLastWaveInfo();
    void setTalkTips(const std::vector<int>& tips);
    /// Off, the next tips are dropped, which a restarted battle's player has just heard.
    void setTalkEnabled(bool enabled);
    bool isInTalking() const;
    bool isTalkPendingOrTalking() const;
    void speedUpTalking();
    /// Where the talk's bars lie, in map units, from the moment a scene is due until it ends.
    std::vector<engine::Rect> talkBarBoxes() const;
    /// What the seated gods draw, in the world.
    std::vector<engine::Rect> godFigureBoxes() const;
    void addZarnWord(int word);
    /// Hidden while the round's result is up, where no shot can be aimed; back for the next round.
    void showSights(bool shown);
    /// While a lost round's news is up, the gun goes down out of the way of the raiders that took
    /// the treasure; it comes back up for a revived round.
    void standGunAside(bool aside);
    /// Takes down the card that is sliding in, whatever it says.
    void clearNotice();

    // Weather and scenery
    void fogBoard();
    void removeFogBoard();
    void startDropRain();
    void lightBoard(int flashes);
    void addsceneBoat();

    // The result and the dialogs
    void startCheckResult();
    void showLostAllTreasureInfo();
    void showBlowupAllTreasure();
    void showPauseDialog();
    void openShopDialog();

    // The gods
    /// What a god's strike from there does, without the god.
    void strikeAsGod(GodKind god, engine::Point from);

private:
    template <class Part, class... Neighbours>
    Part* addPart(Neighbours&... neighbours);
    void placeCombo();
    /// What the plate must not cover: the gods and the HUD, which both sit in the sky, and the
    /// bosses' faces.
    ComboShow::Taken comboKeepsClearOf() const;
    /// Sends the praises away from where a wave's banner settles.
    std::function<void(const engine::Rect&)> bannersMakeWay();

    GameBoard& m_board;
    engine::Node* m_partsNode;
    std::vector<BattlePart*> m_parts;

    // In the order in which they are made: each after the neighbours that it is handed.
    SightBead* m_sightBead;
    ComboShow* m_comboShow;
    BattleDialogs* m_dialogs;
    Lessons* m_lessons;
    BattleResult* m_result;
    Weather* m_weather;
    Blasts* m_blasts;
    Fires* m_fires;
    Charges* m_charges;
    KillEffects* m_killEffects;
    Notices* m_notices;
    Scenery* m_scenery;
    BonusBoxes* m_boxes;
    Shots* m_shots;
    Gun* m_gun;
    Bombs* m_bombs;
    HelpItems* m_helpItems;
    TalkScene* m_talk;
    GodAttacks* m_godAttacks;
    HelpGods* m_gods;
};
