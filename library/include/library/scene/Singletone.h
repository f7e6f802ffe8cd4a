#pragma once

#include <memory>

namespace library {

// One process-wide T, made with T's parameterless constructor on first use. Use it as
// `Singletone<T>::Instance()` or as a base (`class Displayer : public Singletone<Displayer>`);
// a T with a private constructor befriends Singletone<T>.
template <class T>
class Singletone {
public:
    static T& Instance() {
        if (!Slot()) Slot().reset(new T());
        return *Slot();
    }

    // Drops the instance, so the next Instance() makes a new one. The game never calls it;
    // tests do, so that each starts from a clean state.
    static void ResetInstance() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace library
