#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace framework {

// A group's header on a more-games page.
class UIMoreGamesHeader : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> Label;

    void SetLable(const std::string& text);
};

}  // namespace framework
