#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <set>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Image;
class Sprite;

// Something a child can press: tracks the pointers on it and shows the press on its
// target image by swapping to `pressedSprite`, and, optionally, its non-interactable
// state by a tint.
class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Ref<Image> targetImage;                 // empty: the Image on this object
    std::shared_ptr<Sprite> pressedSprite;  // shown while pressed; empty: no swap
    bool tintWhenDisabled = false;
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};  // multiplies the image's colour

    // Its own flag and every CanvasGroup above it allow interaction.
    bool IsInteractable() const;
    // A pointer went down on it and is still over it.
    bool IsPressed() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Image* TargetImage() const;
    // Brings the image up to date with the state. The sprite (colour) is read when the press
    // (tint) begins and put back when it ends, so game code may change it in between.
    void ShowState(bool pressed, bool disabled);

    std::set<int> pointersDown_;
    std::set<int> pointersInside_;
    bool showingPressed_ = false;
    bool showingDisabled_ = false;
    std::shared_ptr<Sprite> spriteBeforePress_;
    std::shared_ptr<Sprite> shownPressedSprite_;
    glm::vec4 colorBeforeTint_{1.0f};
};

}  // namespace engine
