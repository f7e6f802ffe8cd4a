#pragma once

#include "engine/scene/Prefab.h"

namespace game {

// The more-games page, built in code: on the cream board the hub app's button above a row of
// the related and the other apps, each an icon with its name behind the parental gate, and a
// close button.
class MoreGamesPage {
public:
    static constexpr int SortingOrder = 60;

    static engine::Prefab Template();
    // One app of the row.
    static engine::Prefab ItemTemplate();
};

}  // namespace game
