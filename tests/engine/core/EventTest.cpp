/*
 * Tests events and the text formatter. Handlers append to lists or add to counters, so each test
 * can see which of them ran, in what order and how often. The connection tests end the event and
 * its connection in either order, and copy an event, to pin down who may still refer to whom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

struct Listener {
    std::vector<int> got;
    void OnValue(int value) { got.push_back(value); }
    // Negates the value, so that one list shows which of the two handlers ran.
    void OnOther(int value) { got.push_back(-value); }
};

TEST(EventTest, MemberSubscriptionsAreRemovedByTheSamePair) {
    Event<int> event;
    Listener a, b;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnOther);
    event.Subscribe(&b, &Listener::OnValue);
    event.Raise(1);
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&b, &Listener::OnOther);  // never subscribed: nothing changes
    event.Raise(2);
    // The first raise reaches both handlers in the order they subscribed, giving 1 and -1; after
    // the removal the second raise gives only -2.
    EXPECT_EQ((std::vector<int>{1, -1, -2}), a.got);
    EXPECT_EQ((std::vector<int>{1, 2}), b.got);
}

TEST(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference and filled in after the first handler is subscribed, so the handler
    // sees the real token by the time it runs.
    Event<>::Token second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
    calls.clear();
    // The first raise added one "late" handler, which runs now. This raise adds another, which
    // would first run in a third.
    event.Raise();
    EXPECT_EQ((std::vector<std::string>{"first", "late"}), calls);
}

TEST(EventTest, ScopedConnectionUnsubscribesOnDestruction) {
    Event<int> event;
    int sum = 0;
    {
        ScopedConnection<int> connection(event, [&](int v) { sum += v; });
        event.Raise(5);
    }
    event.Raise(7);
    EXPECT_EQ(5, sum);
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, AConnectionThatOutlivesItsEventLetsItGo) {
    ScopedConnection<int> connection;
    int sum = 0;
    {
        auto event = std::make_unique<Event<int>>();
        connection = ScopedConnection<int>(*event, [&](int v) { sum += v; });
        EXPECT_TRUE(connection.Connected());
        event->Raise(2);
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();  // must not reach the freed event (the sanitizer build checks)
    EXPECT_EQ(2, sum);
}

TEST(EventTest, ACopiedEventKeepsTheHandlersButNotTheConnections) {
    auto original = std::make_unique<Event<>>();
    int calls = 0;
    ScopedConnection<> connection(*original, [&] { ++calls; });
    // Copied while the handler is connected. The copy has its own handler list, so it still calls
    // the handler after the source event is gone, though the connection does not follow it.
    Event<> copy(*original);
    original.reset();
    EXPECT_FALSE(connection.Connected()) << "the copy is not the event it was made on";
    copy.Raise();
    EXPECT_EQ(1, calls);
}

TEST(FormatTest, IndexedAndSequentialPlaceholders) {
    struct Case {
        std::string expected, actual;
    };
    // Placeholders without a matching argument and an unclosed brace come back as they were
    // written, and a bool prints as True.
    for (const Case& c : {
             Case{"'Apple' has invalid 'animator' value",
                  Format("'{0}' has invalid '{1}' value", "Apple", "animator")},
             Case{"b a b", Format("{1} {0} {1}", "a", "b")},
             Case{"1 2.5 True", Format("{} {} {}", 1, 2.5, true)},
             Case{"missing {3} and {x}", Format("missing {3} and {x}", 1)},
             Case{"open {", Format("open {")},
         }) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

}  // namespace
