// Looking things up where "not there" is an ordinary answer.
#pragma once

#include <algorithm>
#include <iterator>

/// The value of that key in a map, or null.
template <class Map>
auto* findValue(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The element at that index, or null.
template <class List>
auto* elementAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The first element whose projection equals the value, or null.
template <class List, class Value, class Projection>
auto* findElement(List& list, const Value& value, Projection projection) {
    const auto found = std::ranges::find(list, value, projection);
    return found == std::ranges::end(list) ? nullptr : &*found;
}
