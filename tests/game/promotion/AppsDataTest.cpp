/*
 * Walks through the shipped app catalogue inside a running session and checks that its entries
 * agree with each other and with the resources. Names in the catalogue act as keys: icons and
 * promotion pictures are looked up under fixed folders, and promoted apps are found again by short
 * name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "framework/native/StorePages.h"
#include "framework/promotion/AppData.h"
#include "gamekit/GameSession.h"

using framework::AppBuildData;
using framework::AppData;

namespace {

// The catalogue the game ships: every id it gives could go to a store, every icon and
// promotion picture it names exists.
TEST(AppsDataTest, TheShippedCatalogueIsWholeAndGivesThisAppItsOwnStoreId) {
    testkit::GameSession session;
    ASSERT_TRUE(session.WaitForMenu());
    EXPECT_EQ("org.countalong.countalong", AppData::GetId());
    ASSERT_FALSE(AppData::GetAllApps().empty());
    for (const AppData& app : AppData::GetAllApps()) {
        SCOPED_TRACE(app.ShortName);
        EXPECT_FALSE(app.DefaultData.Icon.empty());
        EXPECT_TRUE(engine::Resources::Exists("Graphics/MoreGames/" + app.DefaultData.Icon));
        // Each store entry must use a known build as its key and carry an id that passes the store
        // check. The redirect id may be empty, and is checked only when given.
        for (const auto& [build, data] : app.StoreDatas) {
            EXPECT_EQ(1u, AppData::AllBuilds().count(build)) << build;
            EXPECT_TRUE(framework::StorePages::IsSafeAppId(data.Id)) << build << " " << data.Id;
            if (!data.RedirectId.empty()) {
                EXPECT_TRUE(framework::StorePages::IsSafeAppId(data.RedirectId)) << build;
            }
        }
    }
    const AppData* own = AppData::Find("CountAlong");
    ASSERT_NE(nullptr, own);
    ASSERT_FALSE(own->DefaultData.Promo.empty());
    // One name serves twice: as the key of another catalogue entry and as the picture's file name
    // under Promotion, so renaming either side breaks the pair.
    for (const std::string& promo : own->DefaultData.Promo) {
        EXPECT_NE(nullptr, AppData::Find(promo)) << promo;
        EXPECT_TRUE(engine::Resources::Exists("Promotion/" + promo)) << promo;
    }
    EXPECT_EQ(2u, AppData::GetRelatedApps().size());
    EXPECT_EQ(2u, AppData::GetOtherApps().size());
    EXPECT_FALSE(session.Logs().Contains("Incorrect app data"));
}

}  // namespace
