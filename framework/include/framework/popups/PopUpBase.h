#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace framework {

class Storyboard;

// The base of every pop-up. Its animation object flies in from above when the pop-up is
// created and out downwards when it is closed, 0.6 s each; the show progress (0 to 1 while
// opening, 1 to 0 while closing) goes to EnableDisableAnimationTick, where each family fades its
// veil in step. A pop-up without an animation object opens and closes at once.
class PopUpBase : public engine::MonoBehaviour {
public:
    static constexpr float AnimationSeconds = 0.6f;
    // A pop-up that appears without a fly-in ignores touches this long, so the second tap of
    // a double tap that opened it does not land on what lies under the finger.
    static constexpr float TouchGuardSeconds = 0.5f;
    // Pop-ups animate their opening and closing.
    static bool AnimateOpenClose;

    // The veil's opacity when the pop-up is fully shown.
    float MaxAlphaForGrayBackground = 0.5f;
    // Raised when the pop-up is destroyed.
    engine::Event<> ClosedEvent;
    engine::Event<float> EnableDisableAnimationTick;

    // The transform that flies in and out; none means no animation.
    virtual engine::Transform* ObjectForOpenCloseAnimation() const { return nullptr; }
    // Closes the pop-up; `onComplete` runs once it is closed: at the end of the fly-out, at
    // once without an animation, or when the pop-up is switched off before either. Pages pass a
    // step that destroys the pop-up.
    virtual void Close(std::function<void()> onComplete);
    // Stops the pop-up from taking pointer input (during the fly-out).
    virtual void DisableTouches() {}

    void AnimateOpen(engine::Transform* objectToMove);
    void AnimateClose(engine::Transform* objectToMove, std::function<void()> onComplete);
    // Whether a Close is running.
    bool IsClosing() const { return static_cast<bool>(_onPopupDestroy); }

protected:
    virtual void OnClosedEvent();
    // Families subscribe their OnTick to EnableDisableAnimationTick first, then call this.
    void Awake() override;
    virtual engine::Routine AnimateOpenRoutine();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The distance that takes the animation object just outside the visible area.
    float FlightHeight() const;
    Storyboard* Fly(engine::Transform* objectToMove, float from, float to, bool closing);
    void RunCloseCompletion();
    // Shows the animation object again if the fly-in still keeps it hidden, calling that
    // fly-in off.
    void RevealHiddenObject();

    std::function<void()> _onPopupDestroy;
    engine::Ref<Storyboard> _openStoryboard;
    engine::Ref<engine::GameObject> _hiddenForOpening;
};

}  // namespace framework
