#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Texture;

// A UTF-8 string drawn inside its RectTransform, wrapped to the rectangle's width. Each character
// comes from the first font that has it, so Latin, Cyrillic, Thai and CJK mix in one string.
// The drawn picture is kept until the text, its size, wrapping or alignment changes (a colour
// change only re-tints it), and is rendered at the on-screen size so it stays sharp.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 32;  // in the rectangle's units (pixels on a canvas of scale 1)
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;

    void Draw(Renderer& renderer, float alpha) override;

    // The size of the laid-out text in the rectangle's units, as last drawn (0 before).
    glm::vec2 RenderedSize() const { return renderedSize_; }
    // How many times the picture was rendered (to check it is kept).
    int RenderCount() const { return renderCount_; }

private:
    struct Key {
        int pixelSize = 0;
        int wrapWidth = 0;
        float alignX = 0.0f;
        float lineSpacing = 1.0f;
        bool operator==(const Key&) const = default;
    };
    void Refresh(Renderer& renderer, float scale, float rectWidth);

    std::shared_ptr<Texture> picture_;
    Key key_;
    std::string renderedText_;
    float pictureScale_ = 0.0f;  // screen pixels per rectangle unit the picture was made for
    glm::vec2 renderedSize_{0.0f};
    int renderCount_ = 0;
};

}  // namespace engine
