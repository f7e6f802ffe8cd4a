#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "library/views/BaseViewer.h"

namespace game {

// One activity button of the level selection.
class LoadActivityViewer : public library::BaseViewer {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> Number;
    engine::Ref<engine::Image> SecondNumber;  // two-digit numbers only
    std::shared_ptr<engine::Sprite> BackgroundOpen;
    std::shared_ptr<engine::Sprite> NumberOpen;
    std::shared_ptr<engine::Sprite> SecondNumberOpen;

    // With true, the open look.
    void SetView(bool enable);
};

// A view that, once shown, goes back (closing the pop-up it sits on).
class LoadLevelViewer : public library::BaseViewer {
public:
    void Show() override;
};

}  // namespace game
