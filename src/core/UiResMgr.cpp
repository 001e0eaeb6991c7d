/*
 * Keeps the registered animations and turns them into sprites on demand, next to the themes and
 * strings. `loadFrameAnimation` files a record; the first `getAnimSpriteByName` reads the
 * description, collects the pictures from the frame cache and stores the result in both
 * `animations()` and `m_built`. Later requests are answered from `m_built` until
 * `unloadFrameAnimation` clears both. The frame settings read by `loadXmlFrameSetting` form a
 * separate table.
 */
#include "core/UiResMgr.h"

#include <algorithm>

#include "core/Lookup.h"
#include "engine/base/Log.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kStepsPerSecond = 30;
/// Keeps a damaged description from asking for frames without end.
constexpr std::int64_t kMostFrames = 1000;
/// The slowest of our animations holds a frame for under a second. Much longer comes only from
/// damage, and would hold up whatever waits for the end, such as a gate for its last enemy.
constexpr float kLongestFrame = 2;

int countFrames(const FrameSetting::Frames& frames) {
    // Both ends count, so 3 to 7 is 5 frames, and a reversed range gives 0. The sum is done in 64
    // bits because an end at the largest int would overflow with the 1 added.
    return std::clamp<std::int64_t>(std::int64_t{frames.end} - frames.start + 1, 0, kMostFrames);
}

AnimationPtr makeAnimation(const FrameSetting::Frames& frames) {
    auto animation = std::make_shared<Animation>();
    animation->frameTime = frames.frameTime;
    animation->loops = frames.loops;
    for (int i = 0; i < countFrames(frames); ++i) {
        const std::string name = frames.name(frames.start + i);
        // A missing picture is logged and left out, so the animation can hold fewer frames than
        // `countFrames` gives.
        if (SpriteFramePtr frame = spriteFrames().find(name)) {
            animation->frames.push_back(std::move(frame));
        } else {
            logLine("error=", name);
            noteMissing("picture", name);
        }
    }
    return animation;
}

// Works from the description, not from the pictures found. Five frames of 0.25 s in two loops give
// 37 steps, cut down from 37.5, and a total of 2.5 s.
UiResMgr::StepFrameInfo describeSteps(const FrameSetting::Frames& frames) {
    const int count = countFrames(frames);
    return {.loops = frames.loops,
            .frameCount = count,
            .steps = static_cast<int>(count * kStepsPerSecond * frames.frameTime),
            .totalTime = frames.frameTime * frames.loops * count,
            .scale = frames.scale};
}

}  // namespace

UiResMgr* UiResMgr::getInstance() {
    return &instance<UiResMgr>();
}

void UiResMgr::init(const std::string& langFile, const std::string& themeFile) {
    // Themes come first because `loadLangDef` then chooses among them. With an empty `langFile`
    // neither language nor theme is chosen here.
    if (!themeFile.empty()) m_themes.loadFromXmlFile(themeFile);
    if (!langFile.empty()) loadLangDef(langFile);
}

void UiResMgr::loadLangDef(const std::string& path) {
    const char* name =
        deviceLanguage() == Language::Chinese ? LangDef::kChinese : LangDef::kEnglish;
    m_strings.loadFromXmlFile(path);
    m_strings.setUseLang(name);
    // The theme goes by the language's name, so both tables need entries under the same two names.
    m_themes.setUseTheme(name);
}

void UiResMgr::loadFrameAnimation(const LoadAnimInfo& info) {
    // A sheet that building will not add counts as ready from the start, and `checkPngLoaded` then
    // leaves it alone. The first animation to name a sheet settles this for the others.
    m_sheets.emplace(info.sheetPicture, Sheet{info.sheetPlist, !info.loadSheet});
    m_registrations.emplace(info.name, info);
}

void UiResMgr::unloadFrameAnimation(const std::string& name) {
    // Both records have to go together: an entry left in `m_built` would keep the animation from
    // being built again.
    m_built.erase(name);
    animations().remove(name);
}

bool UiResMgr::checkPngLoaded(const std::string& sheetPicture) {
    Sheet* sheet = findValue(m_sheets, sheetPicture);
    if (!sheet) {
        logLine("CheckPngLoaded: can not find,name=", sheetPicture);
        return false;
    }
    // Sets the flag and tests its old value in one step, so repeated calls add the sheet once.
    if (!std::exchange(sheet->ready, true)) spriteFrames().addSheet(sheet->plist, sheetPicture);
    return true;
}

BasAnimSprite* UiResMgr::getAnimSpriteByName(const std::string& name) {
    // A finished animation needs no second reading of its file.
    if (const auto firstFrame = getFrameSpriteFirstFrame(name)) {
        return make<BasAnimSprite>(name, *firstFrame);
    }
    const LoadAnimInfo* info = findValue(m_registrations, name);
    if (!info) {
        noteMissing("animation", name);
        return nullptr;
    }
    return make<BasAnimSprite>(name, doLoadFrameAnimation(*info));
}

std::string UiResMgr::doLoadFrameAnimation(const LoadAnimInfo& info) {
    // Must precede `makeAnimation`, which looks the pictures up in the cache.
    if (info.loadSheet) spriteFrames().addSheet(info.sheetPlist, info.sheetPicture);
    FrameSetting setting;
    setting.loadFromXmlFile(info.animationFile);
    FrameSetting::Frames frames = setting.loadFrame();
    // Corrected before the animation and its step figures are made, as both use the frame time.
    // Exactly 2 s is still accepted; with 0, steps and total time come out as 0 too.
    if (frames.frameTime > kLongestFrame) {
        logLine(info.animationFile, ": a frame cannot last ", frames.frameTime, " s; using 0");
        frames.frameTime = 0;
    }
    const std::string firstFrame = setting.firstFrame();
    AnimationPtr animation = makeAnimation(frames);
    // Without its first frame its sheet may still be on the way, so the next request tries again.
    if (spriteFrames().find(firstFrame)) {
        animations().add(info.name, std::move(animation));
        m_built.emplace(info.name, BuiltAnimation{firstFrame, describeSteps(frames)});
    } else {
        noteMissing("animation", info.name);
    }
    // Returned even when the picture was not found, so the caller makes its sprite under that name
    // either way.
    return firstFrame;
}

std::optional<std::string> UiResMgr::getFrameSpriteFirstFrame(const std::string& name) const {
    const BuiltAnimation* built = findValue(m_built, name);
    return built ? std::optional(built->firstFrame) : std::nullopt;
}

UiResMgr::StepFrameInfo UiResMgr::getFrameSpriteTotalFrame(const std::string& name) const {
    const BuiltAnimation* built = findValue(m_built, name);
    return built ? built->steps : StepFrameInfo{};
}

void UiResMgr::loadXmlFrameSetting(const std::string& path) {
    const XmlDocument document = XmlDocument::fromFile(path);
    for (const XmlElement element : document.root().children()) {
        // An element name that was read before loads into its existing entry instead of a new one.
        m_frameSettings[element.name()].loadFromNode(element);
    }
}

const FrameSetting* UiResMgr::getFrameSetting(const std::string& name) const {
    // Points into the map, where entries keep their address as others are added; null for an
    // unknown name.
    return findValue(m_frameSettings, name);
}
