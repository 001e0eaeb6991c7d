#include "battle/hero/Weather.h"

#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "core/SoundMgr.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/drawing/Panes.h"
#include "engine/render/Canvas.h"

using namespace engine;

namespace {

constexpr int kThinFog = 120;
constexpr int kDropsAtATime = 10;
constexpr int kDistantThunderPercent = 3;
constexpr int kLastCalmGate = 10;
constexpr int kFlashPercent = 60;
constexpr int kBlackoutPercent = 60;
/// How strongly the raiders are drawn again over the storm's black, for each share of the view that
/// it hides, and at most: under the shade they keep most of their light and stand out of the dark
/// sea and sky, and in a flash's black they still look darker than by day.
constexpr float kLitGain = 1.5f;
constexpr float kMostLit = 0.85f;

}  // namespace

/// Holds the rain sheets, and shows them only inside a band when it has one.
class Weather::RainSky : public Node {
public:
    void setBand(const std::optional<Rect>& band) {
        m_window.clear();
        if (!band) return;
        m_window = panes::ofBox(*band);
    }

    Appearance appearance() const override { return {.window = m_window}; }

protected:
    void drawSubtree(Canvas& canvas, const Affine& toWorld) override {
        if (m_window.empty()) return Node::drawSubtree(canvas, toWorld);
        canvas.pushClip(m_window, toWorld);
        Node::drawSubtree(canvas, toWorld);
        canvas.popClip();
    }

private:
    std::vector<Point> m_window;
};

void Weather::reset() {
    endDropRain();
    m_rainBand.reset();
    m_lightningLeft = 0;
    m_blacks.clear();
}

void Weather::fogBoard() {
    if (m_fog) return;
    Node* fog = Sprite::fromFile("vorgle/bg/scenefog.png");
    const float fit = view().size.width / std::max(fog->contentSize().width, 1.0f);
    m_fog = putInAir(fog, {view().left() - view().size.width, 0}, heroZ::kFog);
    fog->setTag(veil::kFogTag);
    fog->setAnchorPoint(anchor::kBottomLeft);
    fog->setScaleX(fit);
    fog->setOpacity(kThinFog);
    Action thicken = repeatForever(sequence(fadeTo(3, kOpaque), delay(4), fadeTo(3, kThinFog)));
    Action billow =
        repeatForever(sequence(scaleTo(3.5f, 1.2f * fit, 1), scaleTo(3.5f, fit, 1), delay(1)));
    fog->run(sequence(eased(ease::sineIn, moveTo(8, view().origin)),
                      together(std::move(thicken), std::move(billow))));
}

void Weather::whiteBoard() {
    addVeil(color::kWhite)->run(sequence(fadeTo(1, 200), fadeOut(0.2f), removeSelf()));
}

// Rain

void Weather::startDropRain() {
    if (!playerSettings().getWeather() || m_rain) return;
    m_rain = putInAir(make<RainSky>(), {}, heroZ::kRain);
    m_rain->setBand(m_rainBand);
    const float angle = -firstPlusRandomBelow(20, 10);
    addRainSheet(angle, 0.05f);
    if (chance(49)) addRainSheet(angle, 0.04f);
    schedule("drops", {.interval = 0.1f, .delay = 0.3f}, [this] { addDropRain(); });
    playEffect(SoundId::Rain, {.loop = true, .remember = true});
}

void Weather::addRainSheet(float angle, float frameDelay) {
    BasAnimSprite* sheet = put(*m_rain, animSprite("rain"),
                               {firstPlusRandomBelow(480, 200), firstPlusRandomBelow(200, 150)});
    sheet->setFrameDelay(frameDelay);
    sheet->playInLoop(kForever);
    sheet->setScale(2);
    sheet->setRotation(angle);
    sheet->run(fadeIn(5));
}

void Weather::addDropRain() {
    if (chance(kDistantThunderPercent)) playEffect(sounds::kThunder.any());
    for (int i = 0; i < kDropsAtATime; ++i) {
        BasAnimSprite* drop =
            putOnWater(animSprite("raindrop1"), {randomBelow(kMapSize.width), randomBelow(380)});
        drop->setZOrder(0);
        drop->setFrameDelay(randomBetween(0.03f, 0.08f));
        drop->playOnceAndRemove();
    }
}

void Weather::endDropRain() {
    discard(m_rain);
    unschedule("drops");
    SoundMgr::getInstance()->stopEffect(SoundId::Rain);
}

void Weather::keepRainWithin(std::optional<Rect> band) {
    m_rainBand = band;
    if (m_rain) m_rain->setBand(band);
}

// Storms

