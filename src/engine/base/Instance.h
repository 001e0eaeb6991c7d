// Singletons that last for one run of the engine. Each is made on first use and destroyed with the
// director, so a second run in the same process (the next test) starts from nothing.
//
//     GateMgr* GateMgr::getInstance() { return &instance<GateMgr>(); }
//
// A constructor must not ask for its own instance. Work that leads back to it goes into a public
// `onInstanceCreated()`, which is called once the instance can be found.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {
namespace detail {

template <class T>
inline T* instanceOf = nullptr;

void atEndOfRun(std::function<void()> destroy);
/// Destroys the newest instance; false when none is left.
bool destroyNewestInstance();

template <class T>
void createInstance() {
    if constexpr (std::is_base_of_v<Object, T>) {
        Ref<T> owner = instanceOf<T> = make<T>();
        atEndOfRun([owner]() mutable {
            owner = nullptr;
            Object::freeUnowned();
            instanceOf<T> = nullptr;
        });
    } else {
        instanceOf<T> = new T();
        atEndOfRun([] { delete std::exchange(instanceOf<T>, nullptr); });
    }
    if constexpr (requires { instanceOf<T>->onInstanceCreated(); }) {
        instanceOf<T>->onInstanceCreated();
    }
}

}  // namespace detail

template <class T>
T& instance() {
    if (!detail::instanceOf<T>) detail::createInstance<T>();
    return *detail::instanceOf<T>;
}

}  // namespace engine
