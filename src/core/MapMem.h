// Lets an object keep track of others under numbers of its own choosing. It owns none of them.
#pragma once

#include <map>

#include "engine/base/Object.h"

template <class T>
class MapMem {
public:
    /// The first object of a key stays.
    void addMapMem(int key, T* object) { m_objects.emplace(key, object); }
    T* getMapMem(int key) const {
        const auto found = m_objects.find(key);
        return found == m_objects.end() ? nullptr : found->second.get();
    }

private:
    std::map<int, engine::Weak<T>> m_objects;
};
