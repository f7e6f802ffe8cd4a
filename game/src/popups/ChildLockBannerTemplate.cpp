#include "game/popups/ChildLockBannerTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/buttons/UIChildLockBannerBalloon.h"
#include "game/application/LocalizedPictures.h"
#include "game/application/SceneKit.h"

namespace game {
namespace {

// The balloon picture is 1400 x 260; the banner is drawn at half that and scaled to the screen.
constexpr float kHalf = 0.5f;
const glm::vec2 kSize = glm::vec2(1400.0f, 260.0f) * kHalf;
// The tip of the balloon's tail (146, 6 in the picture, y down): the point that touches the button.
const glm::vec2 kTailTip{146.0f / 1400.0f, 1.0f - 6.0f / 260.0f};
// The plain part for the words: x 270..1360, y 56..236 in the picture.
const glm::vec2 kWordsCentre =
    glm::vec2((270.0f + 1360.0f) / 2.0f, 260.0f - (56.0f + 236.0f) / 2.0f) * kHalf;
const glm::vec2 kWordsSize = glm::vec2(1090.0f, 180.0f) * kHalf;

engine::Image* Picture(const std::string& name, engine::Transform* parent, const glm::vec2& at,
                       const glm::vec2& size) {
    engine::Image* image = SceneKit::CreateImage(name, parent, {.position = at, .size = size});
    image->raycastTarget = false;
    return image;
}

engine::GameObject* BuildBalloon() {
    engine::GameObject* root = engine::GameObject::CreateUI("ChildLockBanner");
    auto* rect = static_cast<engine::RectTransform*>(root->GetTransform());
    rect->sizeDelta = kSize;
    rect->pivot = kTailTip;
    root->AddComponent<engine::CanvasGroup>();
    auto* balloon = root->AddComponent<framework::UIChildLockBannerBalloon>();

    engine::Image* background = Picture("Background", rect, {0, 0}, {0, 0});
    background->sprite = engine::Resources::LoadSprite("Graphics/Menu/child_lock_banner");
    background->GetRectTransform()->Stretch();
    balloon->Background = background->GetTransform();

    // Placed from the balloon's lower-left corner, turned about its own centre.
    engine::RectTransform* words = SceneKit::CreateRect(
        "Text", rect, {.anchor = Anchor::BottomLeft, .position = kWordsCentre, .size = kWordsSize});
    words->pivot = Anchor::Centre;
    balloon->Text = words;

    Picture("Title", words, {0, 22}, {300, 40})->sprite = LocalizedPictures::Load("parental_gate");
    engine::Image* disc = Picture("Countdown", words, {-80, -22}, {44, 44});
    disc->sprite = engine::Resources::LoadSprite("Graphics/Menu/countdown_circle");
    // The digit and the word take their pictures' natural sizes; the scales fit them in.
    engine::Image* digit = Picture("Seconds", disc->GetTransform(), {0, 0}, {120, 160});
    digit->GetTransform()->SetLocalScale({0.17f, 0.17f, 1.0f});
    balloon->Seconds = digit;
    engine::Image* suffix = Picture("Suffix", words, {-50, -22}, {307, 84});
    suffix->GetRectTransform()->pivot = {0.0f, 0.5f};
    suffix->GetTransform()->SetLocalScale({0.38f, 0.38f, 1.0f});
    balloon->Suffix = suffix;
    balloon->SingularSuffix = LocalizedPictures::Load("second");
    balloon->PluralSuffix = LocalizedPictures::Load("seconds");
    for (int digitValue = 1; digitValue <= framework::UIChildLockBannerBalloonBase::CountdownFrom;
         ++digitValue) {
        balloon->SecondImages.push_back(
            engine::Resources::LoadSprite("Graphics/Common/Digits/" + std::to_string(digitValue)));
    }
    return root;
}

}  // namespace

engine::Prefab ChildLockBannerTemplate::Balloon() { return {"ChildLockBanner", BuildBalloon}; }

}  // namespace game
