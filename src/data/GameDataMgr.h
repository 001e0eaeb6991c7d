// The preloader. The menu's own sheets are added at once; the large ones of weapons and enemies
// follow in the background while the menu is shown, each with the animations that it carries. The
// menu works off the short data queue and then starts the resource queue, which drives itself.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "data/SheetDef.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Node.h"

class SysSetting;

class GameDataMgr : public engine::Node {
public:
    static GameDataMgr* getInstance();
    GameDataMgr();

    /// Adds the menu's sheets and fills the queues; later calls do nothing.
    void initGameData();
    bool isInit() const { return m_initialised; }

    void loadOneData();
    bool isLoadingFinished() const { return m_dataQueue.empty(); }

    /// Starts the next resource item.
    void loadWeaponAuto();
    /// Starts two more after the load delay, unless that is already under way.
    void loadNextWeapon();
    /// The load delay. A door that waits sets it to 0.
    void setLoadWeaponTime(float seconds) { m_loadDelay = seconds; }
    /// Whether every resource item has been started and has arrived.
    bool isLoadingWeaponFinished() const { return m_resourceQueue.empty() && m_loadsInFlight == 0; }

    /// Has the sheets that every battle draws uploaded ahead, once they have arrived, so that the
    /// first enemy does not wait for its pixels, and puts away those that no battle draws.
    void prepareForBattle() const;
    /// Lets the driver go of the sheets that only a battle or the enemy book draws, when a battle
    /// ends or the book closes: they wait packed, as before their first draw, for the next. While
    /// the book is open they stay.
    void putAwayBattleSheets() const;

    /// The enemy book's sheet, which is loaded only while the book is open.
    void loadTurnPageDirectly();
    void unloadTurnPage();
    /// Null when the picture cannot be read.
    static engine::Sprite* loadSpriteByTexture(const std::string& path,
                                               std::optional<engine::Rect> part = {});

    void loadLanguageSupport(const SysSetting& setting);
    bool isLanguageSupport(int code) const;

private:
    using Step = std::function<void()>;

    void loadGameResource();
    void loadSheetInBackground(const SheetDef& sheet);
    void triggerNextWeapon(float interval);

    std::deque<Step> m_dataQueue;
    std::deque<Step> m_resourceQueue;
    /// What the queue loads, which it refers to.
    std::vector<SheetDef> m_background;
    std::vector<int> m_languages;
    float m_loadDelay = 2;
    int m_loadsInFlight = 0;
    bool m_initialised = false;
    bool m_isBookOpen = false;
};
