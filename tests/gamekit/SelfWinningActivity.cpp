/*
 * Wraps the placeholder activity's BuildScene in a scene builder that carries its own number.
 */
#include "gamekit/SelfWinningActivity.h"

#include "game/activity/PlaceholderActivity.h"

namespace testkit {

engine::SceneBuilder SelfWinningActivity(int number) {
    return [number](engine::Scene&) { game::PlaceholderActivity::BuildScene(number); };
}

}  // namespace testkit
