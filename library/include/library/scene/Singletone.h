#pragma once

#include <memory>

#include "engine/core/Services.h"

namespace library {

// One T for the running engine (see engine::Services), made with T's parameterless
// constructor on first use. Use it as `Singletone<T>::Instance()` or as a base
// (`class Displayer : public Singletone<Displayer>`); a T with a private constructor
// befriends Singletone<T>.
template <class T>
class Singletone {
public:
    static T& Instance() {
        return engine::Services::Current().Get<T>([] { return std::unique_ptr<T>(new T()); });
    }

    // Drops the instance, so the next Instance() makes a new one.
    static void ResetInstance() { engine::Services::Current().Reset<T>(); }
};

}  // namespace library
