#pragma once

#include "engine/core/Ref.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
}

namespace game {

class StoneController;

// Shows a socket's gem once it is set, and counts the socket. The gem's picture is there from
// the start, only see-through while the socket is empty.
class StoneViewer : public library::OptimizedBehaviour {
public:
    void OnStoneChanged(int id);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> stoneImage;
    engine::Ref<StoneController> _stoneController;
};

}  // namespace game
