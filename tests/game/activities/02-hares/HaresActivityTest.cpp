/*
 * Plays activity 2 in a full game session and checks which hares take part, when they peek, what a
 * tap does and how the win ends the round. The fixture records every hare at the start and counts
 * the peek events of each, because the controller's own list shrinks as hares are found. Taps go
 * to the screen position of one particular hare. Time is advanced by hand, and positions and the
 * audio record are read between the steps of a slide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "02-hares/HareController.h"
#include "02-hares/HareInteractableController.h"
#include "02-hares/HareViewer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/scripting/ScriptedSession.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using game::HareController;
using testkit::GameSession;

namespace {

// Slack for comparing positions, applied to each axis separately, so that small rounding
// differences do not matter.
constexpr float kEpsilon = 0.5f;

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(kEpsilon)));
}

// Activity 2 played by the test's finger; hares are told apart by their controllers, since
// they all share one name.
class HaresActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.WaitForMenu());
        ASSERT_TRUE(session.OpenActivity(2));
        controller = Page()->GetComponent<game::HareInteractableController>();
        ASSERT_NE(nullptr, controller);
        // Goes through all the hares, including those already taken out of play, so that the tests
        // can show that these never peek.
        for (const auto& object : controller->interactablesObjects) {
            auto* hare = object->GetComponent<HareController>();
            ASSERT_NE(nullptr, hare);
            allHares.push_back(hare);
            peeks.push_back(0);
            // The index is captured by value: a pointer to the counter would be left dangling when
            // the vector grows with the next hare.
            hare->ShowSelfNeeded.Subscribe([this, index = peeks.size() - 1] { ++peeks[index]; });
        }
    }
    static game::MiniGameController* Page() {
        return dynamic_cast<game::MiniGameController*>(
            framework::EntryPointBase::NavigationController()->ActivPage());
    }
    static int Count() { return Page()->Counter()->Count(); }
    // A copy, so a test that takes it before tapping keeps its indexes valid while the
    // controller's list gets shorter.
    std::vector<HareController*> InPlay() const {
        std::vector<HareController*> hares;
        for (const auto& hare : controller->Hares()) hares.push_back(hare.Get());
        return hares;
    }
    std::vector<HareController*> TakenOut() const {
        std::vector<HareController*> hares;
        for (HareController* hare : allHares) {
            // A hare that was taken out is recognised by its inactive object, not by its absence
            // from the controller's list, so the two can be checked against each other.
            if (!hare->GetGameObject()->ActiveSelf()) hares.push_back(hare);
        }
        return hares;
    }
    int PeeksOf(const HareController* hare) const {
        // The hare must be one of those recorded in SetUp; for any other the index would lie past
        // the end.
        auto at = std::find(allHares.begin(), allHares.end(), hare);
        return peeks[static_cast<size_t>(at - allHares.begin())];
    }
    int AllPeeks() const {
        int total = 0;
        for (int count : peeks) total += count;
        return total;
    }
    // A finger's tap on the middle of this very hare.
    void TapHare(const HareController* hare) {
        // The rectangle holds x, y, width and height. For 10, 20, 40, 60 the finger lands at 30,
        // 50.
        glm::vec4 rect;
        ASSERT_TRUE(game::ScriptedSession::ScreenRect(hare->GetGameObject(), rect));
        session.TapAt({rect.x + rect.z / 2, rect.y + rect.w / 2});
    }
    // Null when there is no such seat, so a comparison with a hare's parent fails instead of
    // crashing.
    static engine::Transform* Seat(int number) {
        GameObject* seat = GameObject::Find("Seat_" + std::to_string(number));
        return seat ? seat->GetTransform() : nullptr;
    }
    static int Plays(const std::string& clip) {
        // Counts over the whole session so far, so tests compare totals and not what changed since
        // the last step.
        int plays = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            if (record.event == engine::AudioEvent::Play && record.clip == clip) ++plays;
        }
        return plays;
    }

    GameSession session;
    game::HareInteractableController* controller = nullptr;
    std::vector<HareController*> allHares;
    std::vector<int> peeks;
};

TEST_F(HaresActivityTest, TwoHaresLeaveAtTheStartAndNeverPeek) {
    ASSERT_EQ(5u, allHares.size());
    const std::vector<HareController*> out = TakenOut();
    ASSERT_EQ(2u, out.size());
    const std::vector<HareController*> inPlay = InPlay();
    EXPECT_EQ(3u, inPlay.size());
    for (HareController* hare : out) {
        // The two that were taken out must not be in the controller's list, or they could still be
        // chosen to peek.
        EXPECT_EQ(inPlay.end(), std::find(inPlay.begin(), inPlay.end(), hare));
    }
    // Six peeks in a minute, every one by a hare still in play.
    session.Engine().Seconds(61);
    EXPECT_EQ(6, AllPeeks());
    for (HareController* hare : out) EXPECT_EQ(0, PeeksOf(hare));
}

TEST_F(HaresActivityTest, AHarePeeksEveryTenSecondsOutAndBackWithItsSounds) {
    // The countdown starts with the game, a moment before the page has finished appearing.
    ASSERT_TRUE(session.Engine().RunUntil([this] { return AllPeeks() == 1; }, 10.0));
    HareController* peeking = nullptr;
    for (HareController* hare : InPlay()) {
        if (PeeksOf(hare) == 1) peeking = hare;
    }
    ASSERT_NE(nullptr, peeking);
    engine::Transform* hare = peeking->GetTransform();
    // Read at the moment of the peek, before the slide has carried the hare away; later there
    // would be no hidden position to compare with.
    const glm::vec3 hidden = hare->Position();
    EXPECT_EQ(1, Plays("Sounds/Effects/hare_appear"));
    // Out in half a second, visible for half a second, back in another half.
    session.Engine().Seconds(0.6);
    const glm::vec3 shown = peeking->GetComponent<game::HareViewer>()->pointToShow->Position();
    EXPECT_FALSE(Near(hidden, shown));
    EXPECT_TRUE(Near(shown, hare->Position()));
    EXPECT_EQ(0, Plays("Sounds/Effects/hare_hide"));
    // Now 1.8 s after the peek began, past the 1.5 s that the whole movement takes.
    session.Engine().Seconds(1.2);
    EXPECT_EQ(1, Plays("Sounds/Effects/hare_hide"));
    EXPECT_TRUE(Near(hidden, hare->Position()));
    // At 9.8 s the next peek is not due yet; 0.3 s later the ten seconds have passed.
    session.Engine().Seconds(8.0);
    EXPECT_EQ(1, AllPeeks());
    session.Engine().Seconds(0.3);
    EXPECT_EQ(2, AllPeeks());
}

TEST_F(HaresActivityTest, AFoundHareCountsOnceAndTheHaresTakeTheSeatsInOrder) {
    // Taken once before the first tap, since a found hare leaves the controller's list and the
    // later indexes would shift.
    const std::vector<HareController*> inPlay = InPlay();
    ASSERT_EQ(3u, inPlay.size());
    ASSERT_NO_FATAL_FAILURE(TapHare(inPlay[1]));
    session.Engine().Seconds(0.5);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays("Sounds/Effects/hare_caught"));
    // The seat depends on the order of finding and not on the hare: the second in the list is
    // found first and gets seat 1.
    EXPECT_EQ(Seat(1), inPlay[1]->GetTransform()->Parent());
    EXPECT_TRUE(Near(Seat(1)->Position(), inPlay[1]->GetTransform()->Position()));
    // The found hare has left the list of those that can still peek.
    EXPECT_EQ(2u, controller->Hares().size());
    // On its seat the hare is no new find.
    ASSERT_NO_FATAL_FAILURE(TapHare(inPlay[1]));
    session.Engine().Seconds(0.5);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays("Sounds/Effects/hare_caught"));
    ASSERT_NO_FATAL_FAILURE(TapHare(inPlay[2]));
    // A tenth of a second is enough, so the hare is put on its seat without a long slide.
    session.Engine().Seconds(0.1);
    EXPECT_EQ(2, Count());
    EXPECT_EQ(Seat(2), inPlay[2]->GetTransform()->Parent());
    EXPECT_TRUE(Near(Seat(2)->Position(), inPlay[2]->GetTransform()->Position()));
}

TEST_F(HaresActivityTest, AHareFoundWhilePeekingStaysOnItsSeat) {
    HareController* hare = InPlay()[0];
    // Called directly to start the peek now, without waiting for the countdown.
    hare->ShowSelf();
    // Half way through the slide out, which takes half a second.
    session.Engine().Seconds(0.25);
    ASSERT_NO_FATAL_FAILURE(TapHare(hare));
    EXPECT_EQ(1, Count());
    // The slide that was under way would otherwise carry the hare back to its bush.
    session.Engine().Seconds(2);
    EXPECT_TRUE(Near(Seat(1)->Position(), hare->GetTransform()->Position()));
    EXPECT_EQ(0, Plays("Sounds/Effects/hare_hide"));
}

TEST_F(HaresActivityTest, TheWinStopsThePeeksAndTheWindowFollowsTheDelay) {
    const std::vector<HareController*> inPlay = InPlay();
    ASSERT_NO_FATAL_FAILURE(TapHare(inPlay[0]));
    // The second find wins the round although three hares are in play.
    ASSERT_NO_FATAL_FAILURE(TapHare(inPlay[1]));
    ASSERT_EQ(2, Count());
    const int peeksAtWin = AllPeeks();
    // The win sound is still missing at 0.4 s and has been played once by 0.6 s, which brackets
    // the delay after the win.
    session.Engine().Seconds(0.4);
    EXPECT_EQ(0, Plays("Sounds/Effects/win"));
    session.Engine().Seconds(0.2);
    EXPECT_EQ(1, Plays("Sounds/Effects/win"));
    ASSERT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 2.0));
    // Two more peeks would fall into these 25 seconds if the countdown were still running.
    session.Engine().Seconds(25);
    EXPECT_EQ(peeksAtWin, AllPeeks());
    EXPECT_FALSE(inPlay[2]->IsClicked());
}

TEST_F(HaresActivityTest, AHareWithNoSeatLeftCountsAndStaysWhereItIs) {
    // Takes away the seats while the hares stay in play, so the next find has nowhere to go.
    controller->pointsToSit.clear();
    HareController* hare = InPlay()[0];
    const glm::vec3 hidden = hare->GetTransform()->Position();
    // The find still counts and the hare keeps its place; the lack of a seat is only a warning.
    ASSERT_NO_FATAL_FAILURE(TapHare(hare));
    EXPECT_EQ(1, Count());
    EXPECT_TRUE(Near(hidden, hare->GetTransform()->Position()));
    EXPECT_EQ(1, session.Logs().Count("no seat is left", engine::LogLevel::Warning));
}

TEST_F(HaresActivityTest, AViewerWithoutAPeekPointIsReportedAndKeepsTheHareHidden) {
    // This hare is made by the test and is not in the controller's list, so nothing but the direct
    // call below makes it peek.
    GameObject* object = GameObject::CreateUI("LostHare", Page()->GetTransform());
    auto* hare = object->AddComponent<HareController>();
    object->AddComponent<game::HareViewer>();
    // The viewer reports the unset point within the first frame, before any peek is asked for.
    session.Engine().Frames(1);
    EXPECT_EQ(1,
              session.Logs().Count("has invalid 'Point to show' value", engine::LogLevel::Error));
    const glm::vec3 hidden = object->GetTransform()->Position();
    hare->ShowSelf();
    // Enough time for a whole peek; the hare must not have moved, since it has no point to go to.
    session.Engine().Seconds(2);
    EXPECT_TRUE(Near(hidden, object->GetTransform()->Position()));
}

}  // namespace
