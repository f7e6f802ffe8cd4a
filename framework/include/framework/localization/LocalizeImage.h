#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace framework {

// Shows, in the image on its object, the picture of the interface language named like the
// object: "Graphics/LocalizedTextures/<code>/<object name>" through the global resource loader.
// It loads before the first frame and again on every frame in which the device language has
// changed. A missing picture leaves the image without one, hidden (logged).
class LocalizeImage : public engine::MonoBehaviour {
public:
    static constexpr const char* LocalizedTexturesFolder = "Graphics/LocalizedTextures/";

    // Give the image the picture's size, divided by the graphics scale factor.
    bool SetNativeSize = true;

    // The picture's path for an interface code and an object name.
    static std::string PicturePath(const std::string& languageCode, const std::string& imageName);

    void ChangeLocalization();
    // Loads and shows the picture of the current interface language.
    void ChangeAtlas();
    // Sizes the image to its picture when SetNativeSize is on.
    void UpdateImage();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Sprite> LoadPicture(const std::string& path) const;
    void Show(const std::shared_ptr<engine::Sprite>& picture, const std::string& path);

    std::optional<std::string> _currentLanguage;  // the system language last loaded for
    engine::Ref<engine::Image> _cashedImage;
    engine::Ref<engine::RectTransform> _cashedRectTransform;
    float _scaleCoef = 1.0f;
    // Set while this component keeps the image switched off for want of a picture.
    bool hiddenForMissingPicture_ = false;
};

}  // namespace framework
