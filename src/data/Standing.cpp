/*
 * Describes three fields as rows for the profile's table, and stores the time and the top ten
 * itself, the two lists as comma-separated text.
 */
#include "data/Standing.h"

#include <algorithm>

std::span<const SavedKey> Standing::savedKeys() {
    static const SavedKey kKeys[] = {
        {.key = "nick", .field = &Standing::m_nick},
        {.key = "up", .field = &Standing::m_points},
        {.key = "sr", .field = &Standing::m_rank},
    };
    return kKeys;
}

void Standing::load(const engine::Store& store) {
    m_movedAt = {store.getInt("usec"), store.getInt("uusec")};
    m_topPoints = parseIntFromString(store.getString("vapo"));
    m_topNames = parseIntFromString(store.getString("vapi"));
    // Points and names are matched by index, so both are cut to the shorter: 10 points and 8 names
    // leave 8 of each.
    const auto length =
        std::min<std::size_t>({m_topPoints.size(), m_topNames.size(), kRankingSize});
    m_topPoints.resize(length);
    m_topNames.resize(length);
}

void Standing::save(engine::Store& store) const {
    store.setInt("usec", m_movedAt.seconds);
    store.setInt("uusec", m_movedAt.microseconds);
    store.setString("vapo", toCommaList(m_topPoints));
    store.setString("vapi", toCommaList(m_topNames));
}
