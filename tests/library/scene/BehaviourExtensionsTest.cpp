/*
 * Checks the helpers that behaviours call on themselves, and the sender that raises events and
 * callbacks. The first group works through the fixture's host component and its object, and reads
 * results from counters, return values and the engine's captured log. Delayed calls need the
 * engine to be advanced before they can fire, while logging, component and effect helpers act at
 * once. The EventSender test needs no engine: it records what was raised, in order, in one vector.
 * Missing owners, actions, effects and events are passed throughout to show that they are
 * tolerated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/scene/EventSender.h"
#include "testkit/HostFixture.h"

using namespace engine;
using library::BehaviourExtensions;
using library::EventSender;

namespace {

class Host : public MonoBehaviour {};
class Extra : public MonoBehaviour {};
class Sparkle : public library::Effect {
public:
    // Counters rather than flags, so that a second Play or Stop from a single request would show
    // up.
    int plays = 0;
    int stops = 0;
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
};

class BehaviourExtensionsTest : public testkit::HostFixture<Host> {};

TEST_F(BehaviourExtensionsTest, DelayedCallRunsOnceAfterTheDelayUnlessItsOwnerWentFirst) {
    enum class Owner { Stays, Deactivated, Destroyed };
    struct Case {
        Owner owner;
        bool expectCalled;
    };
    for (Case c : {Case{Owner::Stays, true}, Case{Owner::Deactivated, false},
                   Case{Owner::Destroyed, false}}) {
        GameObject* owner = GameObject::Create("Owner");
        Host* component = owner->AddComponent<Host>();
        int calls = 0;
        // The lambda holds calls by reference. That is sound because the engine is run to 0.9 s,
        // past the 0.5 s delay, before the variable leaves scope.
        BehaviourExtensions::DelayedCall(component, 0.5f, [&] { ++calls; });
        engine.Seconds(0.4);
        EXPECT_EQ(0, calls);
        // The owner drops out at 0.4 s, with 0.1 s still to wait. The check at 0.9 s would
        // therefore see a call that had merely been left running.
        if (c.owner == Owner::Deactivated) owner->SetActive(false);
        if (c.owner == Owner::Destroyed) GameObject::Destroy(owner);
        engine.Seconds(0.5);
        EXPECT_EQ(c.expectCalled ? 1 : 0, calls) << static_cast<int>(c.owner);
        if (c.owner == Owner::Deactivated) {
            // Waking the owner must not resume the wait: another full second passes, twice the
            // original delay, and the count stays at 0.
            owner->SetActive(true);
            engine.Seconds(1.0);
            EXPECT_EQ(0, calls) << "a cancelled call stays cancelled";
        }
    }
}

TEST_F(BehaviourExtensionsTest, DelayedCallWithoutOwnerOrActionIsHarmless) {
    // A missing owner is refused with false and a warning. A missing action is accepted with true,
    // so the engine is run past its 0.1 s to show that the due moment passes without trouble.
    EXPECT_FALSE(BehaviourExtensions::DelayedCall(nullptr, 0.1f, [] {}));
    EXPECT_EQ(1, engine.Logs().Count("DelayedCall", LogLevel::Warning));
    EXPECT_TRUE(BehaviourExtensions::DelayedCall(host, 0.1f, nullptr));
    engine.Seconds(0.3);
}

TEST_F(BehaviourExtensionsTest, CheckLogsTheInvalidVariableAtTheGivenLevel) {
    // Check hands back the condition it was given and logs only when that is false, naming the
    // host's object and the variable.
    EXPECT_TRUE(BehaviourExtensions::Check(host, "speed", true, LogLevel::Error));
    EXPECT_EQ(0, engine.Logs().Count("invalid"));
    EXPECT_FALSE(BehaviourExtensions::Check(host, "speed", false, LogLevel::Warning));
    EXPECT_EQ(1, engine.Logs().Count("'Host' has invalid 'speed' value", LogLevel::Warning));
}

TEST_F(BehaviourExtensionsTest, LogSortsLevelsAndImportantInfoIsGreen) {
    struct Case {
        LogLevel given;
        LogLevel written;
        const char* text;
    };
    // The last case is outside the levels tested above it; it must still be written, as plain
    // info, rather than dropped.
    for (Case c : {Case{LogLevel::Error, LogLevel::Error, "an error"},
                   Case{LogLevel::Warning, LogLevel::Warning, "a warning"},
                   Case{LogLevel::Info, LogLevel::Info, "some info"},
                   Case{static_cast<LogLevel>(7), LogLevel::Info, "an odd level"}}) {
        BehaviourExtensions::Log(c.text, host, c.given);
        EXPECT_EQ(1, engine.Logs().Count(c.text, c.written)) << c.text;
    }
    BehaviourExtensions::ImportantInfo(host, "ready");
    EXPECT_EQ(1, engine.Logs().Count("<color=green>ready</color>", LogLevel::Info));
}

TEST_F(BehaviourExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    EXPECT_EQ(nullptr, BehaviourExtensions::GetOrAddComponent<Extra>(nullptr));
    Extra* added = BehaviourExtensions::GetOrAddComponent<Extra>(host);
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(object, added->GetGameObject());
    // The second request returns the same pointer, and the object still carries a single Extra.
    EXPECT_EQ(added, BehaviourExtensions::GetOrAddComponent<Extra>(host));
    EXPECT_EQ(1u, object->GetComponents<Extra>().size());
}

TEST_F(BehaviourExtensionsTest, EffectsArePlayedAndStoppedWhenPresent) {
    auto* sparkle = object->AddComponent<Sparkle>();
    BehaviourExtensions::PlayEffect(host, sparkle);
    EXPECT_EQ(1, sparkle->plays);
    BehaviourExtensions::StopEffect(host, sparkle);
    EXPECT_EQ(1, sparkle->stops);
    BehaviourExtensions::PlayEffect(host, nullptr);
    BehaviourExtensions::StopEffect(nullptr, nullptr);
}

TEST(EventSenderTest, RaisesWhatExistsAndSkipsWhatDoesNot) {
    std::vector<std::string> calls;
    Event<int, std::string> event;
    EventSender::SendEvent(event, 1, "nobody listens");
    event.Subscribe([&](int n, std::string s) { calls.push_back(std::to_string(n) + s); });
    EventSender::SendEvent(event, 2, "a");
    EventSender::SendEvent(&event, 3, "b");
    EventSender::SendEvent(static_cast<Event<int, std::string>*>(nullptr), 4, "c");

    // An empty std::function throws when it is invoked, so the sender has to test it before
    // calling.
    std::function<void(int)> action;
    EventSender::SendEvent(action, 5);
    action = [&](int n) { calls.push_back("action " + std::to_string(n)); };
    EventSender::SendEvent(action, 6);

    // Values 1, 4 and 5 are absent: they went to an event without subscribers, a null event
    // pointer and an empty function.
    EXPECT_EQ((std::vector<std::string>{"2a", "3b", "action 6"}), calls);
}

}  // namespace
