/*
 * Lays items side by side on a strip that the user can drag and fling, with springs that pull it
 * back at either end. Redraw places the items and subscribes to their events. During a drag
 * ScrollIfNeed moves the strip and gathers the deltas; on release PressEventHandler leaves the
 * strip to an enabled border spring or has MoveStrip turn the deltas into an animated move. A
 * press makes the body kinematic, and a spring taking over makes it dynamic.
 */
#include "framework/widgets/StripManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "framework/easing/QuarticEase.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace framework {
namespace {
// Offsets smaller than this count as no swipe at all.
constexpr float kNoOffset = 0.000001f;

float Sign(float value) { return value < 0.0f ? -1.0f : (value > 0.0f ? 1.0f : 0.0f); }

float WorldX(const StripItemBase& item) { return item.GetTransform()->Position().x; }
}  // namespace

void StripManager::AddNewItem(StripItemBase* item) {
    if (item) Items.emplace_back(item);
}

void StripManager::RemoveAllItems() {
    library::SceneObjectExtendetMethods::RemoveAllChild(Strip.Get());
    Items.clear();
}

// Sets the furthest right that UpdateRightSpringPostion may put the spring. A position given
// before Awake is kept, as Awake reads the spring's own place only when none is set.
void StripManager::SetRightSpringLocalPosition(const glm::vec2& position) {
    _rightSpringLocalPosition = position;
}

bool StripManager::NoActualTouches() { return !engine::Input::AnyPointerDown(); }

void StripManager::Awake() {
    if (engine::GameObject* strip = Strip.Get())
        _cashedBody = strip->GetComponent<engine::Rigidbody2D>();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (height > 0.0f && InitScreenSize.x > 0.0f && InitScreenSize.y > 0.0f) {
        // Compares the screen with the one the layout was planned for: 1920 by 1080 against 1024
        // by 768 gives 1.778 / 1.333, about 1.33, and a _dragCoeff of 1.875. A zero size skips
        // this and avoids a division by zero.
        _screenCoeff = (width / height) / (InitScreenSize.x / InitScreenSize.y);
        _dragCoeff = width / InitScreenSize.x;
    }
    engine::Camera* camera = Camera.Get() ? Camera.Get() : engine::Camera::Main();
    // Half the visible width in world units: an orthographic size of 5 at 1920 by 1080 gives about
    // 8.89.
    if (camera && height > 0.0f) _worldRightPosition = camera->orthographicSize * width / height;
    if (!_rightSpringLocalPosition) {
        if (engine::SpringJoint2D* right = RightSpring.Get())
            _rightSpringLocalPosition = glm::vec2(right->GetTransform()->LocalPosition());
    }
    if (ScaleCoeffForDrag == 0.0f) {
        engine::Log::Error("StripManager on '{0}': ScaleCoeffForDrag must be set and not 0",
                           GetGameObject()->Name());
    }
    ReadExistingItems();
}

void StripManager::ReadExistingItems() {
    engine::GameObject* strip = Strip.Get();
    if (!strip) return;
    for (StripItemBase* item : strip->GetComponentsInChildren<StripItemBase>(true)) {
        Items.emplace_back(item);
    }
}

void StripManager::Redraw() {
    engine::Transform* strip = StripTransform();
    std::vector<StripItemBase*> items = LiveItems();
    float x = 0.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        StripItemBase* item = items[i];
        // Centres lie half of both widths apart, so neighbours touch: widths of 100, 200 and 100
        // give x of 0, 150 and 300.
        if (i > 0) x += items[i - 1]->Width() * 0.5f + item->Width() * 0.5f;
        engine::Transform* transform = item->GetTransform();
        if (strip) transform->SetParent(strip, false);
        transform->SetLocalScale(glm::vec3(1.0f));
        transform->SetLocalPosition({x, 0.0f, 0.0f});
        // Unsubscribing first leaves one subscription per item however often Redraw runs; with
        // two, a drag would move the strip twice as far.
        item->DragEvent.Unsubscribe(this, &StripManager::ScrollIfNeed);
        item->DragEvent.Subscribe(this, &StripManager::ScrollIfNeed);
        item->PressEvent.Unsubscribe(this, &StripManager::PressEventHandler);
        item->PressEvent.Subscribe(this, &StripManager::PressEventHandler);
    }
    if (AutoLayoutRightSpring && !items.empty()) UpdateRightSpringPostion();
}

