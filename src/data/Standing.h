// The player's place in the world ranking: the nickname, the points gathered, the place, and the
// top ten as the ranking last drew them, with the time it last moved.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "data/SavedKey.h"

class Standing {
public:
    static constexpr int kRankingSize = 10;

    static std::span<const SavedKey> savedKeys();

    const std::string& nick() const { return m_nick; }
    void setNick(const std::string& nick) { m_nick = nick; }
    int points() const { return m_points; }
    void addPoints(int points) { m_points += points; }
    int rank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }
    SystemTime movedAt() const { return m_movedAt; }
    void setMovedAt(SystemTime time) { m_movedAt = time; }
    const std::vector<int>& topPoints() const { return m_topPoints; }
    void setTopPoints(const std::vector<int>& points) { m_topPoints = points; }
    /// Indexes into the ranking's table of names.
    const std::vector<int>& topNames() const { return m_topNames; }
    void setTopNames(const std::vector<int>& names) { m_topNames = names; }

    /// The time and the top ten, which are kept beside the table.
    void load(const engine::Store& store);
    void save(engine::Store& store) const;

private:
    std::string m_nick;
    int m_points = 0;
    int m_rank = 0;
    SystemTime m_movedAt;
    std::vector<int> m_topPoints;
    std::vector<int> m_topNames;
};
