/*
 * Counts owners and puts objects without one on a list, which freeUnowned later walks to delete
 * those still unowned.
 */
#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Object*> candidates;
std::size_t objectCount = 0;

}  // namespace

Object::Object() {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
}

std::size_t Object::liveCount() {
    return objectCount;
}

void Object::addOwner() {
    ++m_owners;
    m_wasOwned = true;
}

void Object::dropOwner() {
    if (--m_owners == 0) listForFreeing();
}

void Object::listForFreeing() {
    // Listed at most once, since a second entry would be deleted twice.
    if (!std::exchange(m_listed, true)) candidates.push_back(this);
}

const std::shared_ptr<bool>& Object::aliveFlag() {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

void Object::freeUnowned() {
    // Freeing a node lets go of its children, so the list grows while it is walked.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        Object* object = candidates[i];
        if (object->m_owners > 0) {
            // Adopted again: clearing the mark lets a later drop list it anew, even during this
            // walk.
            object->m_listed = false;
            continue;
        }
        // Weak handles share this flag, so they can tell without touching the freed object.
        if (object->m_alive) *object->m_alive = false;
        delete object;
    }
    candidates.clear();
}

}  // namespace engine
