/*
 * Plays animation clips on scene objects and checks what reaches them: transforms, colours,
 * sprites, states and events. A test makes an object with an Animator, adds states that hold
 * clips, and steps the engine by whole frames; the first state added starts by itself on the first
 * frame unless another is made the default. Time is therefore counted in frames, 30 for half a
 * second, and a large time scale turns one frame into a long jump. The event tests extend the same
 * fixture with a list of the events fired.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "testkit/TestEngine.h"

using namespace engine;
using Property = AnimationClip::Property;

namespace {

// Frames last 1/60 s on the test clock.
constexpr int kFramesPerSecond = 60;

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// x goes from 0 to 100 over the clip.
std::shared_ptr<AnimationClip> SlideClip(const std::string& name, float length, bool loop = false) {
    // The curve is linear, so x tells how far the clip has played: 0.1 s into a 1 s clip reads 10,
    // 0.4 s into a 0.5 s clip reads 80.
    auto clip = Clip(name, length, loop);
    clip->SetCurve("", Property::PositionX, AnimationCurve({{0, 0}, {length, 100}}));
    return clip;
}

// Has no texture; the tests compare the pointers, and the name is just a label.
std::shared_ptr<Sprite> NamedSprite(const std::string& name) {
    return std::make_shared<Sprite>(nullptr, glm::vec4(0, 0, 8, 8), glm::vec2(0.5f), 100.0f, name);
}

// The scene is made in the constructor, before a test body creates objects.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() { engine.MakeScene(); }

    Animator* MakeAnimator(const std::string& name = "Hero") {
        // Remembers the newest object, which X() reads and the looping tests destroy at the end of
        // a round; a second call replaces it.
        object = GameObject::CreateUI(name);
        return object->AddComponent<Animator>();
    }
    float X() const { return object->GetTransform()->LocalPosition().x; }

    testkit::TestEngine engine;
    GameObject* object = nullptr;
};

TEST_F(AnimatorTest, CurvesDriveEachPropertyHalfwayBetweenTheirKeys) {
    // One row: curve fills an empty clip, build adds the children or components it drives, and
    // read fetches the driven value after half the clip.
    struct Case {
        const char* name;
        std::function<void(AnimationClip&)> curve;
        std::function<void(GameObject*)> build;
        std::function<float(GameObject*)> read;
        float expected;
    };
    // Looks the arm up anew at each call, by the same slash-separated path that the curve uses.
    auto arm = [](GameObject* root) { return root->GetTransform()->Find("Body/Arm"); };
    const Case cases[] = {
        {"position x",
         [](AnimationClip& c) {
             c.SetCurve("", Property::PositionX, AnimationCurve({{0, 0}, {1, 100}}));
         },
         [](GameObject*) {}, [](GameObject* o) { return o->GetTransform()->LocalPosition().x; },
         50.0f},
        {"position y of a grandchild",
         [](AnimationClip& c) {
             c.SetCurve("Body/Arm", Property::PositionY, AnimationCurve({{0, 10}, {1, 30}}));
         },
         [](GameObject* o) {
             GameObject* body = GameObject::Create("Body", o->GetTransform());
             GameObject::Create("Arm", body->GetTransform());
         },
         [&](GameObject* o) { return arm(o)->LocalPosition().y; }, 20.0f},
        {"uniform scale, x",
         [](AnimationClip& c) {
             // A single curve sets both x and y, so this row and the next differ just in the axis
             // they read.
             c.SetUniformScaleCurve("", AnimationCurve({{0, 1}, {1, 3}}));
         },
         [](GameObject*) {}, [](GameObject* o) { return o->GetTransform()->LocalScale().x; }, 2.0f},
        {"uniform scale, y",
         [](AnimationClip& c) {
             c.SetUniformScaleCurve("", AnimationCurve({{0, 1}, {1, 3}}));
         },
         [](GameObject*) {}, [](GameObject* o) { return o->GetTransform()->LocalScale().y; }, 2.0f},
        {"rotation z",
         [](AnimationClip& c) {
             c.SetCurve("", Property::RotationZ, AnimationCurve({{0, 0}, {1, 90}}));
         },
         [](GameObject*) {}, [](GameObject* o) { return o->GetTransform()->LocalEulerAngles().z; },
         45.0f},
        {"alpha goes to the canvas group before the image",
         [](AnimationClip& c) {
             c.SetCurve("", Property::Alpha, AnimationCurve({{0, 1}, {1, 0}}));
         },
         [](GameObject* o) {
             o->AddComponent<Image>();
             o->AddComponent<CanvasGroup>();
         },
         [](GameObject* o) {
             // Checked here because read can return a single number, and that is the group's
             // alpha.
             EXPECT_EQ(1.0f, o->GetComponent<Image>()->color.a) << "the image is left alone";
             return o->GetComponent<CanvasGroup>()->alpha;
         },
         0.5f},
        {"alpha of an image",
         [](AnimationClip& c) {
             c.SetCurve("", Property::Alpha, AnimationCurve({{0, 1}, {1, 0}}));
         },
         [](GameObject* o) { o->AddComponent<Image>(); },
         [](GameObject* o) { return o->GetComponent<Image>()->color.a; }, 0.5f},
        {"alpha of a sprite renderer",
         [](AnimationClip& c) {
             c.SetCurve("", Property::Alpha, AnimationCurve({{0, 0}, {1, 1}}));
         },
         [](GameObject* o) { o->AddComponent<SpriteRenderer>(); },
         [](GameObject* o) { return o->GetComponent<SpriteRenderer>()->color.a; }, 0.5f},
        {"colour red of an image",
         [](AnimationClip& c) {
             // Red fades to blue over one second, so halfway both channels stand at 0.5.
             c.SetColorCurve("", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}});
         },
         [](GameObject* o) { o->AddComponent<Image>(); },
         [](GameObject* o) { return o->GetComponent<Image>()->color.r; }, 0.5f},
        {"colour blue of a sprite renderer",
         [](AnimationClip& c) {
             c.SetColorCurve("", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}});
         },
         [](GameObject* o) { o->AddComponent<SpriteRenderer>(); },
         [](GameObject* o) { return o->GetComponent<SpriteRenderer>()->color.b; }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::CreateUI(c.name);
        // The targets are built before a frame runs, so they exist when the animator enters its
        // state and looks them up.
        c.build(root);
        auto clip = Clip("Move", 1.0f);
        c.curve(*clip);
        root->AddComponent<Animator>()->AddState("Move", clip);
        // 30 frames of 1/60 s are 0.5 s, the middle of the 1 s clip.
        engine.Frames(kFramesPerSecond / 2);
        // The tolerance is 1% plus a little: 0.501 around 50. One frame moves that x by about
        // 1.67, so being a frame off fails.
        EXPECT_NEAR(c.expected, c.read(root), std::abs(c.expected) * 0.01f + 0.001f);
        GameObject::Destroy(root);
    }
    // An empty search text matches any warning, so this says that no row left the animator without
    // a target.
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Warning)) << engine.Logs().Dump();
}

TEST_F(AnimatorTest, MissingTargetsAreLoggedOnceAndTheRestStillPlays) {
    auto clip = SlideClip("Slide", 1.0f, true);
    clip->SetCurve("Nowhere", Property::PositionY, AnimationCurve({{0, 0}, {1, 5}}));
    clip->SetCurve("", Property::Alpha, AnimationCurve({{0, 0}, {1, 1}}));  // nothing to fade
    Animator* animator = MakeAnimator();
    animator->AddState("Slide", clip);
    engine.Frames(kFramesPerSecond / 2);
    animator->Play("Slide");  // entering again looks the targets up again
    engine.Frames(kFramesPerSecond / 2);
    // Play went back to the clip's start, so 30 more frames reach the middle again; without the
    // restart the looping clip would have wrapped to about 0.
    EXPECT_NEAR(50.0f, X(), 1.0f);
    // The state was entered twice, yet each problem is reported once.
    EXPECT_EQ(1, engine.Logs().Count("'Nowhere' is not there", LogLevel::Warning));
    EXPECT_EQ(1, engine.Logs().Count("nothing whose alpha", LogLevel::Warning));
}

TEST_F(AnimatorTest, SpriteCurveSwapsTheSpriteAtItsKeyTimes) {
    auto a = NamedSprite("A"), b = NamedSprite("B"), c = NamedSprite("C");
    auto clip = Clip("Blink", 1.0f);
    clip->SetSpriteCurve("", {{0.0f, a}, {0.5f, b}, {0.75f, c}});
    // Frame counts just before and after each key (0.5 s is frame 30, 0.75 s frame 45).
    const std::pair<int, std::shared_ptr<Sprite>> expected[] = {{1, a},  {28, a}, {32, b},
                                                                {44, b}, {46, c}, {90, c}};
    // The same clip is played on both kinds of target, so nothing tied to the first object may
    // stay in it.
    for (bool onImage : {true, false}) {
        SCOPED_TRACE(onImage ? "image" : "sprite renderer");
        GameObject* root = GameObject::CreateUI("Eyes");
        // Just one of the two pointers is set, and the check below reads that one.
        Image* image = onImage ? root->AddComponent<Image>() : nullptr;
        SpriteRenderer* renderer = onImage ? nullptr : root->AddComponent<SpriteRenderer>();
        root->AddComponent<Animator>()->AddState("Blink", clip);
        int frames = 0;
        for (const auto& [frame, sprite] : expected) {
            // The table holds frames counted from the start, so only the difference is run: from 1
            // to 28 that is 27.
            engine.Frames(frame - frames);
            frames = frame;
            EXPECT_EQ(sprite, onImage ? image->sprite : renderer->sprite) << "frame " << frame;
        }
        GameObject::Destroy(root);
    }
}

TEST_F(AnimatorTest, LoopingClipsWrapAroundAndOthersHoldTheirLastPose) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        Animator* animator = MakeAnimator();
        animator->AddState("Slide", SlideClip("Slide", 1.0f, loop));
        // 75 frames are 1.25 s. The looping clip is a quarter into its second pass and x is 25;
        // the other holds 100. The normalized time runs on past 1 in both cases.
        engine.Frames(kFramesPerSecond * 5 / 4);
        EXPECT_NEAR(loop ? 25.0f : 100.0f, X(), 0.5f);
        EXPECT_NEAR(1.25f, animator->NormalizedTime(), 0.01f);
        EXPECT_EQ("Slide", animator->CurrentStateName());
        GameObject::Destroy(object);
    }
}

TEST_F(AnimatorTest, ExitTimeTransitionMovesOnAtTheClipsEndKeepingTheTimeLeftOver) {
    Animator* animator = MakeAnimator();
    animator->AddState("Appear", SlideClip("Appear", 0.5f));
    animator->AddState("Wave", SlideClip("Wave", 1.0f, true));
    // AtExitTime with no argument means the end of the clip, here 0.5 s.
    animator->AddTransition("Appear", "Wave").AtExitTime();
    EXPECT_EQ("", animator->CurrentStateName()) << "no state before the first frame";
    engine.Frames(24);  // 0.4 s
    EXPECT_EQ("Appear", animator->CurrentStateName());
    EXPECT_NEAR(80.0f, X(), 0.5f);
    engine.Frames(12);  // 0.6 s: 0.1 s into the next state
    EXPECT_EQ("Wave", animator->CurrentStateName());
    EXPECT_NEAR(0.1f, animator->NormalizedTime(), 0.01f);
    EXPECT_NEAR(10.0f, X(), 0.5f);

    // One frame of 1.7 s: through the 0.5 s of "Appear", then 1.2 s into "Wave", which loops.
    animator->Play("Appear");
    // 102 / 60 = 1.7. The scale is set through a static call and not on the animator, so it is put
    // back right after the long frame.
    Time::SetTimeScale(102.0f);
    engine.Frames(1);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ("Wave", animator->CurrentStateName());
    EXPECT_NEAR(1.2f, animator->NormalizedTime(), 0.001f);
    EXPECT_NEAR(20.0f, X(), 0.1f);
}

TEST_F(AnimatorTest, TriggersFireTransitionsOnceAndCanBeReset) {
    Animator* animator = MakeAnimator();
    animator->AddState("Idle", SlideClip("Idle", 1.0f, true));
    animator->AddState("Jump", SlideClip("Jump", 0.5f));
    animator->AddState("Hurt", SlideClip("Hurt", 0.5f));
    // Jump and Hurt both fall back to Idle at their clip's end; Hurt can be entered from any
    // state, Jump from Idle alone.
    animator->AddTransition("Idle", "Jump").WhenTrigger("Jump");
    animator->AddTransition("Jump", "Idle").AtExitTime();
    animator->AddTransitionFromAnyState("Hurt").WhenTrigger("Hit");
    animator->AddTransition("Hurt", "Idle").AtExitTime();
    engine.Frames(5);
    EXPECT_EQ("Idle", animator->CurrentStateName());

    animator->SetTrigger("Jump");
    // Reset before a frame has run, so no transition has had a chance to use the trigger.
    animator->ResetTrigger("Jump");
    engine.Frames(2);
    EXPECT_EQ("Idle", animator->CurrentStateName()) << "a reset trigger does nothing";

    animator->SetTrigger("Jump");
    engine.Frames(1);
    EXPECT_EQ("Jump", animator->CurrentStateName());
    // The jump lasts 30 frames; two more cover rounding and the change of state.
    engine.Frames(kFramesPerSecond / 2 + 2);
    EXPECT_EQ("Idle", animator->CurrentStateName()) << "back at the jump's end";
    // Idle runs a full second more: a trigger still set would start the jump again within it.
    engine.Frames(kFramesPerSecond);
    EXPECT_EQ("Idle", animator->CurrentStateName()) << "the trigger was used up";

    animator->SetTrigger("Jump");
    // Three frames are 0.05 s, well inside the 0.5 s jump, so its exit time cannot be what ends
    // it.
    engine.Frames(3);
    animator->SetTrigger("Hit");
    engine.Frames(1);
    EXPECT_EQ("Hurt", animator->CurrentStateName()) << "from any state, in the middle of a jump";

    // No frame runs before the count, so the warning must come from SetTrigger itself.
    animator->SetTrigger("Jumpp");
    EXPECT_EQ(
        1, engine.Logs().Count("no transition waits for the trigger 'Jumpp'", LogLevel::Warning));
}

TEST_F(AnimatorTest, BoolAndIntParametersGateTransitions) {
    using Kind = Animator::Condition::Kind;
    // Both conditions sit on one transition and must hold together: with moving false, a speed of
    // 3 above 2 is not enough. The rows with equal numbers show that greater and less are strict.
    struct Case {
        bool moving;
        Kind comparison;
        int threshold;
        int speed;
        bool taken;
    };
    const Case cases[] = {
        {true, Kind::IntGreater, 2, 3, true},    {true, Kind::IntGreater, 2, 2, false},
        {false, Kind::IntGreater, 2, 3, false},  {true, Kind::IntLess, 2, 1, true},
        {true, Kind::IntLess, 2, 2, false},      {true, Kind::IntEquals, 4, 4, true},
        {true, Kind::IntEquals, 4, 5, false},    {true, Kind::IntNotEquals, 4, 5, true},
        {true, Kind::IntNotEquals, 4, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "moving " << c.moving << ", comparison " << static_cast<int>(c.comparison)
                     << " " << c.threshold << ", speed " << c.speed);
        Animator* animator = MakeAnimator();
        animator->AddState("Idle", SlideClip("Idle", 1.0f, true));
        animator->AddState("Run", SlideClip("Run", 1.0f, true));
        animator->AddTransition("Idle", "Run")
            .WhenBool("moving", true)
            .WhenInt("speed", c.comparison, c.threshold);
        animator->SetBool("moving", c.moving);
        animator->SetInteger("speed", c.speed);
        // Leaves room for entering Idle and for taking the transition from it.
        engine.Frames(2);
        EXPECT_EQ(c.taken ? "Run" : "Idle", animator->CurrentStateName());
        GameObject::Destroy(object);
    }
}

TEST_F(AnimatorTest, PlayCutsAtOnceAndAnUnknownStateOnlyWarns) {
    Animator* animator = MakeAnimator();
    animator->AddState("Idle", SlideClip("Idle", 1.0f, true));
    auto far = Clip("Far", 1.0f);
    // Far moves between 500 and 600 and Idle between 0 and 100, so an x of 25 cannot come from
    // Far.
    far->SetCurve("", Property::PositionX, AnimationCurve({{0, 500}, {1, 600}}));
    animator->AddState("Far", far);
    // Without this the first state added, Idle, would start.
    animator->SetDefaultState("Far");
    engine.Frames(kFramesPerSecond / 2);
    EXPECT_EQ("Far", animator->CurrentStateName());

    // The second argument is the normalized start: 0.25 of the clip puts x at 25. No frame runs
    // before the checks, so Play itself must apply the pose.
    animator->Play("Idle", 0.25f);
    EXPECT_EQ("Idle", animator->CurrentStateName());
    EXPECT_NEAR(25.0f, X(), 0.01f) << "the pose is written at once";

    // A name that is not there must leave state, time and pose as they were.
    animator->Play("Nope");
    EXPECT_EQ(1, engine.Logs().Count("no state 'Nope'", LogLevel::Warning));
    EXPECT_EQ("Idle", animator->CurrentStateName());
    EXPECT_NEAR(0.25f, animator->NormalizedTime(), 0.001f);
    EXPECT_NEAR(25.0f, X(), 0.01f);
}

// Adds a log of fired events to the animator fixture. Record hooks up the handlers, and the tests
// compare the log as a whole where order matters or count one name where it does not.
class AnimatorEventTest : public AnimatorTest {
protected:
    // Records every event of the clip by name, in firing order.
    void Record(Animator* animator, const AnimationClip& clip) {
        // Handlers for one name add up, so a clip with two events of the same name would log each
        // firing twice; the clips recorded here use distinct names. The name is captured by value
        // and does not depend on the loop variable.
        for (const auto& event : clip.Events()) {
            animator->AddEventHandler(event.name,
                                      [this, name = event.name] { fired.push_back(name); });
        }
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(fired.begin(), fired.end(), name));
    }
    std::vector<std::string> fired;
};

TEST_F(AnimatorEventTest, EventsFireOnceEachWhenOneFrameJumpsPastThemAndTheClipsEnd) {
    // Events are added out of order and must fire by time. From 0 to 1.5 s the frame crosses all
    // four, the ones at exactly 0 and 1 included.
    auto clip = Clip("Wave", 1.0f);
    clip->AddEvent(1.0f, "end");
    clip->AddEvent(0.0f, "start");
    clip->AddEvent(0.5f, "b");
    clip->AddEvent(0.25f, "a");
    Animator* animator = MakeAnimator();
    animator->AddState("Wave", clip);
    Record(animator, *clip);
    Time::SetTimeScale(90.0f);  // one frame of 1/60 s becomes 1.5 s
    engine.Frames(1);
    EXPECT_EQ((std::vector<std::string>{"start", "a", "b", "end"}), fired);
    // Five more frames of 1.5 s each lie past the end and must add nothing.
    engine.Frames(5);
    EXPECT_EQ(4u, fired.size()) << "a clip that does not loop has one pass";
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorEventTest, AStandingAnimatorFiresTheEventWhereItStandsOnce) {
    auto clip = Clip("Wave", 1.0f);
    clip->AddEvent(0.0f, "start");
    clip->AddEvent(0.5f, "mid");
    Animator* animator = MakeAnimator();
    animator->AddState("Wave", clip);
    Record(animator, *clip);
    animator->speed = 0;  // paused from the start
    // The event at 0 is due where the animator stands, so it fires although no time passes; the
    // frames after that must not repeat it.
    engine.Frames(10);
    EXPECT_EQ((std::vector<std::string>{"start"}), fired);
    animator->speed = 1;
    // 60 frames are 1 s, enough to pass 0.5 s; moving off from 0 must not fire start again.
    engine.Frames(kFramesPerSecond);
    EXPECT_EQ((std::vector<std::string>{"start", "mid"}), fired);
}

TEST_F(AnimatorEventTest, LoopingClipsFireTheirEventsOncePerPassHoweverTheFramesFall) {
    struct Case {
        const char* name;
        float timeScale;
        int frames;  // 2.25 s of game time either way
    };
    for (Case c : {Case{"small frames", 1.0f, 135}, Case{"one big frame", 135.0f, 1}}) {
        SCOPED_TRACE(c.name);
        // Both rounds share the fixture, so the log of the first must go.
        fired.clear();
        auto clip = Clip("Spin", 1.0f, true);
        clip->AddEvent(0.0f, "start");
        clip->AddEvent(0.5f, "mid");
        clip->AddEvent(1.0f, "end");
        Animator* animator = MakeAnimator();
        animator->AddState("Spin", clip);
        Record(animator, *clip);
        Time::SetTimeScale(c.timeScale);
        engine.Frames(c.frames);
        Time::SetTimeScale(1.0f);
        // Passes start at 0, 1 and 2 s; the middles at 0.5 and 1.5 s; the ends at 1 and 2 s.
        EXPECT_EQ(3, Count("start"));
        EXPECT_EQ(2, Count("mid"));
        EXPECT_EQ(2, Count("end"));
        GameObject::Destroy(object);
        engine.Frames(1);
    }
}

TEST_F(AnimatorEventTest, AHandlerThatChangesTheStateEndsTheFramesAdvance) {
    auto clip = Clip("Wave", 1.0f);
    clip->AddEvent(0.25f, "a");
    clip->AddEvent(0.5f, "b");
    Animator* animator = MakeAnimator();
    animator->AddState("Wave", clip);
    animator->AddState("Rest", SlideClip("Rest", 1.0f));
    Record(animator, *clip);
    // Runs beside the recording handler on the same event. Leaving Wave at 0.25 s means b at 0.5 s
    // is not reached, and the 0.75 s left of the frame is not spent in Rest, so its time stays 0.
    animator->AddEventHandler("a", [animator] { animator->Play("Rest"); });
    Time::SetTimeScale(60.0f);  // one frame is 1 s
    engine.Frames(1);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ((std::vector<std::string>{"a"}), fired);
    EXPECT_EQ("Rest", animator->CurrentStateName());
    EXPECT_NEAR(0.0f, animator->NormalizedTime(), 0.001f) << "the rest of the frame is dropped";
}

// Counts calls. Being a component, it can be destroyed along with its object, which is what the
// member-function form of AddEventHandler is tested with.
class Listener : public MonoBehaviour {
public:
    void OnWave() { ++waves; }
    int waves = 0;
};

TEST_F(AnimatorEventTest, HandlersOfDestroyedOwnersAreSkippedAndUnhandledEventsWarnOnce) {
    auto clip = Clip("Wave", 0.5f, true);
    clip->AddEvent(0.25f, "OnWave");
    clip->AddEvent(0.25f, "OnNobodyListens");
    Animator* animator = MakeAnimator();
    animator->AddState("Wave", clip);
    auto* kept = object->AddComponent<Listener>();
    // Sits on an object of its own, so that it can be destroyed while the animator and the other
    // listener go on.
    auto* gone = GameObject::Create("Gone")->AddComponent<Listener>();
    animator->AddEventHandler("OnWave", kept, &Listener::OnWave);
    animator->AddEventHandler("OnWave", gone, &Listener::OnWave);
    // Half a second is one pass, crossing 0.25 s once; the 60 frames further down are two more
    // passes, which makes 3.
    engine.Frames(kFramesPerSecond / 2);
    EXPECT_EQ(1, kept->waves);
    EXPECT_EQ(1, gone->waves);

    GameObject::Destroy(gone->GetGameObject());
    engine.Frames(kFramesPerSecond);
    // Just kept is read from here on, since gone points to a destroyed component.
    EXPECT_EQ(3, kept->waves);
    EXPECT_EQ(
        1, engine.Logs().Count("nothing handles the event 'OnNobodyListens'", LogLevel::Warning));
}

TEST_F(AnimatorTest, ADisabledAnimatorOrAnInactiveObjectFreezesTheAnimation) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "object deactivated" : "animator disabled");
        Animator* animator = MakeAnimator();
        animator->AddState("Slide", SlideClip("Slide", 1.0f));
        engine.Frames(18);  // 0.3 s
        if (deactivate) object->SetActive(false);
        else animator->SetEnabled(false);
        // A whole second passes while frozen; if it counted, the clip would be at its end and x at
        // 100.
        engine.Frames(kFramesPerSecond);
        EXPECT_NEAR(30.0f, X(), 0.5f);
        EXPECT_NEAR(0.3f, animator->NormalizedTime(), 0.01f);
        if (deactivate) object->SetActive(true);
        else animator->SetEnabled(true);
        // 12 frames add 0.2 s to the 0.3 s played, so x is 50. A restart would give 20.
        engine.Frames(12);
        EXPECT_NEAR(50.0f, X(), 0.5f) << "it goes on from where it stood";
        GameObject::Destroy(object);
    }
}

}  // namespace
