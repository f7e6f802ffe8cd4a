/*
 * Taps fruits in the strip and follows each through the flight of its half fruit, the counter and
 * the colour of the juice, up to the win sequence with blender, glass and window. The order, kinds
 * and tints of the fruits are written down here again, so the controller is compared with
 * independent values. A tap changes strip and juice at once but the counter only when the half
 * fruit arrives, so the tests let time pass between tapping and counting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "18-blender/BlenderInteractableController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/activity/MiniGameController.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;

namespace {

// The fruits of the strip from its left end, where it starts: each is whole in sight when it
// is tapped, since the strip shows nine at a time and closes up as fruits leave. Item_N is the
// fruit of id N.
const std::vector<int> kTapOrder = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// The strip reads apple, banana, cherry, orange from id 2 on.
std::string KindOf(int itemId) {
    const char* kinds[] = {"apple", "banana", "cherry", "orange"};
    // Ids start at 2, and the four kinds repeat: 2 gives 0, an apple, and 9 gives 7 % 4 = 3, an
    // orange. A smaller id would make the index negative.
    return kinds[(itemId - 2) % 4];
}

// What a fruit of each kind adds to the juice.
glm::vec4 TintOf(const std::string& kind) {
    // The fourth component is opacity. It is summed like the colours and not held at 1, so two
    // fruits already make it 4.
    if (kind == "apple") return {0.02f, 0.055f, 0.0f, 2.0f};
    if (kind == "banana") return {0.055f, 0.055f, 0.0f, 2.0f};
    if (kind == "cherry") return {0.055f, 0.0f, 0.0f, 2.0f};
    // Whatever is not one of the three kinds above gets the orange's tint.
    return {0.055f, 0.03f, 0.0f, 2.0f};
}

std::string HalfFruitName(int index) {
    return std::string("HalfFruit_").append(std::to_string(index));
}

// Compares each component on its own, so a failure names the one that is off. The tolerance
// absorbs the rounding of many float additions.
void ExpectColourNear(const glm::vec4& expected, const glm::vec4& actual) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(expected[c], actual[c], 1e-4f) << "component " << c;
}

// Activity 18: the test's finger taps fruits out of the strip into the blender.
class BlenderActivityTest
    : public testkit::ActivityFixture<18, game::BlenderInteractableController> {
protected:
    static engine::Image* Juice() { return Controller()->JuiceImage.Get(); }
    // The half fruits on their way (shown, not yet arrived).
    static std::vector<engine::Image*> FlyingHalves() {
        std::vector<engine::Image*> flying;
        for (int index = 1; index <= 18; ++index) {
            GameObject* half = GameObject::Find(HalfFruitName(index));
            auto* image = half ? half->GetComponent<engine::Image>() : nullptr;
            // A half fruit counts as flying only if it exists, has a picture and is not fully
            // transparent. One that is still waiting or already gone is left out.
            if (image && image->sprite && image->color.a > 0.0f) flying.push_back(image);
        }
        return flying;
    }
    static std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
        // Goes through the game's own loader. The comparison with an image's sprite is one of
        // pointers, so both have to come from the same loaded picture.
        return framework::EntryPointBase::ResourcesLoader()->LoadSprite(path);
    }
    void TapFruit(int itemId) {
        // Checked before the tap so that a fruit already gone from the strip can be told from one
        // that cannot be hit.
        ASSERT_NE(nullptr, Item(itemId)) << "Item_" << itemId;
        ASSERT_TRUE(session.Tap(std::string("Item_").append(std::to_string(itemId))))
            << "Item_" << itemId;
    }
    void TapAllFruits() {
        for (int itemId : kTapOrder) {
            ASSERT_NO_FATAL_FAILURE(TapFruit(itemId));
            // Long enough for the half fruit to arrive and be counted before the next tap.
            session.Engine().Seconds(0.4);
        }
    }
    // Keeps plays and stops in the order they happened. The name filter leaves out the sounds of
    // dropping fruits, and the result is a copy that later sounds do not change.
    static std::vector<engine::AudioRecord> BlenderSounds() {
        std::vector<engine::AudioRecord> sounds;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            if (record.clip.find("blender_") != std::string::npos) sounds.push_back(record);
        }
        return sounds;
    }
};

TEST_F(BlenderActivityTest, ATappedFruitSendsAHalfFruitOfItsKindThatCountsOnArrival) {
    // The upper end of the flight; the half fruit has to be below it while it is on its way.
    const glm::vec3 opening = Controller()->blenderPoint->Position();
    // One fruit of each kind, in the strip's order.
    for (int itemId : {6, 7, 8, 9}) {
        const std::string kind = KindOf(itemId);
        SCOPED_TRACE(kind);
        const int countBefore = Count();
        ASSERT_NO_FATAL_FAILURE(TapFruit(itemId));
        EXPECT_EQ(nullptr, Item(itemId)) << "the fruit left the strip";
        std::vector<engine::Image*> flying = FlyingHalves();
        ASSERT_EQ(1u, flying.size());
        EXPECT_EQ(Picture("Graphics/18_Mixer/half_" + kind), flying[0]->sprite);
        EXPECT_EQ(countBefore, Count()) << "nothing counts before the half fruit is in";
        // On its way up from the strip to the blender's opening.
        engine::Ref<GameObject> half(flying[0]->GetGameObject());
        session.Engine().Seconds(0.1);
        // The reference turns false once the object is destroyed. It has to hold here, in
        // mid-flight, and be false after the arrival.
        ASSERT_TRUE(half);
        const float y = half->GetTransform()->Position().y;
        EXPECT_LT(y, opening.y);
        // On a screen 1080 high this limit is 162, so the half fruit has to have left the bottom
        // edge after a tenth of a second.
        EXPECT_GT(y, static_cast<float>(engine::Screen::Height()) * 0.15f);
        session.Engine().Seconds(0.3);
        EXPECT_FALSE(half) << "a half fruit is gone once it is in";
        EXPECT_EQ(countBefore + 1, Count());
    }
    EXPECT_EQ(4, Plays("Sounds/Effects/fruit_drop"));
    // 18 fruits less the four tapped. The controller's own number and the strip's contents have to
    // agree.
    EXPECT_EQ(14u, Controller()->IngredientsLeft());
    EXPECT_EQ(14u, Controller()->Inventory().GetItems().size());
}

TEST_F(BlenderActivityTest, EveryFruitAddsItsTintToTheJuice) {
    const glm::vec4 start = Juice()->color;
    EXPECT_EQ(0.0f, start.a) << "the jar is empty before the first fruit";
    glm::vec4 expected = start;
    // Over all 18 taps the red adds up to 5 * 0.02 + 5 * 0.055 + 4 * 0.055 + 4 * 0.055 = 0.815,
    // and the green to 5 * 0.055 + 5 * 0.055 + 4 * 0.03 = 0.67.
    for (int itemId : kTapOrder) {
        SCOPED_TRACE(itemId);
        ASSERT_NO_FATAL_FAILURE(TapFruit(itemId));
        // Expected straight after the tap: the tint does not wait for the half fruit to arrive,
        // unlike the counter.
        expected += TintOf(KindOf(itemId));
        ExpectColourNear(expected, Juice()->color);
        session.Engine().Seconds(0.4);
    }
    // Five apples, five bananas, four cherries and four oranges.
    ExpectColourNear(start + glm::vec4(0.815f, 0.67f, 0.0f, 36.0f), Juice()->color);
    EXPECT_EQ(18, Count());
}

TEST_F(BlenderActivityTest, TapsInQuickSuccessionEachTakeOneFruitAndCountOnce) {
    // No time is allowed between the taps, so all three half fruits are in the air together and
    // arrive close to each other.
    for (int itemId : {9, 10, 8}) ASSERT_NO_FATAL_FAILURE(TapFruit(itemId));
    EXPECT_EQ(3u, FlyingHalves().size());
    session.Engine().Seconds(0.6);
    EXPECT_EQ(3, Count());
    for (const char* line : {"Counter shows 1", "Counter shows 2", "Counter shows 3"})
        EXPECT_EQ(1, session.Logs().Count(line)) << line;
    EXPECT_EQ(0, session.Logs().Count("Counter shows 4"));
}

TEST_F(BlenderActivityTest, AFruitWithNoHalfFruitLeftStaysInTheStripAndChangesNothing) {
    // Only the first half fruit is left. The tap on fruit 9 uses it up, and fruit 10 finds none.
    for (int index = 2; index <= 18; ++index)
        GameObject::Destroy(GameObject::Find(HalfFruitName(index)));
    session.Engine().Frames(1);
    ASSERT_NO_FATAL_FAILURE(TapFruit(9));
    session.Engine().Seconds(0.5);
    // Taken after the first fruit has coloured the juice, so a change made by the refused tap
    // would show.
    const glm::vec4 juice = Juice()->color;
    ASSERT_NO_FATAL_FAILURE(TapFruit(10));
    session.Engine().Seconds(0.5);
    EXPECT_NE(nullptr, Item(10)) << "the fruit was not lost";
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Controller()->FruitsTaken());
    EXPECT_EQ(juice, Juice()->color);
    EXPECT_EQ(1, Plays("Sounds/Effects/fruit_drop"));
    EXPECT_EQ(1, session.Logs().Count("no half fruit left"));
}

// Checks the order of the win sequence: switch, motor, switch and stop, then the glass, and the
// window last.
TEST_F(BlenderActivityTest, AtTheWinTheBlenderRunsFiveSecondsThenTheGlassSlidesInBeforeTheWindow) {
    engine::Transform* glass = Controller()->glass.Get();
    ASSERT_NE(nullptr, glass);
    EXPECT_EQ(1950.0f, glass->LocalPosition().x);
    EXPECT_GT(glass->Position().x, static_cast<float>(engine::Screen::Width()))
        << "the glass waits off the right of the screen";
    ASSERT_NO_FATAL_FAILURE(TapAllFruits());
    ASSERT_EQ(18, Count());
    // Find sees active objects only.
    auto windowShown = [] { return GameObject::Find("WinWindow") != nullptr; };
    // The glass is later compared with this value exactly, so the slide has to finish on the
    // target itself and not just close to it.
    const float targetX = Controller()->BlenderTargetPoint->Position().x;

    // Switch, run, and after five seconds the switch again and the motor stopped.
    session.Engine().Seconds(5.2);
    const std::vector<engine::AudioRecord> sounds = BlenderSounds();
    // The number is asserted first because the four entries are then read by index.
    ASSERT_EQ(4u, sounds.size());
    const std::string switchClip = "Sounds/Effects/blender_switch";
    const std::string runClip = "Sounds/Effects/blender_run";
    EXPECT_EQ(switchClip, sounds[0].clip);
    EXPECT_EQ(engine::AudioEvent::Play, sounds[1].event);
    EXPECT_EQ(runClip, sounds[1].clip);
    EXPECT_EQ(switchClip, sounds[2].clip);
    EXPECT_EQ(engine::AudioEvent::Stop, sounds[3].event);
    EXPECT_EQ(runClip, sounds[3].clip);
    // Measured between the recorded times, from the start of the motor to the second switch, so
    // the frames used by the taps play no part.
    EXPECT_NEAR(5.0, sounds[2].time - sounds[1].time, 0.05);
    EXPECT_GT(glass->Position().x, targetX) << "the glass comes after the run";
    EXPECT_FALSE(windowShown());

    // About a second later the glass stands at its place, filled with the blender's juice.
    ASSERT_TRUE(session.Engine().RunUntil([&] { return glass->Position().x == targetX; }, 1.5));
    EXPECT_EQ(Juice()->color, Controller()->GlassJuiceImage->color);
    // The page shows its window a second after the win animation has ended.
    session.Engine().Seconds(0.8);
    // 0.8 s is short of the one second pause, so the window must still be missing here and appear
    // within the wait below.
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(session.Engine().RunUntil(windowShown, 1.5));
    EXPECT_EQ(targetX, glass->Position().x);
    EXPECT_EQ(18, Count());
}

TEST_F(BlenderActivityTest, BackWhileAHalfFruitFliesLeavesForTheMenuWithoutACount) {
    ASSERT_NO_FATAL_FAILURE(TapFruit(9));
    session.PressBack();
    ASSERT_TRUE(session.WaitForMenu());
    // Longer than the 0.4 s a half fruit needs, so a count that came late, after leaving, would be
    // in the log by now.
    session.Engine().Seconds(1.0);
    EXPECT_EQ(0, session.Logs().Count("Counter shows 1"));
}

TEST_F(BlenderActivityTest, AControllerWithoutABlenderPointIsReported) {
    // Emptied so that only messages caused by the new controller are counted.
    session.Logs().Clear();
    GameObject* object =
        GameObject::CreateUI("LoneBlender", Page()->GetGameObject()->GetTransform());
    object->AddComponent<game::BlenderInteractableController>();
    // The bare component has none of its references set. One frame lets it start up and report the
    // missing one.
    session.Engine().Frames(1);
    EXPECT_EQ(1, session.Logs().Count("'BlenderPoint'", engine::LogLevel::Error));
}

}  // namespace
