/*
 * Loads sheets, animations and sounds, some at once and the rest in queued steps. `initGameData`
 * loads the immediate sheets and fills two queues, from which `loadOneData` and `loadWeaponAuto`
 * each run one step. A resource step arranges for the next when it is done, through
 * `loadNextWeapon` or `triggerNextWeapon`, until the queue is empty. Around battles, the same
 * sheet lists decide which textures are wanted and which are put away.
 */
#include "data/GameDataMgr.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "core/Lookup.h"
#include "core/SoundMgr.h"
#include "core/SysSetting.h"
#include "core/UiResMgr.h"
#include "data/GateMgr.h"
#include "data/SheetDef.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/TextureCache.h"

using namespace engine;

namespace {

constexpr int kLateSoundLists = 3;
constexpr float kShortPause = 0.1f;
constexpr float kPauseAfterSounds = 1;

// The numbers skip 6, so a code is not a position in this list.
const std::map<std::string, int> kLanguageCodes{{"english", 0}, {"chinese", 1}, {"french", 2},
                                                {"italian", 3}, {"german", 4},  {"spanish", 5},
                                                {"russian", 7}, {"korean", 8}};

void registerAnimations(const SheetDef& sheet) {
    for (const std::string& name : sheet.animations) {
        // The folder must bring its own slash: "a/" and "run" give "a/run/run.xml".
        UiResMgr::getInstance()->loadFrameAnimation(
            {.name = name,
             .animationFile = concat(sheet.folder, name, "/", name, ".xml"),
             .sheetPlist = sheet.plist(),
             .sheetPicture = sheet.picture()});
    }
}

void loadSheetNow(const SheetDef& sheet) {
    spriteFrames().addSheet(sheet.plist(), sheet.picture());
    registerAnimations(sheet);
}

void runFirst(std::deque<std::function<void()>>& queue) {
    if (queue.empty()) return;
    // Taken off the queue before it runs, so that a step sees only what remains, and
    // `loadNextWeapon` can tell whether it was the last.
    const auto step = std::move(queue.front());
    queue.pop_front();
    step();
}

}  // namespace

GameDataMgr* GameDataMgr::getInstance() {
    return &instance<GameDataMgr>();
}

GameDataMgr::GameDataMgr() {
    enterStage();
}

void GameDataMgr::initGameData() {
    // Set before loading, so a second call does nothing. A second load would replace
    // `m_background` while queued steps still refer to it.
    if (!std::exchange(m_initialised, true)) loadGameResource();
}

void GameDataMgr::loadGameResource() {
    for (const SheetDef& sheet : sheets::language()) loadSheetNow(sheet);
    for (const SheetDef& sheet : sheets::withEveryAnimation(sheets::immediate()))
        loadSheetNow(sheet);

    m_dataQueue.push_back([] { playerSettings().initSound(); });
    // The steps below keep references to these elements, so the list must not change once they are
    // queued.
    m_background = sheets::withEveryAnimation(sheets::background());
    for (const SheetDef& sheet : m_background) {
        m_resourceQueue.push_back([this, &sheet] { loadSheetInBackground(sheet); });
    }
    for (int list = 1; list <= kLateSoundLists; ++list) {
        // The list number is captured by value, as the loop is over by the time the step runs.
        m_resourceQueue.push_back([this, list] {
            SoundMgr::getInstance()->loadSoundList(list);
            triggerNextWeapon(kPauseAfterSounds);
        });
    }
}

void GameDataMgr::loadOneData() {
    runFirst(m_dataQueue);
}

void GameDataMgr::loadWeaponAuto() {
    runFirst(m_resourceQueue);
}

void GameDataMgr::loadSheetInBackground(const SheetDef& sheet) {
    // A sheet without a name has animations but no picture to wait for, so it goes on to the next
    // step by timer.
    if (sheet.name.empty()) {
        registerAnimations(sheet);
        triggerNextWeapon(kShortPause);
        return;
    }
    ++m_loadsInFlight;
    const auto onLoaded = [this, &sheet](const TexturePtr& texture) {
        --m_loadsInFlight;
        // A picture that failed to load adds no frames, but its animations are still registered
        // and the next step follows, so one failure does not stop the queue.
        if (texture) spriteFrames().addSheet(sheet.plist(), texture);
        registerAnimations(sheet);
        loadNextWeapon();
    };
    textures().loadInBackground(sheet.picture(), {this, onLoaded});
}

void GameDataMgr::loadNextWeapon() {
    // The chain of steps ends here. `triggerNextWeapon` need not test for it, as its timer leads
    // to this method.
    if (m_resourceQueue.empty()) return;
    schedule("load", {.interval = kShortPause, .repeat = 1, .delay = m_loadDelay},
             [this] { loadWeaponAuto(); });
}

// An item runs inside the load timer, which cannot be started anew from there.
void GameDataMgr::triggerNextWeapon(float interval) {
    schedule("trigger", {.interval = interval, .repeat = 1, .delay = kShortPause},
             [this] { loadNextWeapon(); });
}

void GameDataMgr::prepareForBattle() const {
    for (const auto* group : {&sheets::language(), &sheets::immediate(), &m_background}) {
        for (const SheetDef& sheet : *group) {
            // Sheets marked neither `Every` nor `Few` are left as they are.
            if (sheet.battles == InBattles::Every) textures().wantSoon(sheet.picture());
            if (sheet.battles == InBattles::Few) textures().putAway(sheet.picture());
        }
    }
}

void GameDataMgr::putAwayBattleSheets() const {
    // Between `loadTurnPageDirectly` and `unloadTurnPage` the textures stay.
    if (m_isBookOpen) return;
    for (const SheetDef& sheet : m_background) {
        if (!sheet.name.empty()) textures().putAway(sheet.picture());
    }
}

void GameDataMgr::loadTurnPageDirectly() {
    m_isBookOpen = true;
    loadSheetNow(sheets::turnPage());
}

void GameDataMgr::unloadTurnPage() {
    m_isBookOpen = false;
    const SheetDef& sheet = sheets::turnPage();
    // Undoes `loadSheetNow` in reverse: first the animations, then the frames.
    for (const std::string& name : sheet.animations)
        UiResMgr::getInstance()->unloadFrameAnimation(name);
    spriteFrames().removeSheet(sheet.plist());
}

Sprite* GameDataMgr::loadSpriteByTexture(const std::string& path, std::optional<Rect> part) {
    const TexturePtr texture = textures().load(path);
    // Callers must expect null when the texture does not load. Without a part, the sprite shows
    // the whole texture.
    if (!texture) return nullptr;
    return part ? Sprite::fromTexture(texture, *part) : Sprite::fromTexture(texture);
}

void GameDataMgr::loadLanguageSupport(const SysSetting& setting) {
    std::istringstream names(setting.getSupportLanguage());
    for (std::string name; std::getline(names, name, '|');) {
        // Unknown names are skipped: "english|french" gives 0 and 2. Codes are appended, so a
        // repeated name is stored twice, which `isLanguageSupport` does not mind.
        if (const int* code = findValue(kLanguageCodes, name)) m_languages.push_back(*code);
    }
    // English stands in when no name was recognised, so the list is not empty after this call.
    if (m_languages.empty()) m_languages.push_back(kLanguageCodes.at("english"));
}

bool GameDataMgr::isLanguageSupport(int code) const {
    return std::ranges::count(m_languages, code) > 0;
}
