// A listener: something to call, and the object on whose behalf. Once that object is gone, calling
// does nothing, so a listener can never reach into a dialog or a page that has closed.
//
//     button->setClickCB({this, &ShopPage::onGoClicked});
//     door->setClosedCB({this, [this](DoorType type) { ... }});
//
// The member or lambda takes either all the arguments or none.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {

template <class... Args>
class CallBackDef {
public:
    CallBackDef() = default;
    CallBackDef(std::nullptr_t) {}

    template <class Target, class Function>
    CallBackDef(Target* target, Function function)
        : m_target(target), m_function([target, function](Args... args) mutable {
              if constexpr (std::is_member_function_pointer_v<Function>) {
                  if constexpr (std::is_invocable_v<Function, Target*, Args...>) {
                      (target->*function)(args...);
                  } else {
                      (target->*function)();
                  }
              } else if constexpr (std::is_invocable_v<Function&, Args...>) {
                  function(args...);
              } else {
                  function();
              }
          }) {}

    void operator()(Args... args) const {
        if (!m_target) return;
        // A copy, because the listener may replace or clear this very record.
        const auto function = m_function;
        function(args...);
    }

    explicit operator bool() const { return m_target != nullptr; }
    Object* target() const { return m_target; }

private:
    Weak<Object> m_target;
    std::function<void(Args...)> m_function;
};

}  // namespace engine
