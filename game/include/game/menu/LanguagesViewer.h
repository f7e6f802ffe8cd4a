#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

// The flag of the current numbers language.
class LanguagesViewer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> LanguageImage;
    std::vector<std::shared_ptr<engine::Sprite>> LanguageImageList;  // by flag index

    void UpdateImage();

protected:
    void Start() override { UpdateImage(); }
};

}  // namespace game