void Weather::lightBoard(int flashes) {
    const bool needsClearView = !gameTypes::rowOf(waves().getGameType()).storms;
    if (!playerSettings().getWeather() || progress().getCurrGateNum() <= kLastCalmGate ||
        needsClearView) {
        return;
    }
    m_lightningLeft += flashes;
    if (m_stormShade) return;
    m_stormShade = addBlack();
    m_stormShade->run(fadeTo(2, 100));
    schedule("storm", {.interval = 1, .delay = 3}, [this] { checkLightFlashing(); });
    lightTheRaiders();
}

// The storm's black lies over the whole battle, raiders included, and a flash of lightning blacks
// it out for a moment. Over that black the raiders are drawn once more, the more the darker it is,
// so that what can be shot still reads while the sea and the sky around it go dark. The bolts, the
// hand and the rain still draw over them.
void Weather::lightTheRaiders() {
    if (m_raidersLit) return;
    Echo* lit = putInAir(make<Echo>(), view().origin, heroZ::kSky + 1);
    // The whole view, so that the rack's glass, which draws it again, knows where it draws.
    lit->setContentSize(view().size);
    lit->setTag(veil::kLitTag);
    lit->setOpacity(0);
    // The sheets of black all cover the same ground.
    lit->setWindows([this] {
        std::vector<Echo::Pane> windows;
        for (const Weak<Node>& black : m_blacks) {
            if (!black) continue;
            windows.push_back(panes::ofBox(shownBox(*black)));
            break;
        }
        return windows;
    });
    lit->setSources([](const std::vector<Rect>&) {
        std::vector<Echo::Source> raiders;
        for (const auto& [role, box, lifeBar] : enemies().shown().all())
            raiders.push_back({role, box});
        // The nearer in front.
        std::ranges::stable_sort(raiders, {},
                                 [](const Echo::Source& raider) { return raider.node->zOrder(); });
        // And their life bars over them all, as in the scene, or the raiders drawn again would
        // lie over the bars, a boss's over its own hat.
        for (const auto& [role, box, lifeBar] : enemies().shown().all()) {
            if (lifeBar) raiders.push_back({role->shownLifeBar(), *lifeBar});
        }
        // And a taunt's words over every raider, as in the scene: drawn again with their speaker
        // only, the raiders in front of it cut through the words.
        for (const auto& shown : enemies().shown().all()) {
            for (Node* words : shown.role->shownTauntWords())
                raiders.push_back({words, words->worldBox()});
        }
        return raiders;
    });
    m_raidersLit = lit;
    schedule("lightning", {}, [this] {
        std::erase_if(m_blacks, [](const Weak<Node>& black) { return !black; });
        if (m_blacks.empty() || !m_raidersLit) {
            discard(m_raidersLit);
            return unschedule("lightning");
        }
        const float dark = darkness();
        const float lit = std::min(kLitGain * dark, kMostLit);
        m_raidersLit->setOpacity(static_cast<int>(std::lround(kOpaque * lit)));
        // Drawn whole and then shaded by what the black would still hide of them, so that a
        // nearer raider covers a farther one as it does in the scene.
        m_raidersLit->setShadow(static_cast<int>(std::lround(kOpaque * (1 - lit) * dark)));
    });
}

Node* Weather::addBlack() {
    return m_blacks.emplace_back(addVeil(color::kBlack)).get();
}

float Weather::darkness() const {
    float light = 1;
    for (const Weak<Node>& black : m_blacks) {
        if (black) light *= 1 - static_cast<float>(black->opacity()) / kOpaque;
    }
    return 1 - light;
}

void Weather::checkLightFlashing() {
    if (!chance(kFlashPercent)) return;
    playEffect(sounds::kThunder.any());
    Node* bolt = putInAir(Sprite::fromFrame("lighteffect.png"),
                          {view().left() + randomBelow(900), kMapSize.height + randomBelow(100)},
                          heroZ::kSky + 1);
    bolt->setAnchorPoint(anchor::kTop);
    bolt->setScale(randomBetween(0.8f, 1.8f));
    bolt->run(sequence(fadeIn(0.2f), fadeOut(0.8f), removeSelf()));
    if (chance(kBlackoutPercent)) {
        addBlack()->run(sequence(fadeIn(0.3f), delay(0.5f), fadeOut(0.3f), removeSelf()));
    }
    if (--m_lightningLeft <= 0) endStorm();
}

void Weather::endStorm() {
    unschedule("storm");
    std::exchange(m_stormShade, nullptr)->run(sequence(fadeOut(2), removeSelf()));
    if (chance(49)) endDropRain();
}
