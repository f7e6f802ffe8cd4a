#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/widgets/StripItemBase.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody2D;
class SpringJoint2D;
class Transform;
}  // namespace engine

namespace framework {

class Storyboard;

// A horizontal strip of items dragged sideways. The strip follows the finger (slowed down past
// its ends); on release it is flung by the recent drag speed, snapped so that an item lands on
// AutoCorrectingPoint, and eased there. Pulled past an end with no finger down, the strip's
// dynamic body is pulled back by the spring joint of that end, whose object marks the first
// (left) or last (right) item's resting place. Positions are measured from the centre of the
// camera's view, so the strip works the same on the world and on an overlay canvas.
class StripManager : public engine::MonoBehaviour {
public:
    static constexpr size_t QueueCapacity = 50;

    engine::Ref<engine::GameObject> Strip;  // parent of the items, with a Rigidbody2D
    bool AutoCorrectPosition = true;
    bool BorderControl = true;
    // Each on an object of its own beside the strip, holding on to the strip's body.
    engine::Ref<engine::SpringJoint2D> LeftSpring;
    engine::Ref<engine::SpringJoint2D> RightSpring;
    engine::Ref<engine::Transform> AutoCorrectingPoint;
    float ScaleCoeffForDrag = 0.0f;  // must be set: the drag distance is divided by it
    float DragFactorForOnePosition = 100.0f;
    float MinimumOneSwipeDragFactor = 5.0f;
    float MaximumOneSwipeDragFactor = 60.0f;
    float SenseCoefficient = 0.02f;  // fling factor to world distance
    float AnimationTimeInSeconds = 0.4f;
    bool OneItemStep = false;
    glm::vec2 InitScreenSize{1920.0f, 1200.0f};
    bool IsManipulationsEnabled = true;
    bool AutoLayoutRightSpring = false;
    std::vector<engine::Ref<StripItemBase>> Items;
    engine::Ref<engine::Camera> Camera;  // empty: the main camera

    void AddNewItem(StripItemBase* item);
    void RemoveAllItems();
    void SetRightSpringLocalPosition(const glm::vec2& position);
    // Lays the items out edge to edge from the strip's origin and listens to each once.
    void Redraw();
    // Puts the right spring where the last item rests when the first rests on the left spring,
    // but never further right than its own resting place.
    void UpdateRightSpringPostion();
    // No finger on the screen and the mouse button up.
    static bool NoActualTouches();

    float ScreenCoeff() const { return _screenCoeff; }
    float DragCoeff() const { return _dragCoeff; }
    float BorderSlowCoefficient() const { return _borderSlowCoefficient; }
    // The fling factor the recent drags give.
    float CalculateResultDragFactor() const;
    // Flings the strip by a factor and snaps it as configured.
    void MoveStrip(float resultDragFactor);
    // The item standing nearest to the snap point; nullptr without items.
    StripItemBase* FindNearestItem() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void ReadExistingItems();
    void ActivateBorderSpringIfNeed();
    void EnablePhisycsIfNeed();
    void PressEventHandler(StripItemBase* sender, PressEventArgs e);
    void ScrollIfNeed(StripItemBase* sender, DragEventArgs e);
    glm::vec3 OneItemOffset(const glm::vec3& offset) const;
    glm::vec3 CorrectedDistance(const glm::vec3& offset) const;
    bool IsNewPositionAtCorrectSide(float direction, const glm::vec3& newCategPosition) const;
    void AnimateStripToPlace(const glm::vec3& newPlace, std::function<void()> onComplete);
    void StopAnimation();
    void SetKinematic(bool kinematic);
    // Where a spring holds on to the strip's body to pull `item` to its resting place.
    glm::vec2 AnchorOn(const StripItemBase& item) const;
    engine::Transform* StripTransform() const;
    float CentreX() const;
    float SnapX() const;
    std::vector<StripItemBase*> LiveItems() const;

    float _screenCoeff = 1.0f;
    float _dragCoeff = 1.0f;
    engine::Ref<StripItemBase> _startManipulationItem;
    float _worldRightPosition = 0.0f;
    std::optional<glm::vec2> _rightSpringLocalPosition;
    engine::Ref<Storyboard> _animatingStoryboard;
    engine::Ref<engine::Rigidbody2D> _cashedBody;
    std::deque<float> _deltaPositions;
    float _borderSlowCoefficient = 1.0f;
};

}  // namespace framework
