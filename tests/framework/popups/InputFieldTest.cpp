/*
 * Types into input fields through queued text and key events and checks their text, their focus
 * and the changes they report. Fields are built on the shared test canvas and gain focus by a tap.
 * Type and Press run frames themselves, so the effect can be checked right after each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/layout/UiTestCanvas.h"
#include "framework/popups/InputField.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using uitest::UiTestCanvas;

namespace {

class InputFieldTest : public ::testing::Test {
protected:
    framework::InputField* MakeField(const char* name, glm::vec2 centre) {
        GameObject* object = ui.Box(name, centre, {600, 120});
        auto* field = object->AddComponent<framework::InputField>();
        GameObject* shown = GameObject::CreateUI("Text", object->GetTransform());
        field->textComponent = shown->AddComponent<engine::Text>();
        // The label lies inside the box; with raycastTarget off, a tap on it reaches the field.
        field->textComponent->raycastTarget = false;
        return field;
    }
    void Type(const std::string& text) {
        Input::QueueText(text);
        ui.engine.Frames(1);
    }
    // One full keystroke, down and up in separate frames, so repeated calls count as separate
    // presses.
    void Press(KeyCode key) {
        Input::QueueKey(key, true);
        ui.engine.Frames(1);
        Input::QueueKey(key, false);
        ui.engine.Frames(1);
    }

    UiTestCanvas ui;
};

TEST_F(InputFieldTest, ATappedFieldTakesTheTypedTextUntilReturn) {
    framework::InputField* field = MakeField("Name", {960, 540});
    ui.engine.Frames(1);
    Type("ignored");  // not focused yet
    EXPECT_EQ("", field->text);

    std::vector<std::string> changes;
    field->onValueChanged.Subscribe([&](std::string text) { changes.push_back(text); });
    ui.Tap({960, 540});
    EXPECT_TRUE(field->IsFocused());
    Type("Zoë");
    Type(" 2");
    EXPECT_EQ("Zoë 2", field->text);
    // One report per piece of typed text, each carrying the whole text so far.
    EXPECT_EQ((std::vector<std::string>{"Zoë", "Zoë 2"}), changes);
    EXPECT_EQ("Zoë 2", field->textComponent->text);
    // Backspace takes whole characters, two-byte ones included.
    Press(KeyCode::Backspace);
    // Removes the 2, the space and then ë. Taking three single bytes instead would leave half of
    // the two-byte ë after "Zo".
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    EXPECT_EQ("Zo", field->text);
    Press(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    Type("x");
    EXPECT_EQ("Zo", field->text);
}

TEST_F(InputFieldTest, FocusingOneFieldUnfocusesTheOthersAndHidingItEndsTheTyping) {
    framework::InputField* first = MakeField("First", {960, 700});
    framework::InputField* second = MakeField("Second", {960, 300});
    ui.engine.Frames(1);
    // The fields span y 640 to 760 and 240 to 360, so each tap hits just one.
    ui.Tap({960, 700});
    ui.Tap({960, 300});
    EXPECT_FALSE(first->IsFocused());
    EXPECT_TRUE(second->IsFocused());
    Type("b");
    EXPECT_EQ("", first->text);
    EXPECT_EQ("b", second->text);

    // No frame runs in between: the focus must go at the moment of hiding and not return with the
    // field.
    second->GetGameObject()->SetActive(false);
    second->GetGameObject()->SetActive(true);
    EXPECT_FALSE(second->IsFocused());
}

}  // namespace
