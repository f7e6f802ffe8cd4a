#pragma once

#include "game/loading/LevelsLoader.h"
#include "library/views/BaseTargetViewer.h"

namespace game {

// The loading view: shown while the activity loader loads a scene. Its pictures (a background
// as large as the screen among them) are held only while a page switch may come soon: they are
// made ahead when asked for while it is hidden, and let go of when it hides onto a page that
// did not ask for them while it was shown.
class LoadingViewer : public library::BaseTargetViewer<LevelsLoader> {
public:
    // A switch may come soon: hidden, its pictures are made ahead on worker threads; shown,
    // they are kept when it hides.
    void PrepareAhead();
    using BaseTargetViewer::Show;
    void Show(LevelsLoader* target) override;
    void Hide() override;

private:
    bool wanted_ = false;
};

}  // namespace game
