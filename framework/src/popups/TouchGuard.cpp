/*
 * Blocks touches under an owner for a given time by laying a transparent, oversized image over its
 * other children; the guard is created on first use and then kept, switched off, for the next
 * call.
 */
#include "framework/popups/TouchGuard.h"

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace framework {
namespace {
engine::GameObject* FindOrCreate(engine::Transform* owner) {
    if (engine::Transform* found = owner->Find(TouchGuard::ObjectName)) {
        return found->GetGameObject();
    }
    engine::GameObject* guard = engine::GameObject::CreateUI(TouchGuard::ObjectName, owner);
    static_cast<engine::RectTransform*>(guard->GetTransform())->sizeDelta = {100000.0f, 100000.0f};
    // Fully transparent: it takes touches but is never drawn.
    guard->AddComponent<engine::Image>()->color = glm::vec4(0.0f);
    return guard;
}
}  // namespace

engine::Routine TouchGuard::Cover(engine::Transform* owner, float seconds) {
    engine::Ref<engine::GameObject> guard(FindOrCreate(owner));
    guard->SetActive(true);
    guard->GetTransform()->SetAsLastSibling();
    co_await engine::Seconds(seconds);
    // The guard may be destroyed during the wait, so the reference is tested again before use.
    if (guard) guard->SetActive(false);
}

}  // namespace framework
