/*
 * Checks that going to a listed page whose scene does not exist logs one error, ends the
 * navigation and leaves no loading object showing, so that Back still reaches the start page.
 */
#include <gtest/gtest.h>

#include "framework/application/ApplicationBase.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationController.h"
#include "framework/resources/LoaderTestApp.h"

namespace {

TEST(NavigationControllerTest, APageSceneThatFailsToLoadLeavesNavigationUsable) {
    loadertest::LoaderApp app;
    ASSERT_TRUE(app.WaitForPage("Menu"));
    // In the page list, but no scene of that name exists.
    auto* application =
        dynamic_cast<framework::ApplicationBase*>(framework::EntryPointBase::Current());
    application->PageLinkList.push_back(loadertest::LinkOf("Missing"));
    auto* navigation = dynamic_cast<framework::NavigationController*>(
        framework::EntryPointBase::NavigationController());
    ASSERT_NE(nullptr, navigation);

    app.GoTo("Missing");
    // Gives the load time to fail and the navigation time to wind up before its state is read.
    app.Engine().Seconds(1.0);
    EXPECT_EQ(
        1, app.Logs().Count("Page scene 'Missing' could not be loaded", engine::LogLevel::Error));
    EXPECT_FALSE(navigation->IsNavigationRan);
    // There may be no loading object at all; if there is one, it must be switched off.
    if (engine::GameObject* loading = framework::EntryPointBase::Loading()) {
        EXPECT_FALSE(loading->ActiveSelf());
    }

    // Back still works and brings the start page again.
    navigation->GoBack();
    EXPECT_TRUE(app.WaitForPage("Menu"));
}

}  // namespace
