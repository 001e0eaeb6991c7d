#include "battle/ShownEnemies.h"

#include "core/Shapes.h"
#include "enemies/LifeBar.h"
#include "engine/scene/Director.h"

using namespace engine;

const std::vector<ShownEnemies::Shown>& ShownEnemies::all() const {
    if (!stillHolds()) measure();
    return m_shown;
}

std::vector<Rect> ShownEnemies::boxes() const {
    std::vector<Rect> boxes;
    for (const Shown& enemy : all()) boxes.push_back(enemy.box);
    return boxes;
}

std::vector<Rect> ShownEnemies::lifeBarBoxes() const {
    std::vector<Rect> boxes;
    for (const Shown& enemy : all()) {
        if (enemy.lifeBar) boxes.push_back(*enemy.lifeBar);
    }
    return boxes;
}

// Within a step an enemy's own timers may move it, or swap a part for another as a boss does when
// it attacks; a part's pictures change only in the actions, at the start of a step. Whatever else
// changes a part, a hit, a pull or a freeze, comes through the enemy manager.
bool ShownEnemies::stillHolds() const {
    if (!m_fresh || m_step != director().stepCount()) return false;
    auto seen = m_seen.begin();
    for (const Role* role : m_roles.live()) {
        if (seen == m_seen.end() || seen->role.get() != role) return false;
        if (seen->toWorld != role->toWorldTransform() || seen->parts != role->children())
            return false;
        ++seen;
    }
    return seen == m_seen.end();
}

void ShownEnemies::measure() const {
    m_shown.clear();
    m_seen.clear();
    for (Role* role : m_roles.live()) {
        const LifeBar* bar = role->shownLifeBar();
        m_shown.push_back(
            {role, role->shownFigure(), bar ? std::optional<Rect>{shownBox(*bar)} : std::nullopt});
        m_seen.push_back({role, role->toWorldTransform(), role->children()});
    }
    m_step = director().stepCount();
    m_fresh = true;
}
