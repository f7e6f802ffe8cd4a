/*
 * Checks how the application catalogue is parsed and queried: which id an app has in a given
 * store, which related and other apps can be listed, and what is logged when a look-up fails.
 * AppData works through static calls, so the catalogue read in SetUp is the state the tests then
 * query without passing it around. Calls that take no app name or store depend on the running
 * application, whose ShortName and BuildName choose the entry, so both must be set before such a
 * query. The last test starts its own engine over an empty folder instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/application/BareApplication.h"
#include "framework/promotion/AppData.h"
#include "testkit/TempDir.h"
#include "testkit/TestEngine.h"

using framework::AppBuildData;
using framework::AppData;

namespace {

// Two stores; "Hub" has its own ids, "Twin" redirects in the full edition, "FreeOnly" exists
// only in the free edition, "Nowhere" is in no store, "Bare" has no name or icon anywhere.
const char* const kCatalogue = R"({
  "buldsRelations": [
    {"full": "storeFull", "free": "storeFree", "platform": "Android", "storeName": "Store"},
    {"full": "otherFull", "platform": "Android", "storeName": "Other"}
  ],
  "apps": [
    {"shortName": "Counter",
     "default": {"name": "Counter", "icon": "counter", "relatedApps": ["Twin", "FreeOnly"],
                 "otherApps": ["Nowhere", "Missing", "Bare", "Twin"]},
     "storeFull": {"id": "org.example.counter"},
     "otherFull": {"id": "org.example.counter.other", "relatedApps": ["Hub"]}},
    {"shortName": "Hub", "default": {"name": "Hub", "icon": "hub"},
     "storeFull": {"id": "org.example.hub"}, "otherFull": {"id": "org.example.hub"}},
    {"shortName": "Twin", "default": {"name": "Twin", "icon": "twin"},
     "storeFull": {"id": "org.example.twin", "redirectId": "org.example.twin.redirect"}},
    {"shortName": "FreeOnly", "default": {"icon": "free_only"},
     "storeFree": {"id": "org.example.freeonly.free", "name": "Free Only"}},
    {"shortName": "Nowhere", "default": {"name": "Nowhere", "icon": "nowhere"}},
    {"shortName": "Bare", "storeFull": {"id": "org.example.bare"}}
  ]
})";

class AppDataTest : public ::testing::Test {
protected:
    // The application, started as build "storeFull" and named "Counter", is the one GetId() and
    // GetRelatedApps() answer for. A failed ASSERT here keeps the test body from running on an
    // unread catalogue.
    void SetUp() override {
        engine.MakeScene();
        application = BareApplication::Start("storeFull");
        application->ShortName = "Counter";
        ASSERT_TRUE(AppData::ReadCatalogue(kCatalogue));
    }
    static std::vector<std::string> Ids(const std::vector<AppBuildData>& apps) {
        std::vector<std::string> ids;
        for (const AppBuildData& app : apps) ids.push_back(app.Id);
        return ids;
    }

    testkit::TestEngine engine;
    BareApplication* application = nullptr;
};

TEST_F(AppDataTest, EachRelationIsKnownUnderBothItsEditionNames) {
    ASSERT_EQ(1u, AppData::AllBuilds().count("storeFree"));
    EXPECT_EQ("storeFull", AppData::AllBuilds().at("storeFree").Full);
    EXPECT_EQ("Store", AppData::AllBuilds().at("storeFull").StoreName);
    EXPECT_EQ(1u, AppData::AllBuilds().count("otherFull"));
    // Two relations give three keys: storeFull and storeFree for the first, otherFull alone for
    // the second, whose absent free name adds no empty key.
    EXPECT_EQ(3u, AppData::AllBuilds().size());
}

TEST_F(AppDataTest, ThisAppsOwnIdAndTheRedirectThatReplacesAnId) {
    EXPECT_EQ("org.example.counter", AppData::GetId());
    EXPECT_EQ("org.example.counter", AppData::GetFullVersionId());
    // Twin's storeFull entry holds both an id and a redirectId. The redirect wins, here and in the
    // GetId overload below that takes a full and a free store name.
    EXPECT_EQ("org.example.twin.redirect", AppData::GetIdOrRedirectId("Twin", "storeFull"));
    EXPECT_EQ("org.example.twin.redirect",
              AppData::GetId(*AppData::Find("Twin"), "storeFull", "storeFree"));
    // An empty store name, or a store the app has no entry for, yields an empty string rather than
    // the id from another store.
    EXPECT_EQ("", AppData::GetIdOrRedirectId("Twin", ""));
    EXPECT_EQ("", AppData::GetIdOrRedirectId("Twin", "otherFull"));
    // FreeOnly has an entry under storeFree alone. The any-version look-up reaches it from the
    // running storeFull build through the relation; the full-version look-up does not.
    EXPECT_EQ("org.example.freeonly.free", AppData::GetAnyVersionId("FreeOnly"));
    EXPECT_EQ("", AppData::GetFullVersionId("FreeOnly"));
}

TEST_F(AppDataTest, RelatedAppsComeFromTheDefaultEntryWhenTheStoreListsNone) {
    // The free-only app is listed with its free edition's id and name.
    std::vector<AppBuildData> related = AppData::GetRelatedApps();
    // Counter's storeFull entry has an id but no relatedApps, so the default list applies, and its
    // order (Twin, then FreeOnly) is kept.
    EXPECT_EQ((std::vector<std::string>{"org.example.twin.redirect", "org.example.freeonly.free"}),
              Ids(related));
    ASSERT_EQ(2u, related.size());
    // The result is merged from two entries: the name comes from storeFree, the icon from the
    // default entry, as storeFree has none.
    EXPECT_EQ("Free Only", related[1].Name);
    EXPECT_EQ("free_only", related[1].Icon);
}

TEST_F(AppDataTest, AStoreWithItsOwnListUsesIt) {
    // Changing the build on the running application is enough; the catalogue is not read again.
    // The otherFull list replaces the default one instead of adding to it, so Twin and FreeOnly
    // disappear.
    application->BuildName = "otherFull";
    EXPECT_EQ(std::vector<std::string>{"org.example.hub"}, Ids(AppData::GetRelatedApps()));
}

TEST_F(AppDataTest, AppsThatCannotBeListedAreSkippedWithTheReason) {
    // Missing is not in the catalogue at all and gets a message of its own, so it is not among the
    // two "Incorrect app data:" warnings counted below.
    EXPECT_EQ(std::vector<std::string>{"org.example.twin.redirect"}, Ids(AppData::GetOtherApps()));
    EXPECT_TRUE(engine.Logs().Contains("Can not find app: Missing"));
    EXPECT_EQ(2, engine.Logs().Count("Incorrect app data:", engine::LogLevel::Warning))
        << "Nowhere has no id in the store, Bare has no name or icon";
    EXPECT_TRUE(engine.Logs().Contains("Maybe this application is not published in this store."));
}

TEST_F(AppDataTest, LookUpsThatFindNothingSayWhyAndGiveNothing) {
    EXPECT_TRUE(AppData::GetApps("Stranger", "storeFull", [](const AppBuildData& d) {
                    return d.RelatedApps;
                }).empty());
    EXPECT_TRUE(engine.Logs().Contains(
        "Can not find application:'Stranger' Insert correct shortName for Application."));
    EXPECT_TRUE(AppData::GetApps("Counter", "", [](const AppBuildData& d) {
                    return d.RelatedApps;
                }).empty());
    EXPECT_TRUE(engine.Logs().Contains("Insert correct store name for Application."));
    EXPECT_TRUE(AppData::GetApps("Counter", "unknownStore", [](const AppBuildData& d) {
                    return d.RelatedApps;
                }).empty());
    EXPECT_TRUE(engine.Logs().Contains("Can not find store: unknownStore"));
    EXPECT_FALSE(AppData::GetAppBuildData("Stranger").has_value());
    EXPECT_TRUE(engine.Logs().Contains("Can not find app in AppData."));
    // Twin is a known app, so it is the store that fails here: it has no otherFull entry.
    EXPECT_FALSE(AppData::GetAppBuildData("Twin", "otherFull").has_value());
    EXPECT_TRUE(engine.Logs().Contains("Can not find build otherFull"));
}

TEST_F(AppDataTest, ABrokenCatalogueLeavesNoAppKnown) {
    // The inputs are no text, a JSON array, JSON that stops after a key, and a bare JSON string.
    // SetUp has already read a good catalogue, so the empty lists show that a failed read also
    // discards the earlier data.
    for (const char* broken : {"", "[1, 2]", "{\"apps\": ", "\"text\""}) {
        EXPECT_FALSE(AppData::ReadCatalogue(broken)) << broken;
        EXPECT_TRUE(AppData::AllAppsData().empty()) << broken;
        EXPECT_TRUE(AppData::AllBuilds().empty()) << broken;
    }
    // Entries of the wrong type are passed over, the rest is read.
    ASSERT_TRUE(AppData::ReadCatalogue(
        R"({"buldsRelations": [7, {"full": 3, "free": "f"}], "apps": ["x", {"shortName": "A",
            "default": {"name": "A", "relatedApps": ["B", 4]}, "f": 12}]})"));
    ASSERT_EQ(1u, AppData::AllAppsData().size());
    // The 4 in relatedApps is dropped while "B" stays, and "f": 12 adds no store because it is not
    // an object. The relation whose full name is the number 3 is still kept under its free name.
    EXPECT_EQ(std::vector<std::string>{"B"}, AppData::AllAppsData()[0].DefaultData.RelatedApps);
    EXPECT_TRUE(AppData::AllAppsData()[0].StoreDatas.empty());
    EXPECT_EQ(1u, AppData::AllBuilds().count("f"));
}

TEST(AppDataCatalogueTest, AMissingCatalogueIsLoggedAtEveryLookUp) {
    testkit::TempDir emptyStore;
    engine::EngineConfig config;
    config.assetsDir = emptyStore.Path();
    testkit::TestEngine engine({}, config);
    engine.MakeScene();
    BareApplication::Start("storeFull");
    EXPECT_TRUE(AppData::GetAllApps().empty());
    EXPECT_TRUE(AppData::GetAllApps().empty());
    // Two calls, two errors: a failed read is not remembered, so the next look-up tries and
    // reports again.
    EXPECT_EQ(2,
              engine.Logs().Count("Can not find AppsDataJson:AppsData", engine::LogLevel::Error));
}

}  // namespace
