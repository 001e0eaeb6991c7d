/*
 * Plays a battle as a loop of glances. Each glance feeds the tracker; then the bot either plays
 * five steps on what it saw, or lifts its thumbs, returns a decided outcome or answers a prompt.
 * `Tactics` is made anew for each glance and only chooses; what must last, such as the target's
 * id, the weapon in hand and the times of the next swap, bomb and help, is kept here.
 */
#include "drive/bot/Fighter.h"

#include "core/Resources.h"
#include "drive/Errors.h"
#include "engine/action/Action.h"

using namespace engine;

namespace drive {
namespace {

constexpr double kLongestBattle = 15 * 60;
constexpr int kStepsPerGlance = 5;

/// From the trigger to the hit.
constexpr float kBulletSeconds = 0.15f;
constexpr float kBlastSeconds = 0.55f;
/// It fires, and throws, once the crosshair is this near its target.
constexpr float kOnTarget = 90;
constexpr float kUnsteadinessInFog = 1.5f;
constexpr float kSwapSeconds = 1;
/// A reload leaves an automatic weapon silent until the button is pressed again.
constexpr float kAutomaticRhythm = 1;
/// A button that moves less than this between two glances has arrived.
constexpr float kAtRest = 2;

// Seconds between presses of the fire button. Other weapons wait for one run of their animation,
// with two steps to spare.
float rhythmOf(WeaponId id) {
    if (GameCoreStatus::getWeaponGunType(id) == GunType::Automatic) return kAutomaticRhythm;
    return animSprite(GameCoreStatus::getWeaponAnim(id))->getOnceLoopTime() + 2 * kStepSeconds;
}

}  // namespace

Fighter::Fighter(Player& player, const Skill& skill)
    : m_player(player), m_skill(skill), m_tracker(skill.reaction), m_thumbs(player, skill) {}

Outcome Fighter::fight() {
    const Outcome outcome = fightFor(kLongestBattle);
    // An open outcome here can only mean that the time ran out.
    if (outcome == Outcome::Open) throw Failure("the battle has not ended after 15 minutes");
    return outcome;
}

Outcome Fighter::fightFor(double seconds) {
    for (const double end = m_player.seconds() + seconds; m_player.seconds() < end;) {
        const Glance now(m_player);
        // Every glance is tracked, even one that is not played, so the tracks are up to date when
        // play resumes.
        m_tracker.see(now);
        // `play` reads the crosshair and `shoot` the fire button without asking again, so both
        // must be there.
        const bool hasTheStage = now.outcome == Outcome::Open && now.fireButton && now.crosshair;
        if (hasTheStage && m_skill.fights) {
            play(now);
            continue;
        }
        // Thumbs come up before anything else, so that none stays on the fire button through a
        // prompt or after the return.
        m_thumbs.letGo();
        if (now.outcome != Outcome::Open) return now.outcome;
        answerPrompt(now);
        // As long as the steps of `play`, which keeps the glances equally far apart.
        m_player.wait(kStepsPerGlance * kStepSeconds);
    }
    m_thumbs.letGo();
    return Outcome::Open;
}

// A prompt is tapped only after it has rested for the skill's reaction time. The clock starts
// again when it is new, has gone or has moved more than 2 since the last glance.
void Fighter::answerPrompt(const Glance& now) {
    const auto before = std::exchange(m_prompt, now.prompt);
    if (!now.prompt || !before || distance(*before, *now.prompt) > kAtRest)
        m_promptSince = now.time;
    if (now.time - m_promptSince < m_skill.reaction) return;
    // In a battle, offers come when the weapon in hand has fired its last.
    if (now.isOffer) m_dry = m_inHand;
    // Forgetting the prompt makes it count as new at the next glance, so it is not tapped again at
    // once.
    m_thumbs.tap(*std::exchange(m_prompt, {}));
}

void Fighter::play(const Glance& now) {
    m_thumbs.seeCrosshair(*now.crosshair);
    // A glance that shows no weapon keeps the last one, and the rhythm is worked out only when the
    // weapon changes.
    if (now.inHand != weapon::kNone && std::exchange(m_inHand, now.inHand) != now.inHand)
        m_rhythm = rhythmOf(m_inHand);

    const Tactics tactics(m_tracker, now, SeaView(m_player).width());
    const Track* target = tactics.chooseTarget(m_targetId, *now.crosshair);
    // Only the id is carried over to the next glance; 0 means no target.
    m_targetId = target ? target->id : 0;
    takeUpBestFirearm(tactics, now);
    if (target && distance(*now.crosshair, target->placeAt(now.time)) < kOnTarget)
        spendSupplies(tactics, now);

    if (!target) m_thumbs.holdFire();
    // The steps share one glance, but each aims afresh at where the target should be by then.
    for (int step = 0; step < kStepsPerGlance; ++step) {
        if (target) shoot(*target, now);
        m_player.step();
    }
}

void Fighter::takeUpBestFirearm(const Tactics& tactics, const Glance& now) {
    const Glance::Slot* best = tactics.chooseFirearm(m_dry);
    // The pause between swaps gives the new weapon time to show in the hand; without it the next
    // glance could tap the slot again.
    if (!best || best->weapon == m_inHand || now.time < m_nextSwap) return;
    m_nextSwap = now.time + kSwapSeconds;
    m_thumbs.tap(best->place);
}

void Fighter::spendSupplies(const Tactics& tactics, const Glance& now) {
    const int pressure = tactics.pressure();
    // With a crowd of 4, help is called from a pressure of 8 and bombs from 4. When help is not
    // due or has no full slot, the bomb is tried instead. `tapSupply` stands last because it
    // really taps, and the pause starts only if it did.
    if (pressure >= 2 * m_skill.crowd && now.time >= m_nextHelp &&
        tapSupply(now, weapon::kHelpItems)) {
        m_nextHelp = now.time + m_skill.helpInterval;
    } else if (pressure >= m_skill.crowd && now.time >= m_nextBomb &&
               tapSupply(now, weapon::kBombs)) {
        m_nextBomb = now.time + m_skill.bombInterval;
    }
}

bool Fighter::tapSupply(const Glance& now, WeaponRange kind) {
    const auto slot = std::ranges::find_if(now.slots, [kind](const Glance::Slot& each) {
        return kind.contains(each.weapon) && !each.isEmpty;
    });
    if (slot == now.slots.end()) return false;
    m_thumbs.tap(slot->place);
    return true;
}

void Fighter::shoot(const Track& target, const Glance& now) {
    // Aims ahead by the time the shot needs: 0.55 seconds for a blast, 0.15 for a bullet.
    const float lead = Tactics::firesBlasts(m_inHand) ? kBlastSeconds : kBulletSeconds;
    Point place = target.placeAt(m_player.seconds() + lead);
    // Subtracted, because y runs down.
    if (m_skill.aimsAtHeads) place.y -= target.figure.species->headAbove;
    m_thumbs.aimAt(place, now.isFoggy ? kUnsteadinessInFog : 1);
    if (distance(m_thumbs.crosshair(), place) < kOnTarget) {
        m_thumbs.fire(*now.fireButton, m_rhythm);
    } else {
        m_thumbs.holdFire();
    }
}

}  // namespace drive
