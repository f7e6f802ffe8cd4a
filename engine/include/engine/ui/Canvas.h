#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Graphic;
class RectTransform;

// The root of a UI tree, drawn over the world as an overlay: its world units are screen pixels.
// It sizes its RectTransform to Screen::Width()/scaleFactor × Screen::Height()/scaleFactor and
// scales it by scaleFactor, so children laid out for a reference size fill any screen.
// A canvas inside another canvas is drawn as part of the outer one.
class Canvas : public Behaviour {
public:
    Canvas();

    int sortingOrder = 0;  // higher draws in front
    float scaleFactor = 1.0f;

    RectTransform* GetRectTransform() const;
    // Whether no other canvas lies above this one.
    bool IsRootCanvas() const;
    // Fits the RectTransform to the current screen; the render pass calls this every frame.
    void FitToScreen();

    // Every enabled, active Graphic under this canvas in draw order
    // (back to front: depth-first, sibling order).
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // All active root canvases, back to front (by sortingOrder, then creation order).
    static std::vector<Canvas*> AllInDrawOrder();
    // Sorts canvases back to front, in place.
    static void SortForDrawing(std::vector<Canvas*>& canvases);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    uint64_t creationIndex_;
};

}  // namespace engine