void StripManager::UpdateRightSpringPostion() {
    std::vector<StripItemBase*> items = LiveItems();
    engine::SpringJoint2D* left = LeftSpring.Get();
    engine::SpringJoint2D* right = RightSpring.Get();
    if (items.empty() || !left || !right) return;
    float widths = 0.0f;
    for (const StripItemBase* item : items) widths += item->Width();
    // The last item's centre when the first one rests on the left spring. Widths of 100, 200 and
    // 100 with the left spring at -50 give 400 - 50 - 100 = 250.
    float x = widths + left->GetTransform()->LocalPosition().x -
              (items.back()->Width() + items.front()->Width()) * 0.5f;
    // A long strip keeps the spring at the stored position; only a short one draws it in to the
    // left.
    if (_rightSpringLocalPosition) x = std::min(x, _rightSpringLocalPosition->x);
    engine::Transform* strip = StripTransform();
    float y = strip ? strip->LocalPosition().y : 0.0f;
    right->GetTransform()->SetLocalPosition({x, y, 0.0f});
}

void StripManager::FixedUpdate() {
    if (LiveItems().empty()) return;
    // Reset on each physics step, so that the slowing set by the border check lasts only while the
    // strip is past its end.
    _borderSlowCoefficient = 1.0f;
    if (BorderControl) ActivateBorderSpringIfNeed();
}

void StripManager::OnDisable() { StopAnimation(); }

// A first item to the right of the left spring means the strip was pulled past its start, and a
// last item to the left of the right spring means past its end. Either one brings in its spring
// only when no pointer is down, and the start is tested first.
void StripManager::ActivateBorderSpringIfNeed() {
    std::vector<StripItemBase*> items = LiveItems();
    engine::SpringJoint2D* left = LeftSpring.Get();
    engine::SpringJoint2D* right = RightSpring.Get();
    if (items.empty() || !left || !right) return;
    const StripItemBase& first = *items.front();
    const StripItemBase& last = *items.back();
    engine::SpringJoint2D* active = nullptr;
    const StripItemBase* anchored = nullptr;
    if (WorldX(first) > left->GetTransform()->Position().x && NoActualTouches()) {
        active = left;
        anchored = &first;
    } else {
        left->SetEnabled(false);
        if (WorldX(last) < right->GetTransform()->Position().x && NoActualTouches()) {
            active = right;
            anchored = &last;
        }
    }
    if (!active) {
        right->SetEnabled(false);
        const float reach = _worldRightPosition;
        if (reach <= 0.0f) return;
        const float firstX = WorldX(first) - CentreX();
        const float lastX = WorldX(last) - CentreX();
        // Dragging gets heavier as an end item moves past the centre: with a reach of 8 and the
        // first item 2 to the right, the factor is 6 / 8 = 0.75, and it reaches 0 at the screen's
        // edge.
        if (firstX > 0.0f) _borderSlowCoefficient = std::abs(firstX - reach) / reach;
        if (lastX < 0.0f) _borderSlowCoefficient = std::abs(lastX + reach) / reach;
        return;
    }
    // The anchor is the item's offset from the strip, so the spring pulls on that item and not on
    // the strip's origin. It is set before the spring is enabled.
    active->connectedAnchor = AnchorOn(*anchored);
    active->SetEnabled(true);
    EnablePhisycsIfNeed();
}

void StripManager::EnablePhisycsIfNeed() {
    if (!NoActualTouches()) return;
    // Forces do not move a kinematic body, so it has to be dynamic for the spring to work. The
    // animation is stopped because it would write positions against the spring.
    SetKinematic(false);
    StopAnimation();
}

void StripManager::PressEventHandler(StripItemBase*, PressEventArgs e) {
    if (!IsManipulationsEnabled) return;
    if (e.IsDown) {
        SetKinematic(true);
        _deltaPositions.clear();
        StopAnimation();
        // Remembers where the drag began, so that OneItemOffset can step from this item to its
        // neighbour.
        _startManipulationItem = FindNearestItem();
        return;
    }
    // The springs are brought up to date here instead of at the next physics step, since the test
    // below relies on their state: an enabled spring moves the strip and no fling is started.
    if (BorderControl) ActivateBorderSpringIfNeed();
    const engine::SpringJoint2D* left = LeftSpring.Get();
    const engine::SpringJoint2D* right = RightSpring.Get();
    if ((left && left->IsEnabled()) || (right && right->IsEnabled())) return;
    MoveStrip(CalculateResultDragFactor());
    // Cleared only after MoveStrip, which reads it through OneItemOffset.
    _startManipulationItem = nullptr;
}

