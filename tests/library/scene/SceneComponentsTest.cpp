/*
 * Runs small scene helpers and components against a headless engine: sound playing, GUI setters,
 * cached component look-ups, turning towards a camera and relaying 2D overlaps. Each test builds
 * its own objects in the scene the fixture makes, then reads the result from the components, the
 * audio record or the log. What a component does over time shows only after engine.Frames has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/scene/ColliderTrigger2D.h"
#include "library/scene/EngineTools.h"
#include "library/scene/GUIHelper.h"
#include "library/scene/LookAtCamera.h"
#include "library/scene/OptimizedBehaviour.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::EngineTools;
using library::GUIHelper;

namespace {

// The scene is made in the constructor, before a test body creates its first object.
class SceneComponentsTest : public ::testing::Test {
protected:
    SceneComponentsTest() { engine.MakeScene(); }
    // Counts the Play records of one clip in the audio system's record. Nothing here resets that
    // record, so the numbers expected in a test are running totals.
    int Plays(const std::string& clip) const {
        int plays = 0;
        for (const AudioRecord& record : AudioSystem::Current()->Record()) {
            if (record.event == AudioEvent::Play && record.clip == clip) ++plays;
        }
        return plays;
    }
    testkit::TestEngine engine;
};

TEST_F(SceneComponentsTest, PlaySoundNeedsAClipALoudEnoughVolumeAndAListener) {
    auto clip = AudioClip::Load("Sounds/Default/en_1");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ(nullptr, EngineTools::PlaySound(clip)) << "no listener and no camera to add one to";

    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>();
    AudioSource* source = EngineTools::PlaySound(clip, 0.5f);
    ASSERT_NE(nullptr, source);
    EXPECT_EQ(cameraObject, source->GetGameObject()) << "a listener was added to the camera";
    EXPECT_NE(nullptr, cameraObject->GetComponent<AudioListener>());
    // Still one: the call made before there was a camera left no Play record.
    EXPECT_EQ(1, Plays(clip->Name()));

    EXPECT_EQ(nullptr, EngineTools::PlaySound(nullptr));
    // This volume multiplies the one given to each later PlaySound call. With 0.5 set, 0.02 gives
    // 0.01 and is refused, while 0.03 gives 0.015 and plays, so the limit lies between those two
    // products.
    EngineTools::SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(0.5f, EngineTools::SoundVolume());
    EXPECT_EQ(nullptr, EngineTools::PlaySound(clip, 0.02f)) << "0.5 × 0.02 is too quiet";
    EXPECT_NE(nullptr, EngineTools::PlaySound(clip, 0.03f));
    // The plays at 0.5 and 0.03; the null clip and the quiet call added none.
    EXPECT_EQ(2, Plays(clip->Name()));

    // The cached listener is replaced once it is switched off.
    cameraObject->GetComponent<AudioListener>()->SetEnabled(false);
    // This object has no camera, so finding the source on it shows that the sound follows the
    // enabled listener and not the camera.
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    AudioSource* moved = EngineTools::PlaySound(clip);
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(ears, moved->GetGameObject());
}

TEST_F(SceneComponentsTest, GuiSettersSkipMissingElements) {
    GameObject* label = GameObject::CreateUI("Label");
    Text* text = label->AddComponent<Text>();
    // A number, a bool and a string each become text; the bool is written with a capital, "True".
    GUIHelper::SetText(text, 42);
    EXPECT_EQ("42", text->text);
    GUIHelper::SetText(text, true);
    EXPECT_EQ("True", text->text);
    GUIHelper::SetText(text, "seven");
    EXPECT_EQ("seven", text->text);
    // Like the other calls on null in this test, it has no check after it: it passes by returning
    // without a crash.
    GUIHelper::SetText(static_cast<Text*>(nullptr), 1);

    Image* image = GameObject::CreateUI("Picture")->AddComponent<Image>();
    GUIHelper::SetImageColor(image, {1, 0, 0, 0.5f});
    EXPECT_EQ(glm::vec4(1, 0, 0, 0.5f), image->color);
    GUIHelper::SetImageSprite(image, nullptr);
    EXPECT_EQ(nullptr, image->sprite);
    GUIHelper::SetImageColor(nullptr, {0, 0, 0, 0});
    GUIHelper::SetImageSprite(nullptr, nullptr);

    GameObject* buttonObject = GameObject::CreateUI("Button");
    buttonObject->AddComponent<Image>();
    Button* button = buttonObject->AddComponent<Button>();
    GUIHelper::SetButtonInteractable(button, false);
    EXPECT_FALSE(button->interactable);
    GUIHelper::SetButtonInteractable(nullptr, true);

    // A slider set as a drag would set it: inside its limits, its change raised.
    GameObject* sliderObject = GameObject::CreateUI("Slider");
    sliderObject->AddComponent<Image>();
    Slider* slider = sliderObject->AddComponent<Slider>();
    // The limits are set before the handler subscribes, so the list holds only what SetSlider
    // raises. 4 arrives as it is and 40 is brought down to 10.
    slider->SetLimits(0, 10);
    std::vector<float> changes;
    slider->onValueChanged.Subscribe([&](float value) { changes.push_back(value); });
    GUIHelper::SetSlider(slider, 4);
    GUIHelper::SetSlider(slider, 40);
    EXPECT_EQ((std::vector<float>{4, 10}), changes);
    GUIHelper::SetSlider(nullptr, 1);
}

// Adds nothing to its base, so what the test sees is the base's own caching.
class Cached : public library::OptimizedBehaviour {};

TEST_F(SceneComponentsTest, OptimizedBehaviourLooksAgainOnlyWhenTheCacheIsEmpty) {
    GameObject* object = GameObject::Create("Cached");
    Cached* cached = object->AddComponent<Cached>();
    EXPECT_EQ(object->GetTransform(), cached->CachedTransform());
    // A failed look-up isn't remembered: the collider added next is found by the same call.
    EXPECT_EQ(nullptr, cached->CachedCollider2D());
    auto* first = object->AddComponent<BoxCollider2D>();
    EXPECT_EQ(first, cached->CachedCollider2D());
    // Destroying the collider empties the cache, so the next call searches again and finds the
    // second one.
    GameObject::DestroyImmediate(first);
    auto* second = object->AddComponent<BoxCollider2D>();
    EXPECT_EQ(second, cached->CachedCollider2D());
    // The 3D collider has a look-up of its own and doesn't disturb the 2D one.
    auto* box = object->AddComponent<BoxCollider>();
    EXPECT_EQ(box, cached->CachedCollider());

    auto* own = object->AddComponent<SpriteRenderer>();
    GameObject* child = GameObject::Create("child", object->GetTransform());
    auto* below = child->AddComponent<SpriteRenderer>();
    EXPECT_EQ(own, cached->CachedRenderer());
    // The list takes in the object's own renderer as well as the child's. The size is asserted
    // first because the next line indexes entry 1.
    ASSERT_EQ(2u, cached->CachedRenderers().size());
    EXPECT_EQ(below, cached->CachedRenderers()[1].Get());
    // An added renderer doesn't empty the list, unlike a destroyed collider, so the size stays 2
    // although three renderers now exist.
    GameObject::Create("late", object->GetTransform())->AddComponent<SpriteRenderer>();
    EXPECT_EQ(2u, cached->CachedRenderers().size()) << "the list is read once";
}

TEST_F(SceneComponentsTest, LookAtCameraTurnsTowardsTheMainCameraOrTheOneGiven) {
    GameObject* mainObject = GameObject::Create("Main");
    mainObject->GetTransform()->SetPosition({0, 0, -100});
    mainObject->SetTag("MainCamera");
    mainObject->AddComponent<Camera>();
    GameObject* sideObject = GameObject::Create("Side");
    sideObject->GetTransform()->SetPosition({100, 0, 0});
    Camera* side = sideObject->AddComponent<Camera>();

    GameObject* watcher = GameObject::Create("Watcher");
    watcher->AddComponent<library::LookAtCamera>();
    GameObject* turned = GameObject::Create("Turned");
    // Kept inactive until targetCamera is set, so the component first becomes active with its
    // target in place.
    turned->SetActive(false);
    turned->AddComponent<library::LookAtCamera>()->targetCamera = side;
    turned->SetActive(true);
    engine.Frames(2);

    // Compares each coordinate within 0.0001, since directions taken from a rotation carry
    // rounding errors. Both watchers stand at the origin, so a camera at (0, 0, -100) gives the
    // direction (0, 0, -1), and one at (100, 0, 0) gives (1, 0, 0).
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); };
    EXPECT_TRUE(near({0, 0, -1}, watcher->GetTransform()->Forward()));
    EXPECT_TRUE(near({1, 0, 0}, turned->GetTransform()->Forward()));
    EXPECT_TRUE(near({0, 1, 0}, turned->GetTransform()->Up()));

    GameObject* alone = GameObject::Create("Alone");
    auto* look = alone->AddComponent<library::LookAtCamera>();
    // Cleared after the component was added and before a frame runs. The object stands at the
    // origin like the first watcher, so a fall-back to the main camera would have turned it; the
    // identity rotation shows that a null target leaves it alone.
    look->targetCamera = nullptr;
    engine.Frames(1);
    EXPECT_EQ(glm::quat(1, 0, 0, 0), alone->GetTransform()->Rotation());
}

TEST_F(SceneComponentsTest, ColliderTrigger2DRelaysOverlapsWithTheOtherObject) {
    GameObject* sensor = GameObject::Create("Sensor");
    auto* collider = sensor->AddComponent<BoxCollider2D>();
    auto* trigger = sensor->AddComponent<library::ColliderTrigger2D>();
    // Adding the relay has switched the collider beside it to a trigger.
    EXPECT_TRUE(collider->isTrigger);
    std::vector<std::string> seen;
    trigger->TriggerEnter.Subscribe(
        [&](GameObject* other) { seen.push_back("enter " + other->Name()); });
    trigger->TriggerExit.Subscribe(
        [&](GameObject* other) { seen.push_back("exit " + other->Name()); });

    GameObject* egg = GameObject::Create("Egg");
    egg->GetTransform()->SetPosition({500, 0, 0});
    egg->AddComponent<BoxCollider2D>();
    egg->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);  // moved by code only
    // The egg starts far off, so these frames must raise nothing. Each move is followed by frames
    // as well, since overlaps are noticed while the engine runs, not when the position is set.
    engine.Frames(3);
    EXPECT_TRUE(seen.empty());
    egg->GetTransform()->SetPosition({20, 0, 0});
    engine.Frames(3);
    egg->GetTransform()->SetPosition({500, 0, 0});
    engine.Frames(3);
    EXPECT_EQ((std::vector<std::string>{"enter Egg", "exit Egg"}), seen);

    // Without a 2D collider on the object, adding the relay logs one warning that names the
    // object.
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<library::ColliderTrigger2D>();
    EXPECT_EQ(1, engine.Logs().Count("'Bare' has invalid 'collider2D' value", LogLevel::Warning));
}

}  // namespace
