/*
 * Flies one melon along arcs and takes it through breaking and coming back. Move and Broke each
 * stop the running routine before starting their own, so a flight and a recovery never overlap.
 * The ready flag stays true through flight, bounce and completion; Broke clears it, and
 * GetReadyAfterSeconds sets it again before raising ReadyToUse.
 */
#include "WaterMelonController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void WaterMelonController::Start() {
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    RememberStartPosition();
    ready_ = true;
}

void WaterMelonController::RememberStartPosition() {
    startPosition = CachedTransform()->Position();
}

void WaterMelonController::Complete() {
    flying_ = false;
    GetGameObject()->SetActive(false);
    completed_.Raise();
}

void WaterMelonController::Prepare() {
    GetGameObject()->SetActive(true);
    CachedTransform()->SetPosition(startPosition);
}

// Call only while Ready() is true: on a broken melon, stopping the routines would also cancel its
// recovery, and it would stay out of play.
void WaterMelonController::Move(const glm::vec3& point) {
    GetGameObject()->SetActive(true);
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    StopAllRoutines();
    flying_ = true;
    StartRoutine(MoveAlong(CachedTransform()->Position(), point));
}

engine::Routine WaterMelonController::MoveAlong(glm::vec3 startPosition, glm::vec3 finishPosition) {
    // The arc's rise is in canvas units; positions are in the world's.
    engine::Transform* canvasSpace = CachedTransform()->Parent();
    // With a parent scaled to 0.5, a jumpHeight of 100 becomes a rise of 50 in the world.
    const float height = jumpHeight * (canvasSpace ? canvasSpace->LossyScale().y : 1.0f);
    float t = 0.0f;
    while (t < ArcEnd) {
        engine::Transform* transform = CachedTransform();
        transform->SetPosition(GetPositionByParabola(startPosition, finishPosition, height, t));
        const float spin = -SpinDegreesPerSecond * engine::Time::DeltaTime();
        transform->SetLocalEulerAngles(transform->LocalEulerAngles() + glm::vec3(0, 0, spin));
        // At a speed of 0.5, t gains 0.5 a second, so the end point is reached after 2 seconds and
        // the loop runs just past it to ArcEnd.
        t += engine::Time::DeltaTime() * speed;
        co_await engine::NextFrame();
    }
    flying_ = false;
}

void WaterMelonController::Broke() {
    flying_ = false;
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    StopAllRoutines();
    CachedTransform()->SetLocalEulerAngles(glm::vec3(0.0f));
    if (brokenParent) CachedTransform()->SetParent(brokenParent.Get());
    Broken.Raise();
    ready_ = false;
    StartRoutine(GetReadyAfterSeconds(SecondsBroken));
}

engine::Routine WaterMelonController::GetReadyAfterSeconds(double seconds) {
    co_await engine::Seconds(seconds);
    // The parent and the flag are restored before the event, because a handler may launch the
    // melon at once.
    if (parent) CachedTransform()->SetParent(parent.Get());
    ready_ = true;
    ReadyToUse.Raise(this);
}

glm::vec3 WaterMelonController::GetPositionByParabola(const glm::vec3& start, const glm::vec3& end,
                                                      float height, float t) {
    // From y 100 to y -300 with a height of 100, t = 0.5 gives -100 on the line plus sin(pi/2) *
    // 100, so y is 0. At both ends the sine is about 0 and the arc meets the line.
    glm::vec3 point = start + t * (end - start);
    point.y += std::sin(t * 3.1415927f) * height;
    return point;
}

}  // namespace game