void StripManager::ScrollIfNeed(StripItemBase*, DragEventArgs e) {
    if (!IsManipulationsEnabled) return;
    const float delta = e.DeltaPosition.x;
    // A change of direction drops the older deltas, so the fling follows the last movement: 5, 6
    // and then -2 leaves just -2. A delta of 0 has a sign of its own and also clears the queue.
    if (!_deltaPositions.empty() && Sign(_deltaPositions.front()) != Sign(delta))
        _deltaPositions.clear();
    _deltaPositions.push_back(delta);
    if (_deltaPositions.size() > QueueCapacity) _deltaPositions.pop_front();
    engine::Transform* strip = StripTransform();
    if (!strip || ScaleCoeffForDrag == 0.0f) return;
    glm::vec3 position = strip->LocalPosition();
    // A delta of 10 with a slowing of 0.5 and a ScaleCoeffForDrag of 100 moves the strip by 0.05.
    position.x += delta * _borderSlowCoefficient / ScaleCoeffForDrag;
    strip->SetLocalPosition(position);
}

// Without a snap point each distance is 0, so the first live item wins; with no live items the
// result is null.
StripItemBase* StripManager::FindNearestItem() const {
    engine::Transform* point = AutoCorrectingPoint.Get();
    StripItemBase* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (StripItemBase* item : LiveItems()) {
        float distance =
            point ? glm::distance(item->GetTransform()->Position(), point->Position()) : 0.0f;
        if (!nearest || distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

float StripManager::CalculateResultDragFactor() const {
    float average = 0.0f;
    if (!_deltaPositions.empty()) {
        average = std::accumulate(_deltaPositions.begin(), _deltaPositions.end(), 0.0f) /
                  static_cast<float>(_deltaPositions.size());
    }
    const float speed = std::abs(average);
    // Speeds between the limits become one fixed step. With limits of 2 and 20 and a _dragCoeff of
    // 1, an average of -8 gives minus DragFactorForOnePosition, 30 stays 30, and 1 becomes 0 in
    // the return below.
    if (MinimumOneSwipeDragFactor < speed && speed < MaximumOneSwipeDragFactor * _dragCoeff)
        average = Sign(average) * DragFactorForOnePosition;
    return _screenCoeff * (speed < MinimumOneSwipeDragFactor ? 0.0f : average);
}

void StripManager::MoveStrip(float resultDragFactor) {
    engine::Transform* strip = StripTransform();
    if (!strip) return;
    const glm::vec3 offset(SenseCoefficient * resultDragFactor, 0.0f, 0.0f);
    glm::vec3 place = strip->Position() + offset;
    // One-item stepping comes before auto correction, and it uses only the direction of the
    // offset, not its length.
    if (OneItemStep) {
        place = OneItemOffset(offset);
    } else if (AutoCorrectPosition) {
        place += CorrectedDistance(offset);
    }
    AnimateStripToPlace(place, [this] { SetKinematic(true); });
}

// The strip's place that brings the chosen item onto the snap point.
glm::vec3 StripManager::OneItemOffset(const glm::vec3& offset) const {
    glm::vec3 place = StripTransform()->Position();
    auto bringToPoint = [&](const StripItemBase* item) {
        // Shifts the strip by the gap between item and snap point: an item at 3 with the point at
        // 0 moves it by -3. A null item leaves the strip where it is.
        if (item) place.x += SnapX() - WorldX(*item);
        return place;
    };
    const StripItemBase* start = _startManipulationItem.Get();
    if (!start) return bringToPoint(FindNearestItem());
    if (std::abs(offset.x) < kNoOffset) return bringToPoint(start);
    const StripItemBase* chosen = nullptr;
    float chosenDistance = std::numeric_limits<float>::max();
    for (const StripItemBase* item : LiveItems()) {
        if (item == start) continue;
        const float d = WorldX(*start) - WorldX(*item);
        // A strip moving left brings in the item to the right of the start: start at 0 and item at
        // 4 give d = -4. The closest item on that side is chosen.
        const bool inDirection = offset.x < 0.0f ? d < 0.0f : d > 0.0f;
        if (inDirection && std::abs(d) < chosenDistance) {
            chosen = item;
            chosenDistance = std::abs(d);
        }
    }
    // At the end of the strip there is no neighbour that way, so it settles on the item nearest
    // the snap point.
    return bringToPoint(chosen ? chosen : FindNearestItem());
}

// Finds the item that would land closest to the snap point after the offset, and returns the extra
// shift that puts it there. With an offset of -5 and the point at 0, an item at 3 would land at
// -2, so the correction is +2 and the strip moves by -3 in all. If no item qualifies, the shift is
// zero.
glm::vec3 StripManager::CorrectedDistance(const glm::vec3& offset) const {
    const engine::Transform* point = AutoCorrectingPoint.Get();
    if (!point) return glm::vec3(0.0f);
    const glm::vec3 target = point->Position();
    float best = std::numeric_limits<float>::max();
    bool accepted = false;
    for (const StripItemBase* item : LiveItems()) {
        const glm::vec3 p = item->GetTransform()->Position() + offset;
        if (glm::distance(p, target) >= std::abs(best)) continue;
        // After a swipe only items that land beyond the point in the swipe's direction count;
        // without one, both sides do.
        if (std::abs(offset.x) > kNoOffset && !IsNewPositionAtCorrectSide(offset.x, p)) continue;
        best = p.x - target.x;
        accepted = true;
    }
    return accepted ? glm::vec3(-best, 0.0f, 0.0f) : glm::vec3(0.0f);
}

bool StripManager::IsNewPositionAtCorrectSide(float direction,
                                              const glm::vec3& newCategPosition) const {
    const float pointX = SnapX();
    return direction <= 0.0f ? newCategPosition.x < pointX : newCategPosition.x > pointX;
}

void StripManager::AnimateStripToPlace(const glm::vec3& newPlace,
                                       std::function<void()> onComplete) {
    engine::Transform* strip = StripTransform();
    if (!strip) return;
    StopAnimation();
    engine::Transform* parent = strip->Parent();
    auto animation = std::make_shared<Vector3Animation>();
    animation->From = strip->LocalPosition();
    // The ticks write local positions, so the world target is first converted into the parent's
    // space.
    animation->To = parent ? parent->InverseTransformPoint(newPlace) : newPlace;
    animation->Duration = std::chrono::duration<double>(AnimationTimeInSeconds);
    auto ease = std::make_shared<QuarticEase>();
    ease->SetEasingMode(EasingMode::EaseOut);
    animation->SetEasingFunction(ease);
    animation->Tick.Subscribe([target = engine::Ref<engine::Transform>(strip)](glm::vec3 value) {
        if (target) target->SetLocalPosition(value);
    });
    // A storyboard removes itself when it completes, so each fling may need a new one.
    Storyboard* storyboard = _animatingStoryboard.Get();
    if (!storyboard) {
        storyboard = GetGameObject()->AddComponent<Storyboard>();
        // Kept when stopped, so a move that interrupts another can use the same storyboard again.
        storyboard->IsDestroyOnStop = false;
        _animatingStoryboard = storyboard;
    }
    storyboard->Children = {animation};
    // A reused storyboard still holds the previous move's handler, which would otherwise run again
    // when this one completes.
    storyboard->Completed.Clear();
    storyboard->Completed.Subscribe([done = std::move(onComplete)](Storyboard*) {
        if (done) done();
    });
    storyboard->Begin();
}

void StripManager::StopAnimation() {
    if (Storyboard* storyboard = _animatingStoryboard.Get()) {
        storyboard->Stop();
        storyboard->Children.clear();
    }
}

void StripManager::SetKinematic(bool kinematic) {
    if (engine::Rigidbody2D* body = _cashedBody.Get()) {
        body->SetBodyType(kinematic ? engine::RigidbodyType2D::Kinematic
                                    : engine::RigidbodyType2D::Dynamic);
    }
}

glm::vec2 StripManager::AnchorOn(const StripItemBase& item) const {
    engine::Transform* strip = StripTransform();
    glm::vec3 itemPosition = item.GetTransform()->Position();
    return strip ? glm::vec2(itemPosition - strip->Position()) : glm::vec2(itemPosition);
}

engine::Transform* StripManager::StripTransform() const {
    engine::GameObject* strip = Strip.Get();
    return strip ? strip->GetTransform() : nullptr;
}

float StripManager::CentreX() const {
    engine::Camera* camera = Camera.Get() ? Camera.Get() : engine::Camera::Main();
    return camera ? camera->GetTransform()->Position().x : 0.0f;
}

// Without a snap point the camera's x takes its place, so items settle in the middle of the view.
float StripManager::SnapX() const {
    const engine::Transform* point = AutoCorrectingPoint.Get();
    return point ? point->Position().x : CentreX();
}

// Keeps the order of Items, so front and back are the two ends of the strip. The list is built
// anew on each call and its raw pointers are meant for use at once, not for keeping.
std::vector<StripItemBase*> StripManager::LiveItems() const {
    std::vector<StripItemBase*> live;
    for (const auto& ref : Items) {
        if (StripItemBase* item = ref.Get()) live.push_back(item);
    }
    return live;
}

}  // namespace framework
