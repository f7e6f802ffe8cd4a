#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "testkit/TestEngine.h"

using engine::Services;

namespace {

struct Counter {
    int value = 0;
};

// Notes its own end in a journal; the first one made asks the set for another on its way out.
std::vector<std::string>* gJournal = nullptr;
struct Late {
    ~Late() { gJournal->push_back("late"); }
};
struct Early {
    Services* set = nullptr;
    ~Early() {
        gJournal->push_back("early");
        set->Get<Late>();
    }
};
struct Middle {
    ~Middle() { gJournal->push_back("middle"); }
};

TEST(ServicesTest, EachEngineStartsWithoutTheStateOfTheOneBefore) {
    testkit::TestEngine first;
    Services::Current().Get<Counter>().value = 5;
    {
        testkit::TestEngine second;
        EXPECT_EQ(0, Services::Current().Get<Counter>().value);
        Services::Current().Get<Counter>().value = 7;
    }
    EXPECT_EQ(5, Services::Current().Get<Counter>().value) << "the running engine's own again";
    EXPECT_EQ(&first->GetServices(), &Services::Current());
}

TEST(ServicesTest, OutsideAnEngineOneStandInSetAnswers) {
    Services& standIn = Services::Current();
    standIn.Get<Counter>().value = 3;
    EXPECT_EQ(3, Services::Current().Get<Counter>().value);
    {
        testkit::TestEngine engine;
        EXPECT_NE(&standIn, &Services::Current());
    }
    EXPECT_EQ(&standIn, &Services::Current());
    standIn.Reset<Counter>();
    EXPECT_EQ(nullptr, standIn.Find<Counter>());
}

TEST(ServicesTest, ClearDropsTheLastMadeFirstAndWhatADestructorAsksForMeanwhile) {
    std::vector<std::string> journal;
    gJournal = &journal;
    {
        Services set;
        set.Get<Early>().set = &set;
        set.Get<Middle>();
        // Middle goes first as the last made; Early's destructor then makes a Late, which Clear
        // must drop as well.
        set.Clear();
        EXPECT_EQ((std::vector<std::string>{"middle", "early", "late"}), journal);
        EXPECT_EQ(nullptr, set.Find<Early>());
        EXPECT_EQ(nullptr, set.Find<Late>());
    }
    gJournal = nullptr;
}

TEST(ServicesTest, ResetDropsOnlyThatKindAndTheNextGetMakesItAnew) {
    Services set;
    set.Get<Counter>().value = 4;
    std::vector<std::string> journal;
    gJournal = &journal;
    set.Get<Middle>();
    set.Reset<Counter>();
    EXPECT_EQ(0, set.Get<Counter>().value);
    EXPECT_NE(nullptr, set.Find<Middle>());
    EXPECT_TRUE(journal.empty());
    // Middle's destructor writes through gJournal, so it has to run before the pointer is nulled
    // and the journal goes out of scope.
    set.Clear();
    gJournal = nullptr;
}

struct Stray : engine::Object {};

TEST(TestEngineTest, AnObjectThatOutlivesItsEngineFailsTheTest) {
    Stray* stray = nullptr;
    EXPECT_NONFATAL_FAILURE(
        {
            testkit::TestEngine engine;
            stray = new Stray;
        },
        "1 objects outlived the engine that made them");
    // The engine ended with the block above; the object is freed only now, after the expected
    // failure was caught.
    delete stray;
}

}  // namespace
