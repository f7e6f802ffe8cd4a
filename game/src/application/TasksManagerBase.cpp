/*
 * Gives two task managers their per-game behaviour. One reads its target number from the argument
 * and reports the end of the count to the page; the other keeps its stored number and arranges the
 * counter and buttons.
 */
#include "game/application/TasksManagerBase.h"

#include <string>

#include "engine/core/Format.h"
#include "game/activity/MiniGameController.h"
#include "game/activity/TextCounterViewer.h"

namespace game {
namespace {
// The argument's text form read as a decimal number; anything unreadable is 0.
int NumberOf(const std::any& arg) {
    std::string text;
    if (const int* number = std::any_cast<int>(&arg)) return *number;
    if (const std::string* value = std::any_cast<std::string>(&arg)) text = *value;
    if (const char* const* value = std::any_cast<const char*>(&arg)) text = *value;
    try {
        size_t used = 0;
        // stoi stops at the first character it cannot use, so "12a" gives 12 with used at 2 of 3,
        // and the result is 0. Empty text or a number too large for int throws and ends as 0 too.
        int number = std::stoi(text, &used);
        return used == text.size() ? number : 0;
    } catch (...) {
        return 0;
    }
}
}  // namespace

void MarloGameTasksManager::OnGameFinish() {
    if (auto* page = dynamic_cast<MiniGameController*>(PageBase.Get())) page->OnCounterFinished();
}

int MarloGameTasksManager::GetTargetNumber(const std::any& arg) {
    Number = NumberOf(arg);
    return Number;
}

// The argument is ignored; the target is whatever Number already holds.
int KiteboxTasksManager::GetTargetNumber(const std::any&) { return Number; }

void KiteboxTasksManager::SetPositionForCounter(TextCounterViewer* viewer) {
    if (viewer) viewer->PlaceCounterInRightCorner();
}

void KiteboxTasksManager::SetNavigationButtons(const std::vector<engine::GameObject*>& buttons,
                                               engine::Scene* scene, Position homeButtonPosition) {
    for (engine::GameObject* button : buttons) {
        if (button) button->SetActive(false);
    }
    InitHomeButton(scene, homeButtonPosition);
}

}  // namespace game
