#pragma once

#include <typeindex>
#include <typeinfo>

namespace library {

// A model handed to the view broker: the object and the type it is looked up by.
struct ViewTarget {
    void* object = nullptr;
    std::type_index type = typeid(void);

    // Keyed by the exact run-time type of the object (a base class is never tried).
    template <class T>
    static ViewTarget Of(T* target) {
        if (!target) return {};
        if constexpr (std::is_polymorphic_v<T>) {
            return {dynamic_cast<void*>(target), typeid(*target)};
        } else {
            return {static_cast<void*>(target), typeid(T)};
        }
    }
    // Keyed by a chosen type, which may be an interface the object implements.
    template <class Key>
    static ViewTarget As(Key* target) {
        return target ? ViewTarget{static_cast<void*>(target), typeid(Key)} : ViewTarget{};
    }
    // The object as T when it was keyed by T; nullptr otherwise.
    template <class T>
    T* Get() const {
        return type == typeid(T) ? static_cast<T*>(object) : nullptr;
    }
    bool Empty() const { return object == nullptr; }
};

}  // namespace library
