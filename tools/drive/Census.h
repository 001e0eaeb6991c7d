// Counts how often each class of node has come on screen, to tell where a run has been.
#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>

namespace drive {

class Census {
public:
    /// Looks at the scene. A class counts if it shows now and did not at the last look.
    void take();
    /// The game's classes by name, without those of the engine and the widget library.
    std::map<std::string, int> appearances() const;

private:
    std::set<std::type_index> m_showing;
    std::map<std::type_index, int> m_appearances;
};

}  // namespace drive
