/*
 * Taps and presses buttons on a test canvas and checks the clicks they raise and the pictures they
 * show. A frame runs after a button is added and before the first press, so that it is set up when
 * the pointer arrives. The last test does without the canvas and checks the error for an object
 * that lacks an Image.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/buttons/UIButtonSimple.h"
#include "framework/buttons/UIImageButtonSimple.h"
#include "framework/layout/UiTestCanvas.h"

using engine::GameObject;
using uitest::UiTestCanvas;

namespace {

class ButtonsTest : public ::testing::Test {
protected:
    UiTestCanvas ui;
    const glm::vec2 kAt{500, 500};
};

TEST_F(ButtonsTest, ASimpleButtonRaisesClickWithItselfOnEveryFullTapAndOnOnClick) {
    GameObject* object = ui.Box("Ok", kAt, {200, 120});
    auto* button = object->AddComponent<framework::UIButtonSimple>();
    int clicks = 0, engineClicks = 0;
    button->Click.Subscribe([&](framework::UIButtonSimpleBase* sender) {
        EXPECT_EQ(button, sender);
        ++clicks;
    });
    button->onClick.Subscribe([&] { ++engineClicks; });
    ui.engine.Frames(1);
    ui.Tap(kAt);
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(1, engineClicks);
    // A call from code raises Click just as a tap does.
    button->OnClick();
    EXPECT_EQ(2, clicks);

    // Pressed, then released elsewhere: no click.
    ui.Press(kAt);
    ui.Release({1500, 900});
    EXPECT_EQ(2, clicks);
    // A locked group above it: no click.
    object->AddComponent<engine::CanvasGroup>()->interactable = false;
    ui.Tap(kAt);
    EXPECT_EQ(2, clicks);
}

TEST_F(ButtonsTest, AnImageButtonShowsItsPressedPictureUntilReleasedWhereverThatIs) {
    GameObject* object = ui.Box("Music", kAt, {200, 200});
    auto* button = object->AddComponent<framework::UIImageButtonSimple>();
    button->NormalSprite = engine::Resources::LoadSprite("Graphics/Menu/music");
    button->PressedSprite = engine::Resources::LoadSprite("Graphics/Menu/music_pressed");
    auto* image = object->GetComponent<engine::Image>();
    ui.engine.Frames(1);
    ui.Press(kAt);
    EXPECT_EQ(button->PressedSprite, image->sprite);
    ui.Release({1500, 900});
    EXPECT_EQ(button->NormalSprite, image->sprite);

    ui.Press(kAt);
    // No release reaches the button here, so going inactive has to bring the normal picture back
    // by itself.
    object->SetActive(false);
    EXPECT_EQ(button->NormalSprite, image->sprite) << "switched off while pressed";
    object->SetActive(true);

    // From here each change of picture also resizes the rectangle to that picture's native size,
    // in place of the 200 x 200 the box was made with.
    button->SetSourceSize = true;
    ui.Press(kAt);
    EXPECT_EQ(button->PressedSprite->NativeSize(), image->GetRectTransform()->Size());
    ui.Release(kAt);
    EXPECT_EQ(button->NormalSprite->NativeSize(), image->GetRectTransform()->Size());
}

TEST(ImageButtonErrorTest, AnObjectWithoutAnImageIsLogged) {
    testkit::TestEngine engine;
    engine.MakeScene();
    // A UI object made this way has no Image until one is added, and the button reports that by
    // the end of its first frame.
    GameObject::CreateUI("Bare")->AddComponent<framework::UIImageButtonSimple>();
    engine.Frames(1);
    EXPECT_EQ(1, engine.Logs().Count("needs an Image", engine::LogLevel::Error));
}

}  // namespace
