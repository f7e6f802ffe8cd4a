/*
 * Has the loading view's pictures made before it is shown and released after it is hidden, with
 * wanted_ marking a request made since the last Show.
 */
#include "game/loading/LoadingViewer.h"

#include "engine/core/Engine.h"
#include "engine/render/PicturePreparer.h"

namespace game {
namespace {
engine::PicturePreparer* Preparer() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<engine::PicturePreparer>() : nullptr;
}
}  // namespace

void LoadingViewer::PrepareAhead() {
    wanted_ = true;
    CheckObjectToHide();
    if (!objectToHide || objectToHide->ActiveSelf()) return;
    if (auto* preparer = Preparer()) preparer->Prepare(*objectToHide);
}

void LoadingViewer::Show(LevelsLoader* target) {
    wanted_ = false;
    BaseTargetViewer::Show(target);
}

void LoadingViewer::Hide() {
    BaseTargetViewer::Hide();
    // Pictures asked for since that Show are kept for the next one.
    if (wanted_ || !objectToHide) return;
    if (auto* preparer = Preparer()) preparer->ReleaseWhenHidden(*objectToHide);
}

}  // namespace game
