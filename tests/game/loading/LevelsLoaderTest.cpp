/*
 * Checks that after the loader singleton is replaced, the scene's surviving component is found
 * again and reports progress to the new loader alone.
 */
#include <gtest/gtest.h>

#include "game/loading/LevelsLoader.h"
#include "testkit/TestEngine.h"

namespace {

TEST(LevelsLoaderTest, AReplacedLoaderNoLongerHearsTheLoaderComponent) {
    testkit::TestEngine engine;
    engine.MakeScene();
    game::LevelsLoaderBehaviour* component = game::LevelsLoader::Instance().LoaderComponent();
    ASSERT_NE(nullptr, component);
    game::LevelsLoader::ResetInstance();  // a new application takes over; the component stays

    game::LevelsLoader& next = game::LevelsLoader::Instance();
    EXPECT_EQ(component, next.LoaderComponent()) << "the long-lived component is found again";
    // One subscriber on each event is the new loader. A count of 2 would mean the replaced one was
    // still attached and called on every raise.
    EXPECT_EQ(1u, component->ProgressChanged.Count());
    EXPECT_EQ(1u, component->onLoadComplete.Count());
    float heard = -1;
    next.ProgressChanged.Subscribe([&](float progress) { heard = progress; });
    component->ProgressChanged.Raise(0.5f);
    EXPECT_EQ(0.5f, heard);
}

}  // namespace
