// The bot's picture of the sea. It takes a glance in only after its reaction time, follows each
// figure from one glance to the next by where it was, and guesses where it has got to since.
#pragma once

#include <deque>
#include <vector>

#include "drive/bot/Glance.h"

namespace drive {

struct Track {
    /// In the order of noticing.
    int id;
    Glance::Figure figure;
    engine::Point velocity;
    double firstSeen;
    double lastSeen;

    Menace menace() const { return figure.species->menace; }
    engine::Point placeAt(double time) const {
        return figure.place + velocity * static_cast<float>(time - lastSeen);
    }
};

class Tracker {
public:
    explicit Tracker(float reaction) : m_reaction(reaction) {}

    void see(const Glance& glance);
    const std::vector<Track>& tracks() const { return m_tracks; }

private:
    void takeIn(const Glance& glance);
    Track* match(const Glance::Figure& figure, double time);

    float m_reaction;
    std::deque<Glance> m_unprocessed;
    std::vector<Track> m_tracks;
    int m_noticed = 0;
};

}  // namespace drive
