/*
 * Runs Autodestruction components in a test scene on simulated time and watches a Ref to the
 * object, which turns false once the object is gone. Make sets the component up, the tests then
 * advance the engine by seconds or frames, and the Ref shows whether the time-out or a direct
 * Destruction call has removed it. The time is counted from creation, and a spell of inactivity
 * does not extend it.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "library/scene/Autodestruction.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::Autodestruction;

namespace {

class AutodestructionTest : public ::testing::Test {
protected:
    AutodestructionTest() { engine.MakeScene(); }

    // Configured before creation, as a scene configures it.
    Ref<GameObject> Make(bool useTimeOut, float time) {
        GameObject* object = GameObject::Create("Puff");
        // Switched off first so that the component does not start with its default fields; both
        // values are in place when SetActive(true) wakes it.
        object->SetActive(false);
        auto* component = object->AddComponent<Autodestruction>();
        component->useTimeOut = useTimeOut;
        component->time = time;
        object->SetActive(true);
        return object;
    }

    testkit::TestEngine engine;
};

TEST_F(AutodestructionTest, TheTimeOutDestroysTheObjectAfterItsTime) {
    struct Case {
        bool useTimeOut;
        float time;
        double aliveAt;  // still there after this many seconds (< 0: gone at the first frame)
        double goneAt;
    };
    const Case cases[] = {
        {true, 0.5f, 0.45, 0.55},
        {true, -1.0f, -1.0, 0.02},  // a negative time counts as none
        {false, 0.5f, 5.0, -1.0},   // without the time-out it stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time-out " << c.useTimeOut << ", " << c.time << " s");
        Ref<GameObject> object = Make(c.useTimeOut, c.time);
        double elapsed = 0;
        if (c.aliveAt >= 0) {
            engine.Seconds(c.aliveAt);
            elapsed = c.aliveAt;
            EXPECT_TRUE(object);
        }
        if (c.goneAt >= 0) {
            // Seconds takes a duration, not a point in time: for the first case 0.55 - 0.45 leaves
            // 0.1 s to run.
            engine.Seconds(c.goneAt - elapsed);
            EXPECT_FALSE(object);
        }
        // The case without a time-out is still alive here, so it is removed and a frame is run
        // before the next case starts.
        if (object) GameObject::Destroy(object.Get());
        engine.Frames(1);
    }
}

TEST_F(AutodestructionTest, DestructionRemovesTheObjectAtTheEndOfTheFrame) {
    Ref<GameObject> object = Make(false, 0);
    object->GetComponent<Autodestruction>()->Destruction();
    EXPECT_TRUE(object) << "not before the frame ends";
    engine.Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(AutodestructionTest, AnObjectInactiveWhenItsTimeComesGoesOnceActiveAgain) {
    Ref<GameObject> object = Make(true, 0.5f);
    engine.Seconds(0.2);
    object->SetActive(false);
    engine.Seconds(0.2);
    object->SetActive(true);
    // 0.2 + 0.2 + 0.05 = 0.45 s since creation, just short of 0.5. The next 0.1 s passes it,
    // although the object was active for only 0.35 s of that time.
    engine.Seconds(0.05);
    EXPECT_TRUE(object) << "the time still counts from creation";
    engine.Seconds(0.1);
    EXPECT_FALSE(object);

    Ref<GameObject> late = Make(true, 0.3f);
    late->SetActive(false);
    // Well past the 0.3 s, yet an inactive object stays; one frame after it is switched on again
    // it goes.
    engine.Seconds(1.0);
    EXPECT_TRUE(late);
    late->SetActive(true);
    engine.Frames(1);
    EXPECT_FALSE(late);
}

}  // namespace
