/*
 * Checks the order in which NotifyManager shows its notices and when the chain of them ends. Tests
 * add fake notices to the manager's list, call Init and then ShowPopUps, and close a notice by
 * hand to let the chain go on. Each fake writes its name to the fixture's shared vector when asked
 * to show itself, so that vector is the order of the chain. No frames are run: the next notice
 * appears inside the Close call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/notifications/NotifyManager.h"
#include "testkit/TestEngine.h"

using framework::NotifyManager;
using framework::NotifyStatus;

namespace {

// A provider that records what the chain asks of it; its pop-up "closes" when the test says so.
class FakeNotice : public framework::NotifyHelperBase {
public:
    FakeNotice(std::string name, int priority, NotifyStatus status, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {
        // Assigned in the body because these are base class members, which a derived class's
        // initialiser list cannot name.
        Priority = priority;
        Status = status;
    }
    bool wanted = true;
    bool opens = true;
    bool initialised = false;
    bool unloaded = false;

    void Init() override { initialised = true; }
    bool NeedShowPopUp() override { return wanted; }
    bool ShowPopUp() override {
        // Logged before the result is known, so a notice that opens nothing is recorded too.
        log_.push_back(name_);
        return opens;
    }
    void UnloadResoursesIfNotShowed() override { unloaded = true; }
    // Stands in for the player closing the pop-up; the base class event is what moves the chain
    // on.
    void Close() { OnPopUpClosedEvent(); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class NotifyManagerTest : public ::testing::Test {
protected:
    // The notice is shared with the manager, so a test can still read its flags after the manager
    // has dropped it from its list.
    std::shared_ptr<FakeNotice> Add(const std::string& name, int priority, NotifyStatus status) {
        auto notice = std::make_shared<FakeNotice>(name, priority, status, shown);
        manager.Notifies.push_back(notice);
        return notice;
    }

    testkit::TestEngine engine;
    NotifyManager manager;
    std::vector<std::string> shown;
};

TEST_F(NotifyManagerTest, RequiredNoticesComeByPriorityEachAfterThePreviousClosedThenOneOptional) {
    auto optional = Add("optional 20", 20, NotifyStatus::Optional);
    auto fifty = Add("required 50", 50, NotifyStatus::Required);
    auto sixty = Add("required 60", 60, NotifyStatus::Required);
    manager.Init();
    EXPECT_TRUE(optional->initialised && fifty->initialised && sixty->initialised);

    manager.ShowPopUps();
    // Only the first notice so far: ShowPopUps does not go on until that one is closed.
    EXPECT_EQ(std::vector<std::string>{"required 60"}, shown);
    EXPECT_TRUE(NotifyManager::PopUpIsShowing());
    sixty->Close();
    EXPECT_EQ((std::vector<std::string>{"required 60", "required 50"}), shown);
    fifty->Close();
    EXPECT_EQ((std::vector<std::string>{"required 60", "required 50", "optional 20"}), shown);
    optional->Close();
    EXPECT_FALSE(NotifyManager::PopUpIsShowing());
    EXPECT_EQ(3u, shown.size());
}

TEST_F(NotifyManagerTest, AfterOneOptionalNoticeTheChainEndsAndTheRestUnload) {
    auto lower = Add("optional 10", 10, NotifyStatus::Optional);
    auto higher = Add("optional 30", 30, NotifyStatus::Optional);
    manager.Init();
    manager.ShowPopUps();
    higher->Close();
    EXPECT_EQ(std::vector<std::string>{"optional 30"}, shown);
    // Closing the optional 30 uses up the single optional turn, so the optional 10 is not shown
    // and is unloaded instead.
    EXPECT_TRUE(lower->unloaded);
    EXPECT_FALSE(higher->unloaded) << "a shown notice is no longer in the list";
}

TEST_F(NotifyManagerTest, OfEqualPrioritiesTheLaterInTheListComesFirst) {
    auto first = Add("first", 40, NotifyStatus::Required);
    auto second = Add("second", 40, NotifyStatus::Required);
    manager.Init();
    manager.ShowPopUps();
    second->Close();
    EXPECT_EQ((std::vector<std::string>{"second", "first"}), shown);
}

TEST_F(NotifyManagerTest, ANoticeThatOpensNothingIsPassedAtOnceAndDoesNotUseTheOptionalTurn) {
    auto empty = Add("empty", 50, NotifyStatus::Optional);
    empty->opens = false;
    auto next = Add("next", 20, NotifyStatus::Optional);
    manager.Init();
    manager.ShowPopUps();
    // Both come from the one ShowPopUps call. "empty" is asked first but returns false, so the
    // chain moves straight on, and "next" may still take the optional turn.
    EXPECT_EQ((std::vector<std::string>{"empty", "next"}), shown);
    EXPECT_TRUE(NotifyManager::PopUpIsShowing());
}

TEST_F(NotifyManagerTest, NoticesWithNothingToShowAreLeftOutAndUnloadedWhenTheChainEnds) {
    auto idle = Add("idle", 90, NotifyStatus::Required);
    idle->wanted = false;
    manager.Init();
    manager.ShowPopUps();
    // The only notice wants nothing, so the chain ends inside ShowPopUps, without any Close.
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(idle->unloaded);
    EXPECT_FALSE(NotifyManager::PopUpIsShowing());
}

TEST_F(NotifyManagerTest, TheChainRunsOncePerRun) {
    auto first = Add("first", 20, NotifyStatus::Required);
    manager.Init();
    manager.ShowPopUps();
    first->Close();
    Add("added later", 20, NotifyStatus::Required);
    // The chain has already finished, so this second call shows nothing, although the list has a
    // new required notice.
    manager.ShowPopUps();
    EXPECT_EQ(std::vector<std::string>{"first"}, shown);
}

}  // namespace
