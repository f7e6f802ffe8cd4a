/*
 * Drives buttons with simulated pointer input and checks the clicks they raise, the sprite they
 * show and the tint they apply. The fixture builds 200 by 200 image buttons whose clicks are
 * counted by name. Tests run a frame after building a button and before sending input to it.
 * Sprite and colour are read from the button's Image, so a test sees both what the button changes
 * and what it puts back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerTestScene.h"

using namespace engine;
using pointertest::PointerTestScene;

namespace {

// The 4 by 4 texture has four bytes per pixel, and its content plays no part: tests tell sprites
// apart by name.
std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
    return Sprite::WholeTexture(Texture::FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4), name),
                                name);
}

class ButtonTest : public ::testing::Test {
protected:
    // Declared first, so the scene exists before the sprites below are made and is destroyed after
    // them.
    PointerTestScene scene;
    std::shared_ptr<Sprite> normal = MakeSprite("normal");
    std::shared_ptr<Sprite> pressed = MakeSprite("pressed");
    std::map<std::string, int> clicks;

    // The center is measured within the parent. The name is captured by value because the
    // subscription outlives this call; capturing the fixture itself works since the fixture owns
    // the scene that holds the button.
    Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 center) {
        GameObject* object = scene.Box(name, parent, center, {200, 200});
        object->GetComponent<Image>()->sprite = normal;
        auto* button = object->AddComponent<Button>();
        button->pressedSprite = pressed;
        button->onClick.Subscribe([this, name] { ++clicks[name]; });
        return button;
    }
    Button* MakeButton(const std::string& name, glm::vec2 center) {
        return MakeButton(name, scene.canvas, center);
    }
    static std::string Shown(const Button* button) {
        const auto& sprite = button->GetComponent<Image>()->sprite;
        return sprite ? sprite->Name() : "none";
    }
};

TEST_F(ButtonTest, ClicksOnAFullTapOverIt) {
    MakeButton("play", {500, 500});
    scene.testEngine.Frames(1);

    scene.Tap({500, 500});
    EXPECT_EQ(1, clicks["play"]);
    // Slid off before the release: no click.
    scene.Press({500, 500});
    // The button spans 400 to 600, so x = 900 is off it, while the 520 used further down is on it.
    scene.Move({900, 500});
    scene.Release({900, 500});
    EXPECT_EQ(1, clicks["play"]);
    // Off and back on again: a click.
    scene.Press({500, 500});
    scene.Move({900, 500});
    scene.Move({520, 500});
    scene.Release({520, 500});
    EXPECT_EQ(2, clicks["play"]);
}

TEST_F(ButtonTest, ShowsThePressedSpriteWhilePressedAndOverIt) {
    Button* button = MakeButton("play", {500, 500});
    scene.testEngine.Frames(1);
    EXPECT_EQ("normal", Shown(button));

    scene.Press({500, 500});
    EXPECT_EQ("pressed", Shown(button));
    EXPECT_TRUE(button->IsPressed());
    scene.Move({900, 500});
    // Leaving the button puts the normal sprite back while the pointer is still down. The press
    // itself is kept, so returning shows the pressed sprite again.
    EXPECT_EQ("normal", Shown(button));
    scene.Move({500, 500});
    EXPECT_EQ("pressed", Shown(button));
    scene.Release({500, 500});
    EXPECT_EQ("normal", Shown(button));

    // A sprite the game sets between presses is the one that comes back.
    auto other = MakeSprite("other");
    button->GetComponent<Image>()->sprite = other;
    scene.Press({500, 500});
    EXPECT_EQ("pressed", Shown(button));
    scene.Release({500, 500});
    EXPECT_EQ("other", Shown(button));
}

TEST_F(ButtonTest, TwoFingersPressAndClickTwoButtonsAtOnce) {
    Button* left = MakeButton("left", {300, 500});
    Button* right = MakeButton("right", {800, 500});
    scene.testEngine.Frames(1);

    // Both events are queued before a single frame runs, so the two presses are handled together.
    // Pointer ids 0 and 1 keep them apart.
    Input::QueuePointer({0, PointerEvent::Phase::Began, {300, 500}});
    Input::QueuePointer({1, PointerEvent::Phase::Began, {800, 500}});
    scene.testEngine.Frames(1);
    EXPECT_EQ("pressed", Shown(left));
    EXPECT_EQ("pressed", Shown(right));
    Input::QueuePointer({0, PointerEvent::Phase::Ended, {300, 500}});
    Input::QueuePointer({1, PointerEvent::Phase::Ended, {800, 500}});
    scene.testEngine.Frames(1);
    EXPECT_EQ(1, clicks["left"]);
    EXPECT_EQ(1, clicks["right"]);
    EXPECT_EQ("normal", Shown(left));
    EXPECT_EQ("normal", Shown(right));
}

TEST_F(ButtonTest, DoesNothingWhenItOrAGroupAboveIsNotInteractable) {
    struct Case {
        const char* what;
        bool buttonInteractable;
        bool outerGroupInteractable;
        bool innerGroupIgnoresParents;
        // The expected outcome. It covers the pressed sprite and IsInteractable as well as the
        // click.
        bool clicks;
    };
    const Case cases[] = {
        {"everything interactable", true, true, false, true},
        {"button switched off", false, true, false, false},
        {"group above switched off", true, false, false, false},
        {"a nearer group ignores the switched-off one", true, false, true, true},
    };
    for (const Case& c : cases) {
        // Outer and inner have no image and are there to carry their groups. Outer is centred at
        // (500, 500) and is 400 wide, so (200, 200) inside it is its middle again; the same holds
        // for inner, which puts the button at (500, 500).
        GameObject* outer = scene.Box("outer", scene.canvas, {500, 500}, {400, 400}, false);
        outer->AddComponent<CanvasGroup>()->interactable = c.outerGroupInteractable;
        GameObject* inner = scene.Box("inner", outer, {200, 200}, {400, 400}, false);
        inner->AddComponent<CanvasGroup>()->ignoreParentGroups = c.innerGroupIgnoresParents;
        Button* button = MakeButton("play", inner, {200, 200});
        button->interactable = c.buttonInteractable;
        scene.testEngine.Frames(1);

        // The counts are shared by all cases, so a click from an earlier one must not carry over.
        clicks.clear();
        scene.Press({500, 500});
        EXPECT_EQ(c.clicks ? "pressed" : "normal", Shown(button)) << c.what;
        scene.Release({500, 500});
        EXPECT_EQ(c.clicks ? 1 : 0, clicks["play"]) << c.what;
        EXPECT_EQ(c.clicks, button->IsInteractable()) << c.what;
        // Removes the whole stack at once, because the next case builds its own in the same place.
        GameObject::DestroyImmediate(outer);
    }
}

TEST_F(ButtonTest, TintsWhileNotInteractableWhenAsked) {
    Button* button = MakeButton("play", {500, 500});
    button->tintWhenDisabled = true;
    button->disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    auto* image = button->GetComponent<Image>();
    image->color = {1.0f, 0.8f, 0.6f, 1.0f};
    scene.testEngine.Frames(1);
    EXPECT_EQ(glm::vec4(1.0f, 0.8f, 0.6f, 1.0f), image->color);

    button->interactable = false;
    scene.testEngine.Frames(1);
    // The tint multiplies channel by channel: 0.8 * 0.5 = 0.4, 0.6 * 0.5 = 0.3, and alpha 1 * 0.5
    // = 0.5. Halving a float is exact here, so the colours can be compared without a tolerance.
    EXPECT_EQ(glm::vec4(0.5f, 0.4f, 0.3f, 0.5f), image->color);
    button->interactable = true;
    scene.testEngine.Frames(1);
    // The untinted colour has to survive being disabled, and it comes back once a frame has run.
    EXPECT_EQ(glm::vec4(1.0f, 0.8f, 0.6f, 1.0f), image->color);

    // Without the tint, a disabled button keeps its colour.
    button->tintWhenDisabled = false;
    button->interactable = false;
    scene.testEngine.Frames(1);
    EXPECT_EQ(glm::vec4(1.0f, 0.8f, 0.6f, 1.0f), image->color);
}

TEST_F(ButtonTest, HiddenWhilePressedItLetsGoAndDoesNotClickLater) {
    Button* button = MakeButton("play", {500, 500});
    scene.testEngine.Frames(1);

    scene.Press({500, 500});
    ASSERT_EQ("pressed", Shown(button));
    button->GetGameObject()->SetActive(false);
    // The normal sprite is back as soon as the object is deactivated, with no frame in between.
    EXPECT_EQ("normal", Shown(button));
    scene.testEngine.Frames(1);
    button->GetGameObject()->SetActive(true);
    // This release belongs to the press that was dropped by hiding, so it must not click even
    // though the button is visible again and under the pointer.
    scene.Release({500, 500});
    EXPECT_EQ(0, clicks["play"]);
    EXPECT_EQ("normal", Shown(button));
    // A fresh tap shows that the dropped press left nothing behind that blocks later ones.
    scene.Tap({500, 500});
    EXPECT_EQ(1, clicks["play"]);
}

}  // namespace
