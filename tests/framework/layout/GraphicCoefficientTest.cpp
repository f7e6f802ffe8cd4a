/*
 * Checks how the graphic scale factor is read from a rules file and what replaces it when the read
 * fails. The first test goes through GraphicCoefficient with an engine that has assets, so path
 * handling and logging are covered together. The second hands JSON text straight to
 * ScaleCoefficientParser and needs just a log capture. In both, a failed read gives a factor of 1.
 */
#include <gtest/gtest.h>

#include "framework/layout/GraphicCoefficient.h"
#include "framework/layout/ScaleCoefficientParser.h"
#include "framework/resources/LoaderTestApp.h"
#include "testkit/LogCapture.h"
#include "testkit/TestEngine.h"

using framework::GraphicCoefficient;
using framework::ScaleCoefficientParser;

namespace {

TEST(GraphicCoefficientTest, ReadsTheFactorFromTheStoreOrFallsBackToOne) {
    testkit::TestEngine engine{{}, loadertest::ConfigWithAssets()};
    EXPECT_FLOAT_EQ(1.5f, GraphicCoefficient::GetCoefficient());
    EXPECT_FLOAT_EQ(1.5f,
                    GraphicCoefficient::GetCoefficient("Assets\\Resources\\ScalingRules.json"));

    // There is no Resources folder in this path, which counts as an error in the path itself. The
    // Broken file further down has a usable path but unusable content, and that is just a warning.
    EXPECT_FLOAT_EQ(1.0f, GraphicCoefficient::GetCoefficient("./Assets/ScalingRules.json"));
    EXPECT_EQ(1, engine.Logs().Count("GraphicCoefficient.GetCoefficient:Insert correct path for "
                                     "jsonPath.",
                                     engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(1.0f, GraphicCoefficient::GetCoefficient("./Assets/Resources/Missing.json"));
    EXPECT_FLOAT_EQ(
        1.0f, GraphicCoefficient::GetCoefficient("./Assets/Resources/Broken/ScalingRules.json"));
    EXPECT_EQ(1, engine.Logs().Count("Scaling rules 'Broken/ScalingRules': not a JSON object; "
                                     "the scale factor is 1",
                                     engine::LogLevel::Warning));
}

TEST(ScaleCoefficientParserTest, TheFactorIsTextWithADecimalComma) {
    struct Case {
        const char* json;
        float expected;
        bool logged;
    };
    testkit::LogCapture logs;
    // In text the comma is the decimal mark and the dot a group mark, so "1.000,5" is 1000.5 and
    // "+0,5e1" is 0.5 times 10. A real JSON number keeps its dot, as 1.25 shows. Zero, negative
    // and overflowing values fall back to 1 like words do, and the last case lacks its closing
    // brace.
    for (Case c :
         {Case{R"({"scaleCoeff": "1,5"})", 1.5f, false},
          Case{R"({"scaleCoeff": " 0,75 "})", 0.75f, false},
          Case{R"({"scaleCoeff": "1.000,5"})", 1000.5f, false},
          Case{R"({"scaleCoeff": "2"})", 2.0f, false},
          Case{R"({"scaleCoeff": "+0,5e1"})", 5.0f, false},
          Case{R"({"scaleCoeff": 1.25})", 1.25f, false},
          Case{R"({"scaleCoeff": "one"})", 1.0f, true},
          Case{R"({"scaleCoeff": "1,5,5"})", 1.0f, true},
          Case{R"({"scaleCoeff": "-2"})", 1.0f, true}, Case{R"({"scaleCoeff": "0"})", 1.0f, true},
          Case{R"({"scaleCoeff": "1e999"})", 1.0f, true}, Case{R"({"scaleCoeff": ""})", 1.0f, true},
          Case{R"({"scaleCoeff": null})", 1.0f, true}, Case{R"({"scale": "2"})", 1.0f, true},
          Case{R"(["scaleCoeff", "2"])", 1.0f, true}, Case{R"({"scaleCoeff": "2")", 1.0f, true}}) {
        SCOPED_TRACE(c.json);
        // The capture outlives the loop, so warnings of earlier cases would otherwise be counted
        // again.
        logs.Clear();
        EXPECT_FLOAT_EQ(c.expected, ScaleCoefficientParser::Parse(c.json, "rules"));
        EXPECT_EQ(c.logged ? 1 : 0,
                  logs.Count("Scaling rules 'rules': ", engine::LogLevel::Warning));
    }
}

}  // namespace
