// Reference counting for nodes. An object that has no owner is not freed at once but at the end of
// the step, so code may remove the very node it is running in and carry on. `make` creates an
// object, a `Ref` or a parent node owns it, and a `Weak` watches one that others may remove. A
// plain pointer is for use within a step, or for a child that only its holder removes.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True from the moment the last owner lets go; adopting it again within the step undoes that.
    virtual bool isGone() const { return m_wasOwned && m_owners == 0; }

    /// Frees every object that has no owner. The director calls it at the end of each step.
    static void freeUnowned();
    static std::size_t liveCount();

protected:
    Object();
    virtual ~Object();

    int ownerCount() const { return m_owners; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void addOwner();
    void dropOwner();
    void listForFreeing();
    const std::shared_ptr<bool>& aliveFlag();

    std::shared_ptr<bool> m_alive;
    int m_owners = 0;
    bool m_wasOwned = false;
    bool m_listed = false;
};

/// A new object. It is freed at the end of the step unless something owns it by then.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->listForFreeing();
    return object;
}

/// An owning handle. It may be a member while T is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)),
          m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() {
        if (m_object) m_object->dropOwner();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    operator T*() const { return m_pointer; }

private:
    Ref(T* pointer, Object* object) : m_pointer(pointer), m_object(object) {
        if (m_object) m_object->addOwner();
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

/// A handle that reads null once its object is gone. It may be a member while T is only declared.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : m_pointer(pointer), m_object(pointer) {
        if (m_object) m_alive = m_object->aliveFlag();
    }

    T* get() const { return m_alive && *m_alive && !m_object->isGone() ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    Object* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

}  // namespace engine
