#include "drive/bot/Tracker.h"

using namespace engine;

namespace drive {
namespace {

/// Further than this from where it was expected, a figure is taken for another.
constexpr float kSameFigureReach = 55;
/// The share of each new measure in the felt speed, which so evens out lunges and staggers.
constexpr float kSpeedTrust = 0.25f;
constexpr float kLeapSeconds = 0.6f;
/// Glances fall on whole steps, which the reaction time need not.
constexpr double kSlack = 0.001;

}  // namespace

void Tracker::see(const Glance& glance) {
    m_unprocessed.push_back(glance);
    while (glance.time - m_unprocessed.front().time >= m_reaction - kSlack) {
        takeIn(m_unprocessed.front());
        m_unprocessed.pop_front();
    }
}

void Tracker::takeIn(const Glance& glance) {
    for (const Glance::Figure& figure : glance.figures) {
        Track* track = match(figure, glance.time);
        if (!track) {
            m_tracks.push_back({++m_noticed, figure, {}, glance.time, glance.time});
            continue;
        }
        const Point measured =
            (figure.place - track->figure.place) / (glance.time - track->lastSeen);
        track->velocity += (measured - track->velocity) * kSpeedTrust;
        track->figure = figure;
        track->lastSeen = glance.time;
    }
    std::erase_if(m_tracks, [&](const Track& track) {
        return glance.time - track.lastSeen > (track.figure.species->leaps ? kLeapSeconds : 0);
    });
}

Track* Tracker::match(const Glance::Figure& figure, double time) {
    Track* nearest = nullptr;
    float reach = kSameFigureReach;
    for (Track& track : m_tracks) {
        if (track.figure.species != figure.species || track.lastSeen == time) continue;
        const float away = distance(track.placeAt(time), figure.place);
        if (away >= reach) continue;
        reach = away;
        nearest = &track;
    }
    return nearest;
}

}  // namespace drive
