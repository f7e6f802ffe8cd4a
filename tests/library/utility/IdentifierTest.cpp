/*
 * Checks how identifiers are recognised, generated and repaired. A component whose id is missing
 * or malformed when its object becomes active receives a generated one and logs the change, while
 * a valid id is left alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "library/utility/Identifier.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::Identifier;

namespace {

TEST(IdentifierTest, IsGuid) {
    struct Case {
        const char* text;
        bool guid;
    };
    // Either letter case is accepted, and so is other text around the GUID. One digit too few, a
    // letter outside the hex range or missing dashes make it fail.
    for (Case c : {Case{"", false}, Case{"00000000-0000-0000-0000-000000000000", false},
                   Case{"3f2504e0-4f89-11d3-9a0c-0305e82c3301", true},
                   Case{"3F2504E0-4F89-11D3-9A0C-0305E82C3301", true},
                   Case{"id {3f2504e0-4f89-11d3-9a0c-0305e82c3301} here", true},
                   Case{"3f2504e0-4f89-11d3-9a0c-0305e82c330", false},
                   Case{"3f2504e0-4f89-11d3-9a0g-0305e82c3301", false},
                   Case{"3f2504e04f8911d39a0c0305e82c3301", false}, Case{"1234", false}}) {
        EXPECT_EQ(c.guid, Identifier::IsGuid(c.text)) << c.text;
    }
}

TEST(IdentifierTest, GeneratedIdsAreDistinctGuids) {
    std::string first = Identifier::GenerateId(), second = Identifier::GenerateId();
    // 32 hex digits and 4 dashes.
    EXPECT_EQ(36u, first.size());
    EXPECT_TRUE(Identifier::IsGuid(first)) << first;
    EXPECT_NE(first, second);
}

TEST(IdentifierTest, CreationReplacesAMissingOrMalformedId) {
    testkit::TestEngine engine;
    engine.MakeScene();
    const std::string valid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    struct Case {
        std::string configured;
        bool replaced;
        const char* log;
        LogLevel level;
    };
    // A missing id is replaced with an Info message, but a malformed one gives a Warning that
    // quotes the old value.
    for (const Case& c :
         {Case{"", true, "'Item' Identifier changed ID value to '", LogLevel::Info},
          Case{"bad", true, "'Item' Identifier changed ID value 'bad' to '", LogLevel::Warning},
          Case{valid, false, "Identifier changed", LogLevel::Info}}) {
        // Messages of the previous case would otherwise add to this one's count.
        engine.Logs().Clear();
        GameObject* object = GameObject::Create("Item");
        // The object stays inactive until the id is set, so the check sees the configured value
        // and not the initial one.
        object->SetActive(false);
        auto* identifier = object->AddComponent<Identifier>();
        identifier->id = c.configured;
        object->SetActive(true);
        EXPECT_TRUE(identifier->IsIdValid()) << c.configured;
        EXPECT_EQ(c.replaced, identifier->Id() != c.configured) << c.configured;
        EXPECT_EQ(c.replaced ? 1 : 0, engine.Logs().Count(c.log, c.level)) << engine.Logs().Dump();
        if (c.replaced) {
            EXPECT_TRUE(engine.Logs().Contains(identifier->Id()));
        }
    }
}

}  // namespace
