/*
 * Feeds comma-separated lists to PromotionNames and checks that an entry holding a slash or a
 * space is dropped alone, while its plain neighbours stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/application/TestConfiguration.h"

using game::TestConfiguration;

namespace {

TEST(TestConfigurationTest, OnlyPlainPromotionNamesAreTaken) {
    struct Case {
        const char* list;
        std::vector<std::string> names;
    };
    // In the last list both the slashed entry and the empty one go, leaving Paint2.
    for (const Case& c : {Case{"ShapeGarden", {"ShapeGarden"}},
                          Case{"ShapeGarden,PaintPond", {"ShapeGarden", "PaintPond"}}, Case{"", {}},
                          Case{"../Graphics/Menu/rate_stars", {}}, Case{"A B,C", {"C"}},
                          Case{"Star/Puzzle,,Paint2", {"Paint2"}}}) {
        EXPECT_EQ(c.names, TestConfiguration::PromotionNames(c.list)) << c.list;
    }
}

}  // namespace
