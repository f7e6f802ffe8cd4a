#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// Multicast callback list, raised in subscription order. A raise iterates a
// snapshot, so handlers may subscribe or unsubscribe during it; the change
// applies from the next raise.
template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Function = std::function<void(Args...)>;

    Event() = default;
    // A copy has the same handlers but a life of its own.
    Event(const Event& other) : handlers_(other.handlers_), nextToken_(other.nextToken_) {}
    Event& operator=(const Event& other) {
        handlers_ = other.handlers_;
        nextToken_ = other.nextToken_;
        return *this;
    }

    // Subscribes a member function; unsubscribe with the same pair.
    template <class T>
    void Subscribe(T* object, void (T::*method)(Args...)) {
        if (!object || !method) return;
        Add(Handler{nextToken_++, object, MethodKey(method),
                    [object, method](Args... args) { (object->*method)(args...); }});
    }
    template <class T>
    void Unsubscribe(T* object, void (T::*method)(Args...)) {
        std::string key = MethodKey(method);
        RemoveFirst([&](const Handler& h) { return h.object == object && h.method == key; });
    }

    // Subscribes any callable; the token unsubscribes it.
    Token Subscribe(Function function) {
        Token token = nextToken_++;
        Add(Handler{token, nullptr, {}, std::move(function)});
        return token;
    }
    void Unsubscribe(Token token) {
        RemoveFirst([&](const Handler& h) { return h.token == token; });
    }

    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (const auto& handler : *snapshot) handler.function(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    bool Empty() const { return handlers_->empty(); }
    size_t Count() const { return handlers_->size(); }
    void Clear() { handlers_ = std::make_shared<std::vector<Handler>>(); }

    // Expires when this event goes: a connection that outlives it then leaves it alone.
    std::weak_ptr<const char> Lifetime() const { return lifetime_; }

private:
    struct Handler {
        Token token;
        const void* object;
        std::string method;
        Function function;
    };

    template <class M>
    static std::string MethodKey(M method) {
        std::string key(typeid(M).name());
        key.append(reinterpret_cast<const char*>(&method), sizeof(method));
        return key;
    }
    // Copy on write: a raise in progress keeps the list it started with.
    void Add(Handler handler) {
        auto next = std::make_shared<std::vector<Handler>>(*handlers_);
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }
    template <class Pred>
    void RemoveFirst(Pred pred) {
        for (size_t i = 0; i < handlers_->size(); ++i) {
            if (pred((*handlers_)[i])) {
                auto next = std::make_shared<std::vector<Handler>>(*handlers_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                handlers_ = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<std::vector<Handler>> handlers_ = std::make_shared<std::vector<Handler>>();
    Token nextToken_ = 1;
    std::shared_ptr<const char> lifetime_ = std::make_shared<const char>('\0');
};

// A subscription held by its subscriber: it unsubscribes the callable when it goes out of
// scope, unless the event went first.
template <class... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Event<Args...>& event, typename Event<Args...>::Function function)
        : event_(&event),
          lifetime_(event.Lifetime()),
          token_(event.Subscribe(std::move(function))) {}
    ~ScopedConnection() { Disconnect(); }
    ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        Disconnect();
        event_ = other.event_;
        lifetime_ = std::move(other.lifetime_);
        token_ = other.token_;
        other.event_ = nullptr;
        return *this;
    }
    void Disconnect() {
        if (event_ && !lifetime_.expired()) event_->Unsubscribe(token_);
        event_ = nullptr;
    }
    bool Connected() const { return event_ && !lifetime_.expired(); }

private:
    Event<Args...>* event_ = nullptr;
    std::weak_ptr<const char> lifetime_;
    typename Event<Args...>::Token token_ = 0;
};

}  // namespace engine
