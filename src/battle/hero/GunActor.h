// The hero: the player's side of a battle. It lies over the map, in the map's units, and is the
// face that the board, the enemy manager and the wave scheduler talk to. The work is done by its
// parts, one for each concern, which reach each other through it.
#pragma once

#include <vector>

#include "data/GameCoreStatus.h"
#include "data/NpcGenInfo.h"
#include "engine/scene/Node.h"

class BattleDialogs;
class BattlePart;
class BattleResult;
class Blasts;
class Bombs;
class BonusBoxes;
class Charges;
class ComboShow;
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

class GunActor : public engine::Node {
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

    // Weapons
    void userFingerPress();
    void userFingerRelease();
    /// A firearm is taken in hand; a bomb is thrown and a help item called at once.
    void changeCurrWeapon(WeaponType type, WeaponId id);
    WeaponId getCurrWeapon() const;
    /// A bullet that has hit no enemy.
    void fireAtNull(engine::Point point);

    // Boxes, kills and combos
    /// `weapon::kNone` in a weapon box stands for one that the player might like.
    void addFloatBox(BonusType type, WeaponId gun, bool limited);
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

    // Words
    void showReadyInfo();
    void showFirstWaveInfo();
    void showLastWaveInfo();
    void setTalkTips(const std::vector<int>& tips);
    bool isInTalking() const;
    void speedUpTalking();
    void addZarnWord(int word);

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

    // The parts
    SightBead& sightBead() const { return *m_sightBead; }
    Gun& gun() const { return *m_gun; }
    Shots& shots() const { return *m_shots; }
    Bombs& bombs() const { return *m_bombs; }
    Blasts& blasts() const { return *m_blasts; }
    Fires& fires() const { return *m_fires; }
    Charges& charges() const { return *m_charges; }
    HelpItems& helpItems() const { return *m_helpItems; }
    BonusBoxes& boxes() const { return *m_boxes; }
    Notices& notices() const { return *m_notices; }
    KillEffects& killEffects() const { return *m_killEffects; }
    TalkScene& talk() const { return *m_talk; }
    Weather& weather() const { return *m_weather; }
    GodAttacks& godAttacks() const { return *m_godAttacks; }
    BattleDialogs& dialogs() const { return *m_dialogs; }
    Lessons& lessons() const { return *m_lessons; }

private:
    template <class Part>
    Part* addPart();
    void placeCombo();
    /// What the plate must not cover: the gods and the HUD, which both sit in the sky, and the
    /// bosses' faces.
    std::vector<engine::Rect> comboKeepsClearOf() const;

    GameBoard& m_board;
    engine::Node* m_partsNode;
    std::vector<BattlePart*> m_parts;

    SightBead* m_sightBead;
    ComboShow* m_comboShow;
    Gun* m_gun;
    Shots* m_shots;
    Bombs* m_bombs;
    Blasts* m_blasts;
    Fires* m_fires;
    Charges* m_charges;
    HelpItems* m_helpItems;
    BonusBoxes* m_boxes;
    Notices* m_notices;
    KillEffects* m_killEffects;
    TalkScene* m_talk;
    Weather* m_weather;
    Scenery* m_scenery;
    HelpGods* m_gods;
    GodAttacks* m_godAttacks;
    BattleResult* m_result;
    BattleDialogs* m_dialogs;
    Lessons* m_lessons;
};
