/*
 * Turns every kind of threat into one measure, the seconds until it does harm, where less is more
 * urgent and a negative value is possible. The goal of the battle picks the way of measuring, and
 * the choice of target and the count of pressure both rest on the result. Positions come from the
 * tracker's delayed tracks, carried forward to the time of the present glance. The tracks and the
 * glance are held by reference and must outlive the object.
 */
#include "drive/bot/Tactics.h"

#include "shop/Catalogue.h"

using namespace engine;

namespace drive {
namespace {

// Seconds. Whatever has no deadline of its own is ranked as if it had one of these.
constexpr float kSoon = 6;
// Below kSoon, so a boss that has yet to turn adds to the pressure when treasure is at stake.
constexpr float kBossDeadline = 5;
constexpr float kPrizeDeadline = 14;
constexpr float kNoHurry = 20;
constexpr float kAmbushSeconds = 6;
/// What it is worth to stay on a wounded target, and what a swing across the sea costs.
constexpr float kLoyalty = 2;
// A target 1000 units from the crosshair ranks as if it had 3 seconds more.
constexpr float kSecondsPerUnitAway = 0.003f;

// Sea units.
constexpr float kTreasureFromRight = 150;
constexpr float kRopeFromLeft = 200;
/// Even one that stands still is expected to set off at this speed.
constexpr float kLeastPace = 70;

constexpr int kBossWeight = 3;

float secondsToCover(const Track& track, float way) {
    // The floor also keeps a still figure from dividing by zero: 350 units at a speed of 35 count
    // as 350 / 70 = 5 seconds. Direction plays no part.
    return way / std::max(track.velocity.length(), kLeastPace);
}

}  // namespace

// The pointer leads into the tracker's own list and holds only until that list changes. Track ids
// start at 1, so a current id of 0 matches none.
const Track* Tactics::chooseTarget(int currentId, Point crosshair) const {
    const auto rank = [&](const Track& track) {
        // A current target with 8 seconds ranks at 6. Another with 5 seconds, 400 units off, ranks
        // at 6.2, and the bot stays where it is.
        if (track.id == currentId) return secondsToHarm(track) - kLoyalty;
        return secondsToHarm(track) +
               kSecondsPerUnitAway * distance(crosshair, track.placeAt(m_now.time));
    };
    return m_tracks.empty() ? nullptr : &*std::ranges::min_element(m_tracks, {}, rank);
}

bool Tactics::firesBlasts(WeaponId id) {
    return id == weapon::kSharkRocket || id == weapon::kTidalWhale;
}

const Glance::Slot* Tactics::chooseFirearm(WeaponId dry) const {
    const bool needsBullets = std::ranges::any_of(
        m_tracks, [](const Track& track) { return track.figure.species->shrugsOffBlasts; });
    const Glance::Slot* best = nullptr;
    // Below 0, so that a blast weapon worth 0 is still taken when the panel has nothing else.
    int bestWorth = -1;
    for (const Glance::Slot& slot : m_now.slots) {
        if (!weapon::isFirearm(slot.weapon) || slot.weapon == dry) continue;
        // The dearer is the better.
        const int worth =
            needsBullets && firesBlasts(slot.weapon) ? 0 : shop::getWeaponCost(slot.weapon).gold;
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        best = &slot;
    }
    return best;
}

int Tactics::pressure() const {
    int sum = 0;
    for (const Track& track : m_tracks) {
        if (secondsToHarm(track) < kSoon) sum += track.menace() == Menace::Boss ? kBossWeight : 1;
    }
    return sum;
}

float Tactics::secondsToHarm(const Track& track) const {
    // Comes before the goal, since a prize has the same deadline in every battle.
    if (track.menace() == Menace::Prize) return kPrizeDeadline;
    const Point place = track.placeAt(m_now.time);
    switch (m_now.goal) {
        case GameType::RobGold: return secondsToCover(track, place.x);
        case GameType::DefendDiamondBoat:
            return secondsToCover(track, std::abs(place.x - m_width / 2));
        // Falls below 0 once the enemy has been known for more than 6 seconds, so the longest
        // known comes first.
        case GameType::Ambush: return kAmbushSeconds - (m_now.time - track.firstSeen);
        case GameType::DeliverPumpkins: return secondsToPumpkin(track);
        case GameType::DefendTreasure:
        case GameType::HoldLine: break;
    }
    return secondsToTreasure(track);
}

float Tactics::secondsToTreasure(const Track& track) const {
    // What faces left has its loot already, and sinking it brings none back.
    if (track.figure.facesLeft) return kNoHurry;
    const float x = track.placeAt(m_now.time).x;
    // In a sea 900 wide the treasure is at 750, so a thief at 400 with a speed of 70 has 5
    // seconds. Past that point the value is negative.
    const float toTreasure = secondsToCover(track, m_width - kTreasureFromRight - x);
    switch (track.menace()) {
        case Menace::Flyer: return -kNoHurry;
        case Menace::Bomber: return toTreasure / 2 - kLoyalty;
        case Menace::Roper:
            // Left of the rope's 200 units the way still to go is added; from there on it stays at
            // 2 seconds.
            return kLoyalty + secondsToCover(track, std::max(kRopeFromLeft - x, 0.f));
        case Menace::Eater: return 0;
        case Menace::Boss: return kBossDeadline;
        case Menace::Nuisance: return kNoHurry;
        case Menace::Thief:
        case Menace::Prize: break;
    }
    return toTreasure;
}

float Tactics::secondsToPumpkin(const Track& track) const {
    // Also the upper limit: without a pumpkin in reach the result is exactly kSoon, which
    // pressure() does not count.
    float seconds = kSoon;
    for (const Point pumpkin : m_now.pumpkins)
        seconds = std::min(seconds, secondsToCover(track, distance(pumpkin, track.figure.place)));
    return seconds;
}

}  // namespace drive
