/*
 * Plays activity 7 with a simulated finger and checks how a released pot becomes a painted and
 * counted band. The pot is matched to a band by the band's Id, the band then gets its picture, and
 * its viewer has to finish the fill before the counter moves. The helpers look objects up by scene
 * name, so they need the activity's page open. Counts of sounds and log lines show that a step
 * happened once and not twice, and the waits are chosen around the 1.25 second fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "07-rainbow/RainbowColorController.h"
#include "07-rainbow/RainbowInteractableController.h"
#include "07-rainbow/RainbowViewer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/scripting/Finger.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;

namespace {

// In colour order, so the index is the colour minus one: colour 6 is entry 5, "blue".
const char* const kBandPictures[] = {"red", "orange", "yellow", "green", "azur", "blue", "purple"};
// `prefix` followed by the number, built by appending.
std::string Numbered(std::string prefix, int id) {
    prefix += std::to_string(id);
    return prefix;
}

// A little more than the 1.25 seconds a band takes to fill.
constexpr double kFillSeconds = 1.4;

// The rainbow of activity 7, painted by the test's finger. Item_N is the pot of colour N,
// Band_N the band of colour N (1 red … 7 purple), Number_N its number.
class RainbowActivityTest
    : public testkit::ActivityFixture<7, game::RainbowInteractableController> {
protected:
    // Looks up by object name, not by Id, so a test that changes a band's Id still reaches the
    // same band here.
    static game::RainbowColorController* Band(int id) {
        GameObject* object = GameObject::Find(Numbered("Band_", id));
        return object ? object->GetComponent<game::RainbowColorController>() : nullptr;
    }
    static engine::Image* Picture(int id) {
        return GameObject::Find(Numbered("Band_", id))->GetComponent<engine::Image>();
    }
    static game::RainbowViewer* Viewer(int id) {
        return GameObject::Find(Numbered("Band_", id))->GetComponent<game::RainbowViewer>();
    }
    // Existing is not enough: the pot's direct parent must be the strip's grid. A pot that is gone
    // gives false.
    static bool InStrip(int pot) {
        GameObject* item = Item(pot);
        return item && item->GetTransform()->Parent()->GetGameObject()->Name() == "InventoryGrid";
    }
    static bool Blank(int id) {
        // An unpainted band has no sprite and zero alpha, so each sign of painting is checked on
        // its own.
        return !Band(id)->IsColored && Picture(id)->sprite == nullptr &&
               Picture(id)->color.a == 0.0f && !Viewer(id)->IsFilling();
    }
    void Drop(int pot, const std::string& target) {
        // A failed ASSERT leaves just this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(session.Drag(Numbered("Item_", pot), target))
            << "Item_" << pot << " or " << target << " is not on screen";
    }
};

TEST_F(RainbowActivityTest, PickingUpAPotPlaysTheGrabAndTheSplashAndPaintsNothingYet) {
    ASSERT_TRUE(session.Press("Item_2"));
    session.MoveToPoint({960, 700});
    EXPECT_EQ(1, Plays("Sounds/Effects/pot_grab"));
    EXPECT_EQ(1, Plays("Sounds/Effects/splash"));
    for (int id = 1; id <= 7; ++id) EXPECT_TRUE(Blank(id)) << "band " << id;
    EXPECT_EQ(0, Plays("Sounds/Effects/paint_brush"));
    session.Release();
    // The pot was let go at a bare screen point, with no band named as its target.
    EXPECT_TRUE(Band(2)->IsColored);
    EXPECT_EQ(1, Plays("Sounds/Effects/paint_brush"));
    EXPECT_EQ(1, Plays("Sounds/Effects/pot_grab")) << "letting go is no second pick-up";
}

// Wherever the pot is let go (over a band of another colour, over the strip it came from,
// over the sky), the band of the pot's colour is painted.
TEST_F(RainbowActivityTest, APotPaintsTheBandOfItsColourWhereverItIsLetGo) {
    struct Case {
        int pot;
        glm::vec2 release;
        const char* where;
    };
    const std::vector<Case> cases = {
        {6, *game::Finger::CentreOf("Number_1"), "on the red band's number"},
        {3, *game::Finger::CentreOf("InventoryPanel"), "on the strip"},
        {7, {960, 1040}, "in the sky above the rainbow"},
    };
    int painted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The pot's centre is read afresh each round, so the drag starts where the pot is now,
        // even if the strip has shifted its items.
        session.DragAt(*game::Finger::CentreOf(Numbered("Item_", c.pot)), c.release);
        ++painted;
        EXPECT_TRUE(Band(c.pot)->IsColored);
        EXPECT_EQ(engine::Resources::LoadSprite(std::string("Graphics/7_Rainbow/") +
                                                kBandPictures[c.pot - 1]),
                  Picture(c.pot)->sprite);
        // Painting must raise the alpha from 0 as well as set the sprite, or the band would stay
        // invisible.
        EXPECT_EQ(glm::vec4(1.0f), Picture(c.pot)->color);
        EXPECT_TRUE(Viewer(c.pot)->IsFilling());
        EXPECT_EQ(nullptr, Item(c.pot)) << "the pot left the strip";
        EXPECT_EQ(painted, Plays("Sounds/Effects/paint_brush"));
    }
    // Band 1 is in this list although pot 6 was released on its number: the place of release must
    // not paint it.
    for (int id : {1, 2, 4, 5}) EXPECT_TRUE(Blank(id)) << "band " << id;
    for (int id : {1, 2, 4, 5}) EXPECT_TRUE(InStrip(id)) << "pot " << id;
}

TEST_F(RainbowActivityTest, TheBandFillsFromLeftToRightAndCountsOnlyWhenItIsFull) {
    ASSERT_NO_FATAL_FAILURE(Drop(4, "Number_4"));
    engine::Image* picture = Picture(4);
    EXPECT_EQ(engine::Image::Type::Filled, picture->type);
    EXPECT_EQ(engine::Image::FillMethod::Horizontal, picture->fillMethod);
    EXPECT_EQ(engine::Image::Left, picture->fillOrigin);
    EXPECT_LT(picture->fillAmount, 0.1f) << "the fill starts as the pot is let go";
    EXPECT_EQ(0, Count()) << "the pot's release does not count";
    float last = picture->fillAmount;
    // Five steps of 0.2 s make 1.0 s, still short of the 1.25 s fill, so the amount must stay
    // below 1 and nothing may count yet.
    for (int step = 0; step < 5; ++step) {
        session.Engine().Seconds(0.2);
        EXPECT_GT(picture->fillAmount, last) << "the fill grows, step " << step;
        EXPECT_LT(picture->fillAmount, 1.0f);
        last = picture->fillAmount;
        EXPECT_EQ(0, Count()) << "step " << step;
    }
    // Brings the total to 1.3 s, just past the end of the fill.
    session.Engine().Seconds(0.3);
    EXPECT_EQ(1.0f, picture->fillAmount) << "the band ends wholly painted";
    EXPECT_FALSE(Viewer(4)->IsFilling());
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
    session.Engine().Seconds(2.0);
    EXPECT_EQ(1, Count()) << "a filled band counts once";
}

TEST_F(RainbowActivityTest, ABandWithoutAPositiveSpeedStillFillsAndCounts) {
    for (float speed : {0.0f, -2.0f}) {
        SCOPED_TRACE(speed);
        // Each bad speed gets a band of its own, as a painted band could not be filled again.
        const int id = speed == 0.0f ? 1 : 2;
        Viewer(id)->speed = speed;
        ASSERT_NO_FATAL_FAILURE(Drop(id, "Number_4"));
        session.Engine().Seconds(kFillSeconds);
        EXPECT_EQ(1.0f, Picture(id)->fillAmount);
        // The viewer replaces the bad value with its default, which is why the usual fill time is
        // enough above.
        EXPECT_EQ(game::RainbowViewer::DefaultSpeed, Viewer(id)->speed);
    }
    EXPECT_EQ(2, Count());
    EXPECT_EQ(2, session.Logs().Count("has invalid 'speed' value", engine::LogLevel::Warning));
}

TEST_F(RainbowActivityTest, ABandWhosePictureIsMissingStaysUnseenButFillsAndCounts) {
    game::RainbowViewer* viewer = Viewer(5);
    // Colours run from 1 to 7, so 0 and 8 are the nearest values outside on either side.
    EXPECT_EQ(nullptr, viewer->LoadSprite(0));
    EXPECT_EQ(nullptr, viewer->LoadSprite(8));
    EXPECT_EQ(2, session.Logs().Count("there is no band picture", engine::LogLevel::Warning));
    // A colour the band has no picture for.
    viewer->OnColorChanged(8);
    EXPECT_EQ(nullptr, Picture(5)->sprite);
    EXPECT_EQ(0.0f, Picture(5)->color.a) << "no white box over the rainbow";
    session.Engine().Seconds(kFillSeconds);
    // No pot was dropped here, so this count can come from nothing but the viewer finishing its
    // fill.
    EXPECT_EQ(1, Count());
}

TEST_F(RainbowActivityTest, APotWhoseBandIsGoneGoesBackToTheStrip) {
    // The object is still named Band_5, but no band now has Id 5 for the pot to match.
    Band(5)->Id = 9;
    ASSERT_NO_FATAL_FAILURE(Drop(5, "Number_5"));
    session.Engine().Seconds(1.0);
    EXPECT_TRUE(InStrip(5)) << "the pot glided home and can be taken again";
    EXPECT_EQ(1, session.Logs().Count("no band waits for colour 5", engine::LogLevel::Warning));
    EXPECT_EQ(0, Plays("Sounds/Effects/paint_brush"));
    EXPECT_TRUE(Blank(5));
    // Waits out a whole fill, so one started by mistake would have been counted by now.
    session.Engine().Seconds(kFillSeconds);
    EXPECT_EQ(0, Count());

    // The same colour on another band is painted there, and only once.
    Band(3)->Id = 5;
    ASSERT_NO_FATAL_FAILURE(Drop(5, "Number_5"));
    // The pot was released over number 5, yet Band_3 is painted because it now carries Id 5.
    EXPECT_TRUE(Band(3)->IsColored);
    session.Engine().Seconds(kFillSeconds);
    EXPECT_EQ(1, Count());
}

TEST_F(RainbowActivityTest, PotsLetGoWhileBandsFillCountEachBandOnceAndTheSeventhWins) {
    // Colour 5 is left out and dropped last, as the seventh.
    const int order[] = {7, 1, 4, 2, 6, 3};
    for (int pot : order) {
        ASSERT_NO_FATAL_FAILURE(Drop(pot, "Number_1"));
        // A tap on the band being filled does nothing.
        ASSERT_TRUE(session.Tap(Numbered("Number_", pot)));
    }
    session.Engine().Seconds(kFillSeconds);
    ASSERT_EQ(6, Count());
    ASSERT_NO_FATAL_FAILURE(Drop(5, "InventoryPanel"));
    // The seventh band has only begun to fill, so neither the count nor the win may come at the
    // release.
    EXPECT_EQ(6, Count());
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return GameObject::Find("WinWindow") != nullptr; }, 5.0));
    EXPECT_EQ(7, Count());
    // One log line for each number shows that the counter went up in single steps, with none
    // skipped or repeated.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(1, session.Logs().Count(Numbered("Counter shows ", n))) << n;
        EXPECT_EQ(1.0f, Picture(n)->fillAmount) << "band " << n;
    }
    EXPECT_EQ(7, Plays("Sounds/Effects/paint_brush"));
}

TEST_F(RainbowActivityTest, LeavingWhileABandFillsCountsNothingAndTheNextVisitStartsBlank) {
    ASSERT_NO_FATAL_FAILURE(Drop(3, "Number_3"));
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    // Longer than a fill, so a fill that outlived its page would have reached the log.
    session.Engine().Seconds(kFillSeconds);
    EXPECT_EQ(0, session.Logs().Count("Counter shows 1"));
    ASSERT_TRUE(session.OpenActivity(7));
    EXPECT_TRUE(Blank(3));
    EXPECT_TRUE(InStrip(3));
    ASSERT_NO_FATAL_FAILURE(Drop(3, "Number_3"));
    session.Engine().Seconds(kFillSeconds);
    EXPECT_EQ(1, Count());
}

}  // namespace
