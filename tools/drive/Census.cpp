/*
 * Walks the visible scene for the classes of its nodes and compares them with those of the last
 * look. Names are worked out only when the counts are asked for.
 */
#include "drive/Census.h"

#include <cxxabi.h>

#include <memory>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace drive {
namespace {

void collect(const Node& node, std::set<std::type_index>& classes) {
    // A hidden node hides all that is below it.
    if (!node.isVisible()) return;
    classes.emplace(typeid(node));
    for (const Node* child : node.children()) collect(*child, classes);
}

std::string nameOf(std::type_index type) {
    // The demangled name is allocated with `malloc`, so it has to go back through `free`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

}  // namespace

void Census::take() {
    const std::set<std::type_index> before = std::exchange(m_showing, {});
    if (const Node* scene = director().scene()) collect(*scene, m_showing);
    // Adds 1 only for a newcomer: shown, shown, gone, shown counts 2.
    for (const std::type_index type : m_showing) m_appearances[type] += !before.contains(type);
}

std::map<std::string, int> Census::appearances() const {
    std::map<std::string, int> byName;
    for (const auto& [type, count] : m_appearances) {
        const std::string name = nameOf(type);
        // Names lose their namespaces, so classes that then share a name are added together.
        if (!name.starts_with("engine::") && !name.starts_with("uilib::"))
            byName[name.substr(name.rfind(':') + 1)] += count;
    }
    return byName;
}

}  // namespace drive
