#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak, generation-checked reference. Reads as empty once its target is destroyed.
// T may be an interface: the target is found through its Object base.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return ptr_ && Object::Resolve(handle_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    ObjectHandle Handle() const { return handle_; }

private:
    void Reset(T* target) {
        ptr_ = target;
        handle_ = {};
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            handle_ = target->Handle();
        } else {
            if (auto* object = dynamic_cast<Object*>(target)) handle_ = object->Handle();
            else ptr_ = nullptr;
        }
    }

    ObjectHandle handle_;
    T* ptr_ = nullptr;
};

}  // namespace engine
