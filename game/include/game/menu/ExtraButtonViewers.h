#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/CustomUIGrid.h"
#include "library/views/BaseViewer.h"

namespace game {

// The more-games button: gone when the build shows no external links.
class MoreGamesViewer : public engine::MonoBehaviour {
public:
    engine::Ref<CustomUIGrid> UIGridContainer;
    void OnMoreGamesClicked();

protected:
    void Start() override;
};

// The next-step button: gone when the build shows no external links.
class NextStepViewer : public engine::MonoBehaviour {
public:
    engine::Ref<CustomUIGrid> UIGridContainer;

protected:
    void Start() override;
};

// The rating button: opens the store's rating page of this app.
class RateUsViewer : public library::BaseViewer {
public:
    engine::Ref<CustomUIGrid> UIGridContainer;
    void Show() override;
};

}  // namespace game
