// How far the player has come: the gates, the highest reached and the stars won at each, the wins
// in a row, and the rewarded videos watched toward the weapons that videos unlock.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/ListenerList.h"
#include "data/GateInfo.h"
#include "data/SavedKey.h"
#include "data/WeaponId.h"

class Progress {
public:
    using Listener = engine::CallBackDef<int>;

    static constexpr int kGateCount = 70;
    static constexpr int kMaxStars = 3;

    static std::span<const SavedKey> savedKeys();

    // Gates. Pointers to them hold until `reloadGates`.

    std::vector<GateInfo>& gates() { return m_gates; }
    /// From 1; null when there is no such gate.
    GateInfo* gate(int number);
    GateInfo* highestGateInfo() { return gate(m_highestGate); }
    void loadGates();
    void reloadGates();
    int endlessCount();
    /// From 0; null outside the list, which `endlessCount` reads.
    GateInfo* endlessGate(int index);

    int highestGate() const { return m_highestGate; }
    void setHighestGate(int gate);
    int stars(int gate) const;
    /// Stars only ever rise; a rise tells the listeners.
    void raiseStars(int gate, int stars);
    /// Hears the gate's number.
    void addStarListener(Listener listener) { m_starListeners.add(listener); }
    void removeStarListener(const engine::Object* target) { m_starListeners.remove(target); }

    int winsInARow() const { return m_winsInARow; }
    void addWinInARow() { ++m_winsInARow; }
    void clearWinsInARow() { m_winsInARow = 0; }

    /// For one of the weapons that videos unlock.
    int videosWatched(WeaponId id) const;
    void addVideoWatched(WeaponId id);

    /// The stars and the video counts, which are kept beside the table.
    void load(const engine::Store& store);
    void save(engine::Store& store) const;

private:
    std::vector<GateInfo> m_gates;
    std::vector<GateInfo> m_endlessGates;
    int m_highestGate = 1;
    std::map<int, int> m_stars;
    ListenerList<int> m_starListeners;
    int m_winsInARow = 0;
    std::map<WeaponId, int> m_videoCounts;
};
