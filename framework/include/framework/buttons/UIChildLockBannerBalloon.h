#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RaycastFilter.h"
#include "framework/buttons/UIChildLockBannerBalloonBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace framework {

// The balloon banner with its countdown pictures: a digit and the word for "second" or
// "seconds". It never takes pointer input, so it cannot steal a press from the button below.
class UIChildLockBannerBalloon : public UIChildLockBannerBalloonBase,
                                 public engine::IRaycastFilter {
public:
    engine::Ref<engine::Image> Seconds;
    engine::Ref<engine::Image> Suffix;
    std::shared_ptr<engine::Sprite> SingularSuffix;
    std::shared_ptr<engine::Sprite> PluralSuffix;
    // The digits 1, 2, 3, … in that order.
    std::vector<std::shared_ptr<engine::Sprite>> SecondImages;

    void Init() override;
    void SetSeconds(int seconds) override;
    void SetSuffix(int seconds) override;
    void CreateHideAnimation() override;
    bool IsRaycastLocationValid(const glm::vec2& /*screenPoint*/) const override { return false; }

private:
    std::map<unsigned, std::shared_ptr<engine::Sprite>> secondsList;
};

}  // namespace framework
