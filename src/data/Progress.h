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

    // Gates. Pointers to them hold until `reloadGateInfo`.

    /// The story gates.
    std::vector<GateInfo>& getGates() { return m_gates; }
    /// From 1; null when there is no such gate.
    GateInfo* getGateInfo(int gate);
    /// The story gate numbered like the highest gate reached.
    GateInfo* getCurrGateInfo() { return getGateInfo(m_highestGate); }
    void loadGateInfo();
    void reloadGateInfo();
    /// The count of endless gates, which are read on first use.
    int getEndlessNum();
    /// From 0; null outside the list, which `getEndlessNum` reads.
    GateInfo* getEndlessInfo(int index);

    /// The highest gate reached.
    int getCurrGateNum() const { return m_highestGate; }
    void setCurrGateNum(int gate);
    int getGateStar(int gate) const;
    /// Stars only ever rise; a rise tells the listeners.
    void setGateStar(int gate, int stars);
    /// Adds a listener, which hears the gate's number.
    void setStarChangeListener(Listener listener) { m_starListeners.add(listener); }
    void removeStarChangeListener(const engine::Object* target) { m_starListeners.remove(target); }

    /// Battles won in a row.
    int getSeqWonNum() const { return m_winsInARow; }
    void addSeqWonNum() { ++m_winsInARow; }
    void clearSeqWonNum() { m_winsInARow = 0; }

    /// The count of rewarded videos watched for one of the weapons that videos unlock.
    int getVideoTime(WeaponId id) const;
    /// Counts one more video watched.
    void addVideoTime(WeaponId id);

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
