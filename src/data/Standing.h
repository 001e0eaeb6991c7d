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

    const std::string& getUserNick() const { return m_nick; }
    void setUserNick(const std::string& nick) { m_nick = nick; }
    int getUserPoint() const { return m_points; }
    /// Adds the points to the total.
    void setUserPoint(int points) { m_points += points; }
    /// The player's place.
    int getUserRank() const { return m_rank; }
    void setUserRank(int rank) { m_rank = rank; }
    /// When the ranking last moved.
    SystemTime getUpdateSec() const { return m_movedAt; }
    void setUpdateSec(SystemTime time) { m_movedAt = time; }
    /// The top ten's points.
    const std::vector<int>& getTop10Point() const { return m_topPoints; }
    void setTop10Point(const std::vector<int>& points) { m_topPoints = points; }
    /// The top ten's names, as indexes into the ranking's table of names.
    const std::vector<int>& getTop10UserName() const { return m_topNames; }
    void setTop10UserName(const std::vector<int>& names) { m_topNames = names; }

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
