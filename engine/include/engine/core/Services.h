#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// The shared state of the layers above the engine (pools, caches, shared generators, the
// current banner) held by the running engine, so each engine (each run, each test) starts
// without any and takes its state with it when it goes. Outside a running engine (a plain
// unit test, a tool) a process-wide set stands in.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() { Clear(); }

    // The running engine's set, or the stand-in when no engine runs.
    static Services& Current();

    // This set's T, made by `make` (returning std::unique_ptr<T>) on first use.
    template <class T, class Make>
    T& Get(Make make) {
        if (T* found = Find<T>()) return *found;
        std::shared_ptr<T> made(make());
        T& result = *made;
        items_.emplace_back(typeid(T), std::move(made));
        return result;
    }
    template <class T>
    T& Get() {
        return Get<T>([] { return std::make_unique<T>(); });
    }

    template <class T>
    T* Find() const {
        for (const auto& [type, item] : items_) {
            if (type == typeid(T)) return static_cast<T*>(item.get());
        }
        return nullptr;
    }

    // Drops the T, so the next Get makes a new one.
    template <class T>
    void Reset() {
        for (auto item = items_.begin(); item != items_.end(); ++item) {
            if (item->first != typeid(T)) continue;
            std::shared_ptr<void> dropped = std::move(item->second);
            items_.erase(item);
            return;  // `dropped` goes here, after the list is consistent again
        }
    }

    // Drops everything, the last made first. What a destructor asks for meanwhile is made
    // anew and dropped in turn.
    void Clear();

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> items_;
};

}  // namespace engine
