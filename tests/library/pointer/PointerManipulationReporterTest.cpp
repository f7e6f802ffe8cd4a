/*
 * Checks what a pointer reporter announces in each frame for mouse and touch input over a
 * rectangular area. Pointer events are queued, one frame is run, and the reports sent in it are
 * turned into a short text that is compared with the expected one. Tables of such frames cover
 * entering, leaving, lifting and the precedence of touch over mouse; separate tests cover
 * disabling the reporter and an object without a rectangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "library/pointer/PointerManipulationReporter.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::Pointer;
using library::PointerActionEnum;
using library::PointerManipulationReporter;
using library::PointerManipulationReporterBase;
using Phase = engine::PointerEvent::Phase;

namespace {

// Pointer id of the mouse; the touches in these tests use 0 and 1.
constexpr int MOUSE = -1;

// Writes action, id, position and delta, so finger 1 moving by (15, 5) to (35, 25) reads
// "Move1@35,25+15,5". Coordinates are cut to whole numbers, which loses nothing with the whole
// values used here.
std::string Describe(const Pointer& pointer) {
    // Indexed by the action's numeric value, so the order has to match PointerActionEnum.
    static const char* actions[] = {"Down", "Up", "Move"};
    return Format("{0}{1}@{2},{3}+{4},{5}", actions[static_cast<int>(pointer.Action())],
                  pointer.Id(), static_cast<int>(pointer.Position().x),
                  static_cast<int>(pointer.Position().y), static_cast<int>(pointer.Delta().x),
                  static_cast<int>(pointer.Delta().y));
}

// "none" when nothing was reported in the frame, "empty" for the empty list, otherwise the
// pointers of the report, space-separated.
std::string Describe(const std::vector<std::vector<Pointer>>& reports) {
    if (reports.empty()) return "none";
    std::string text;
    for (const auto& report : reports) {
        // A second report in the same frame shows up behind a bar, so sending twice fails the
        // comparison instead of passing unnoticed.
        if (!text.empty()) text += " | ";
        if (report.empty()) text += "empty";
        for (size_t i = 0; i < report.size(); ++i) {
            if (i) text += " ";
            text += Describe(report[i]);
        }
    }
    return text;
}

// The area is the screen rectangle (0, 0)-(200, 100).
class PointerManipulationReporterTest : public ::testing::Test {
protected:
    PointerManipulationReporterTest() {
        engine.MakeScene();
        GameObject* area = GameObject::CreateUI("Area");
        auto* rect = area->GetComponent<RectTransform>();
        rect->SetSize({200.0f, 100.0f});
        // The position is the middle of the area: 100 plus or minus half of 200 gives 0 and 200
        // across, and 50 plus or minus half of 100 gives 0 and 100 upwards.
        rect->SetLocalPosition({100.0f, 50.0f, 0.0f});
        reporter = area->AddComponent<PointerManipulationReporter>();
        reporter->Manipulated.Subscribe(
            [this](PointerManipulationReporterBase* sender, const std::vector<Pointer>& pointers) {
                // Senders pile up over the whole test, while the reports beside them are cleared
                // for each frame.
                senders.push_back(sender);
                reports.push_back(pointers);
            });
    }

    // Runs one frame with these pointer changes; returns what was reported in it.
    std::string Frame(const std::vector<PointerEvent>& events = {}) {
        for (const PointerEvent& event : events) Input::QueuePointer(event);
        // Emptied before the frame runs, so the text describes this frame alone.
        reports.clear();
        engine.Frames(1);
        return Describe(reports);
    }

    testkit::TestEngine engine;
    PointerManipulationReporter* reporter = nullptr;
    std::vector<PointerManipulationReporterBase*> senders;
    std::vector<std::vector<Pointer>> reports;
};

TEST_F(PointerManipulationReporterTest, AreaIsTheObjectsScreenRectangle) {
    // The rectangle is taken when the reporter starts, before its first frame.
    engine.Frames(1);
    EXPECT_TRUE(reporter->IsPointInner({1.0f, 1.0f}));
    EXPECT_TRUE(reporter->IsPointInner({199.0f, 99.0f}));
    EXPECT_FALSE(reporter->IsPointInner({201.0f, 50.0f}));
    EXPECT_FALSE(reporter->IsPointInner({100.0f, -1.0f}));
}

struct FrameStep {
    // Queued together ahead of one frame; an empty list is a frame without new input.
    std::vector<PointerEvent> events;
    std::string expected;
};
struct Scenario {
    const char* name;
    std::vector<FrameStep> frames;
};

TEST_F(PointerManipulationReporterTest, ReportsFrameByFrame) {
    // Each scenario runs on a fresh reporter state: it ends with every pointer lifted and the
    // empty report already sent.
    const std::vector<Scenario> scenarios = {
        {"a mouse drag that leaves the area ends there and starts again on its way back",
         {{{{MOUSE, Phase::Began, {50, 50}}}, "Down-1@50,50+0,0"},
          {{{MOUSE, Phase::Moved, {60, 55}}}, "Move-1@60,55+10,5"},
          {{{MOUSE, Phase::Moved, {300, 50}}}, "Up-1@300,50+0,0"},
          {{{MOUSE, Phase::Moved, {310, 50}}}, "empty"},
          {{{MOUSE, Phase::Moved, {150, 50}}}, "Down-1@150,50+0,0"},
          {{}, "Move-1@150,50+0,0"},
          {{{MOUSE, Phase::Ended, {150, 50}}}, "Up-1@150,50+0,0"},
          {{}, "empty"},
          {{}, "none"}}},
        {"a mouse press outside the area is reported from the frame it enters",
         {{{{MOUSE, Phase::Began, {300, 50}}}, "none"},
          {{{MOUSE, Phase::Moved, {190, 50}}}, "Down-1@190,50+0,0"},
          {{{MOUSE, Phase::Ended, {400, 50}}}, "Up-1@400,50+0,0"},
          {{}, "empty"},
          {{}, "none"}}},
        {"a touch that begins outside and moves in starts with a move, never a touch-down",
         {{{{0, Phase::Began, {300, 50}}}, "none"},
          {{{0, Phase::Moved, {150, 50}}}, "Move0@150,50+-150,0"},
          {{}, "Move0@150,50+0,0"},
          {{{0, Phase::Ended, {150, 50}}}, "Up0@150,50+0,0"},
          {{}, "empty"},
          {{}, "none"}}},
        {"after the last finger lifts: the lift, one empty list, then nothing",
         {{{{0, Phase::Began, {10, 10}}, {1, Phase::Began, {20, 20}}},
           "Down0@10,10+0,0 Down1@20,20+0,0"},
          {{{0, Phase::Ended, {12, 10}}}, "Up0@12,10+2,0 Move1@20,20+0,0"},
          {{{1, Phase::Moved, {30, 20}}, {1, Phase::Moved, {35, 25}}}, "Move1@35,25+15,5"},
          {{{1, Phase::Canceled, {35, 25}}}, "Up1@35,25+0,0"},
          {{}, "empty"},
          {{}, "none"},
          {{}, "none"}}},
        {"while a touch is inside the mouse is ignored",
         {{{{0, Phase::Began, {10, 10}}, {MOUSE, Phase::Began, {50, 50}}}, "Down0@10,10+0,0"},
          {{{MOUSE, Phase::Moved, {60, 60}}}, "Move0@10,10+0,0"},
          {{{0, Phase::Ended, {10, 10}}}, "Up0@10,10+0,0"},
          {{}, "Down-1@60,60+0,0"},
          {{{MOUSE, Phase::Ended, {60, 60}}}, "Up-1@60,60+0,0"},
          {{}, "empty"}}},
        {"a touch outside the area leaves the mouse in charge",
         {{{{0, Phase::Began, {300, 10}}, {MOUSE, Phase::Began, {50, 50}}}, "Down-1@50,50+0,0"},
          {{{0, Phase::Moved, {310, 10}}}, "Move-1@50,50+0,0"},
          {{{0, Phase::Ended, {310, 10}}, {MOUSE, Phase::Ended, {50, 50}}}, "Up-1@50,50+0,0"},
          {{}, "empty"}}},
    };
    // Mouse and touch cross the edge differently. The mouse leaving at (300, 50) gives an Up
    // there, and coming back gives a Down with no delta. A touch that began at (300, 50) and moves
    // to (150, 50) gives a Move with delta 150 - 300 = -150, so its position was followed outside
    // the area too.
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // The state carries over from frame to frame, so the steps must run in order. Several
        // moves in one frame merge: finger 1 goes from (20, 20) through (30, 20) to (35, 25) and
        // is reported once, with delta (15, 5). The empty list waits until no pointer is left:
        // when a touch lifts while the mouse is held inside, the next frame holds the mouse's Down
        // instead.
        for (size_t i = 0; i < scenario.frames.size(); ++i) {
            EXPECT_EQ(scenario.frames[i].expected, Frame(scenario.frames[i].events))
                << "frame " << i;
        }
    }
    for (PointerManipulationReporterBase* sender : senders) EXPECT_EQ(reporter, sender);
}

TEST_F(PointerManipulationReporterTest, ReEnablingOwesNoEmptyReportAndForgetsMissedFingers) {
    EXPECT_EQ("Down0@10,10+0,0", Frame({{0, Phase::Began, {10, 10}}}));
    reporter->SetEnabled(false);
    // The finger lifts while the reporter is off, so its Up goes unreported.
    EXPECT_EQ("none", Frame({{0, Phase::Ended, {10, 10}}}));
    reporter->SetEnabled(true);
    EXPECT_EQ("none", Frame());
    // A second frame makes sure that neither the missed Up nor an empty list is merely late.
    EXPECT_EQ("none", Frame());
}

TEST_F(PointerManipulationReporterTest, FingerHeldAcrossDisablingReappearsWithItsNextMove) {
    EXPECT_EQ("Down0@10,10+0,0", Frame({{0, Phase::Began, {10, 10}}}));
    reporter->SetEnabled(false);
    EXPECT_EQ("none", Frame({{0, Phase::Moved, {15, 10}}}));
    reporter->SetEnabled(true);
    // The finger is still down but sends no event, so the reporter does not know of it yet.
    EXPECT_EQ("none", Frame());
    // The delta is zero although the finger was last at (15, 10): disabling forgot the earlier
    // position, and this move sets the new starting point.
    EXPECT_EQ("Move0@20,10+0,0", Frame({{0, Phase::Moved, {20, 10}}}));
    // Measured from the move before: 25 - 20 = 5.
    EXPECT_EQ("Move0@25,10+5,0", Frame({{0, Phase::Moved, {25, 10}}}));
}

TEST(PointerManipulationReporterWithoutRect, LogsAnErrorAndReportsNothing) {
    testkit::TestEngine engine;
    engine.MakeScene();
    // Made with Create, not CreateUI, so it has no rectangle to serve as the area.
    GameObject* plain = GameObject::Create("Plain");
    auto* reporter = plain->AddComponent<PointerManipulationReporter>();
    int reports = 0;
    reporter->Manipulated.Subscribe(
        [&reports](PointerManipulationReporterBase*, const std::vector<Pointer>&) { ++reports; });
    Input::QueuePointer({0, Phase::Began, {10, 10}});
    Input::QueuePointer({MOUSE, Phase::Began, {10, 10}});
    // Three frames but one error expected below, so the message must not repeat with every frame.
    engine.Frames(3);
    EXPECT_EQ(1, engine.Logs().Count("Can not find drag and drop panel.", LogLevel::Error));
    EXPECT_EQ(0, reports);
}

}  // namespace
