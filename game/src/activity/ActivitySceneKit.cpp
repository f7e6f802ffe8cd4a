/*
 * Builds the frame that activity scenes share. Begin makes the canvas with its page, level number
 * and background, and returns a scene whose content rectangle the caller fills with the activity.
 * Finish then adds the music control, win sound, counter plate, home button and win window, so it
 * has to run after the activity's controllers are in place. The ActivityScene carries the root and
 * page from one call to the other.
 */
#include "game/activity/ActivitySceneKit.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/CounterViewer.h"
#include "game/activity/IInteractableController.h"
#include "game/activity/MiniGameController.h"
#include "game/activity/WinWindow.h"
#include "game/application/GameScenes.h"
#include "game/application/SceneKit.h"
#include "game/loading/LevelInitializer.h"
#include "game/popups/PopUpBoardLayout.h"
#include "game/sound/VolumeChanger.h"
#include "library/effects/SoundEffect.h"
#include "library/views/ViewersController.h"

namespace game {
namespace {
const std::string kCommon = "Graphics/Common/";
const glm::vec2 kCornerMargin{40, 30};
const glm::vec2 kCounterPlateSize{300, 220};
const glm::vec2 kHomeButtonSize{180, 180};

// The win window passes between the counter plate and the home button, or goes under them.
PopUpBoardLayout WinWindowBoard() {
    PopUpBoardLayout layout;
    // The room a corner takes is its margin plus the width of what stands there: 40 + 300 = 340 on
    // the left, 40 + 180 = 220 on the right.
    layout.LeftCornerRoom = kCornerMargin.x + kCounterPlateSize.x;
    layout.RightCornerRoom = kCornerMargin.x + kHomeButtonSize.x;
    // The taller corner decides: 30 + max(220, 180) = 250. The ceiling is measured up from the
    // screen's middle, hence half the design height less these 250 and the clearance.
    const float cornerHeight = kCornerMargin.y + std::max(kCounterPlateSize.y, kHomeButtonSize.y);
    layout.Ceiling = SceneKit::DesignHeight / 2 - cornerHeight - PopUpBoardLayout::Clearance;
    return layout;
}

void AddCounterPlate(engine::Transform* parent) {
    engine::Image* plate = SceneKit::CreateImage("CounterPlate", parent,
                                                 {.picture = kCommon + "counter_plate",
                                                  .anchor = Anchor::TopLeft,
                                                  .position = {kCornerMargin.x, -kCornerMargin.y},
                                                  .size = kCounterPlateSize});
    auto* digits = SceneKit::CreateRect("Digits", plate->GetTransform(), {.size = {260, 180}});
    auto* layout = digits->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = -24;  // the digit pictures have room at their sides
    auto* counter = plate->GetGameObject()->AddComponent<CounterViewer>();
    // Pushed in order from 0 to 9, because CounterViewer uses the digit itself as the index into
    // this list.
    for (int digit = 0; digit <= 9; ++digit) {
        counter->numbers.push_back(
            engine::Resources::LoadSprite(kCommon + "Digits/" + std::to_string(digit)));
    }
    // Units is created before Dozens and so comes first in the row. CounterViewer relies on this
    // order: for a two-digit count it puts the tens into unitsImage.
    counter->unitsImage = SceneKit::CreateImage("Units", digits, {.size = {120, 160}});
    counter->dozensImage = SceneKit::CreateImage("Dozens", digits, {.size = {120, 160}});
}

void AddHomeButton(ActivityScene& scene) {
    engine::Button* home = SceneKit::CreateButton(
        "HomeButton", scene.root->GetTransform(),
        {.picture = kCommon + "home_button",
         .anchor = Anchor::TopRight,
         .position = -kCornerMargin,
         .size = kHomeButtonSize},
        [] {
            // The controller is asked for at each click rather than captured, and without one the
            // click does nothing.
            if (auto* navigation = framework::EntryPointBase::NavigationController())
                navigation->GoBack();
        });
    scene.page->HomeButton = home->GetGameObject();
}

void AddWinWindow(engine::Transform* parent) {
    auto* windowRect = SceneKit::CreateRect("WinWindow", parent, {.size = {1920, 1080}});
    engine::GameObject* windowObject = windowRect->GetGameObject();
    auto* window = windowObject->AddComponent<WinWindow>();
    // The veil is made before the panel so that it lies behind it.
    SceneKit::CreateVeil(windowRect);
    engine::Image* panel = SceneKit::CreateImage(
        "WinPanel", windowRect, {.picture = kCommon + "win_window", .size = {1100, 700}});
    WinWindowBoard().Place(panel->GetRectTransform(), 1.0f, 0.0f);
    SceneKit::CreateImage("WinStar", panel->GetTransform(),
                          {.picture = kCommon + "star", .position = {0, 80}, .size = {240, 240}});
    engine::Ref<WinWindow> ref(window);
    // A pointer to a member function lets one loop and one lambda serve all three buttons. With a
    // width of 220 and centres 330 apart, the gaps between them are 110, and the outer edges at
    // 440 stay inside the panel's half width of 550.
    struct WinButton {
        const char* name;
        const char* picture;
        float x;
        void (WinWindow::*handler)();
    };
    for (WinButton button :
         {WinButton{"PreviousButton", "button_previous", -330, &WinWindow::OnPreviousButtonClicked},
          WinButton{"RestartButton", "button_restart", 0, &WinWindow::OnRestartButtonClicked},
          WinButton{"NextButton", "button_next", 330, &WinWindow::OnNextButtonClicked}}) {
        auto handler = button.handler;
        SceneKit::CreateButton(
            button.name, panel->GetTransform(),
            {.picture = kCommon + button.picture, .position = {button.x, -190}, .size = {220, 220}},
            [ref, handler] {
                // The lambda holds a Ref, not a bare pointer, and checks it at each click, as the
                // button's handler may outlive the window.
                if (WinWindow* w = ref.Get()) (w->*handler)();
            });
    }
}
}  // namespace

ActivityScene ActivitySceneKit::Begin(int number, const std::string& background) {
    ActivityScene scene;
    scene.root = SceneKit::CreateCanvas("Activity " + std::to_string(number));
    scene.page = scene.root->AddComponent<MiniGameController>();
    scene.page->PageBaseLink = PageLinkOf(std::to_string(number));
    scene.root->AddComponent<LevelInitializer>()->counter = number;
    scene.root->AddComponent<library::ViewersController>();
    if (!background.empty()) {
        // Wider than 16:9 so that wide phones see scenery, not bars.
        SceneKit::CreateImage("Background", scene.root->GetTransform(),
                              {.picture = background, .size = {2560, 1080}});
    }
    // Created after the background so that the activity's objects are drawn over it.
    scene.content = SceneKit::CreateRect("Content", scene.root->GetTransform(),
                                         {.size = {SceneKit::DesignWidth, SceneKit::DesignHeight}});
    return scene;
}

void ActivitySceneKit::Finish(ActivityScene& scene) {
    // The music is quiet while the child plays and comes back at the win.
    for (auto* controller : scene.root->GetComponentsInChildren<IInteractableController>(true)) {
        auto* component = dynamic_cast<engine::Component*>(controller);
        // The interface is not itself a component, hence the cast. A controller that already has a
        // VolumeChanger keeps it, along with any InGameMusicVolume set on it.
        if (component && !component->GetComponent<VolumeChanger>()) {
            component->GetGameObject()->AddComponent<VolumeChanger>();
        }
    }
    auto* win = scene.root->AddComponent<library::SoundEffect>();
    win->clip = engine::AudioClip::Load("Sounds/Effects/win");
    scene.page->WinEffect = win;
    AddCounterPlate(scene.root->GetTransform());
    AddHomeButton(scene);
    // Added last, so that the window and its veil come above the activity, the counter plate and
    // the home button.
    AddWinWindow(scene.root->GetTransform());
}

}  // namespace game
