/*
 * Builds a fixed demonstration scene: sprites in the world, seen by an orthographic camera, and a
 * canvas with captions, a clipped strip of numbered tiles and two partly filled images. Build
 * makes the world part first, then the canvas, whose helpers create an object, place it and set
 * its component. Positions are given in pixels of a 1920×1080 screen with the origin at the lower
 * left. World converts them for the sprites, so sprites and canvas captions can share the same
 * coordinates.
 */
#include "engine/ui/ShowcaseScene.h"

#include <cmath>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace showcase {
namespace {
// Sets both the number of tiles and the hue step between them, so changing it recolours the tiles
// after the first.
constexpr int kTileCount = 14;

// Screen pixels to world units for the camera below (100 pixels a unit, origin at the centre).
glm::vec3 World(const glm::vec2& screen) {
    // The screen centre (960, 540) becomes the origin, and (1060, 540) becomes (1, 0). The scale
    // of 100 has to agree with the camera's orthographicSize.
    return {(screen.x - 960) / 100, (screen.y - 540) / 100, 0};
}

// Takes x, y, width and height, with x and y locating the lower-left corner relative to the
// parent's lower-left corner. The object must already have a RectTransform, as CreateUI objects do
// here.
RectTransform* Place(GameObject* object, const glm::vec4& rect) {
    auto* transform = object->GetComponent<RectTransform>();
    transform->anchorMin = transform->anchorMax = {0, 0};
    transform->pivot = {0, 0};
    transform->anchoredPosition = {rect.x, rect.y};
    transform->sizeDelta = {rect.z, rect.w};
    return transform;
}

Image* Box(const char* name, Transform* parent, const glm::vec4& rect, const glm::vec4& colour) {
    GameObject* object = GameObject::CreateUI(name, parent);
    Place(object, rect);
    auto* image = object->AddComponent<Image>();
    image->color = colour;
    return image;
}

Text* Label(const char* name, Transform* parent, const glm::vec4& rect, const std::string& words,
            int size, const glm::vec4& colour, TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject* object = GameObject::CreateUI(name, parent);
    Place(object, rect);
    auto* text = object->AddComponent<Text>();
    text->text = words;
    text->fontSize = size;
    text->color = colour;
    text->alignment = alignment;
    return text;
}

// Uses Create, not CreateUI, because these sprites live in the world and not on the canvas. The
// position is given in screen pixels and converted here.
SpriteRenderer* Exhibit(const char* name, const char* picture, const glm::vec2& at,
                        const glm::vec3& euler, float scale) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(World(at));
    object->GetTransform()->SetLocalEulerAngles(euler);
    object->GetTransform()->SetLocalScale({scale, scale, 1});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Resources::LoadSprite(picture);
    return renderer;
}

void BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height in units: 2 × 5.4 × 100 = 1080 pixels, which makes World's
    // conversion line up with the screen.
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = kSky;

    const float s = Layout::kRocketScale;
    Exhibit("SVG rocket", "Showcase/rocket", Layout::kSvgRocket, {0, 0, 0}, s);
    Exhibit("PNG ball", "Showcase/ball", Layout::kPngBall, {0, 0, 0}, s);
    Exhibit("Rotated rocket", "Showcase/rocket", Layout::kRotatedRocket,
            {0, 0, Layout::kRotatedDegrees}, s);
    // Half a turn about the y axis shows the picture from behind, which swaps left and right.
    Exhibit("Mirrored rocket", "Showcase/rocket", Layout::kMirroredRocket, {0, 180, 0}, s);
}

void BuildStrip(Transform* canvas) {
    const glm::vec4 view = Layout::kViewport;
    const float f = Layout::kFrameWidth;
    // Grown by the frame width on every side, hence twice that in each size. It is created before
    // the viewport, so it lies behind it and only the border shows.
    Box("Strip frame", canvas, {view.x - f, view.y - f, view.z + 2 * f, view.w + 2 * f}, kNavy);
    GameObject* viewport = GameObject::CreateUI("Strip viewport", canvas);
    Place(viewport, view);
    // Clips the background and the content, which are both placed in the viewport's own
    // coordinates.
    viewport->AddComponent<RectMask2D>();
    Box("Strip background", viewport->GetTransform(), {0, 0, view.z, view.w}, kStripBackground);

    GameObject* content = GameObject::CreateUI("Strip content", viewport->GetTransform());
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 10, 10, 10};
    row->spacing = 20;
    row->childAlignment = TextAnchor::MiddleLeft;
    for (int i = 0; i < kTileCount; ++i) {
        Image* tile = Box("Tile", content->GetTransform(), {0, 0, 180, 180}, TileColour(i));
        Label("Number", tile->GetTransform(), {0, 0, 180, 180}, std::to_string(i + 1), 96,
              {1, 1, 1, 1});
    }
    // The strip is wider than its window and scrolled a little, so both ends are cut.
    Place(content, {Layout::kContentOffset, 0, 0, view.w});
    // Place has just set the width to 0; the real one is known only now that the tiles exist. It
    // adds up to 14 × 180 for the tiles, 13 × 20 for the gaps and 20 for the padding: 2800.
    content->GetComponent<RectTransform>()->sizeDelta.x = row->PreferredSize().x;
}

void BuildFills(Transform* canvas) {
    const glm::vec4 bar = Layout::kBar;
    Box("Bar", canvas, bar, kBarGrey);
    // Same rectangle as the grey bar and created after it, so the grey shows wherever the fill
    // stops.
    Image* fill = Box("Bar fill", canvas, bar, kBarFill);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.5f;
    Label("Bar label", canvas, {bar.x, bar.y - 50, bar.z, 44}, "fillAmount 0.5", 36, kNavy);

    Image* radial = Box("Radial ball", canvas, Layout::kRadial, {1, 1, 1, 1});
    radial->sprite = Resources::LoadSprite("Showcase/ball");
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = Image::RadialTop;
    // 0.6 of a full turn is 216 degrees, starting from the top. The white colour above leaves the
    // picture's own colours unchanged.
    radial->fillAmount = 0.6f;
}

void BuildCanvas() {
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->GetTransform();
    Label("Title", canvas, Layout::kTitle, "Count Along", 110, kNavy);
    Label("Subtitle", canvas, Layout::kSubtitle, "Считаем вместе", 72, kNavy);
    Label("Other scripts", canvas, {1400, 1000, 500, 60}, "นับ ๑๒๓ · 一二三", 40, kNavy,
          TextAnchor::UpperRight);
    const char* captions[] = {"SVG", "PNG", "rotated", "mirrored"};
    const glm::vec2 places[] = {Layout::kSvgRocket, Layout::kPngBall, Layout::kRotatedRocket,
                                Layout::kMirroredRocket};
    // Captions and places are matched by index, so both arrays need the same order and as many
    // entries as this loop counts. Each caption is 300 wide and starts 150 to the left, which
    // centres it on its exhibit.
    for (int i = 0; i < 4; ++i) {
        Label("Caption", canvas, {places[i].x - 150, 520, 300, 50}, captions[i], 40, kNavy);
    }
    BuildStrip(canvas);
    BuildFills(canvas);
}
}  // namespace

// Works for indices from 0. Index 0 gives the red (0.85, 0.25, 0.25), and index 7, half way round,
// its opposite (0.25, 0.85, 0.85).
glm::vec4 TileColour(int index) {
    // Around the colour wheel, bright but not glaring.
    float hue = static_cast<float>(index) / kTileCount * 6.0f;
    // The offset shifts the same curve for red, green and blue. For index 0, red has k = 5, where
    // 4 - k is negative and is raised to 0, giving 0.85; green has k = 3, where the minimum is 1,
    // giving 0.25. Each channel therefore stays between 0.25 and 0.85.
    auto channel = [&](float offset) {
        float k = std::fmod(offset + hue, 6.0f);
        return 0.85f - 0.6f * std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    };
    return {channel(5), channel(3), channel(1), 1};
}

// Clears nothing beforehand, so a second call would add another camera and another canvas.
void Build() {
    BuildWorld();
    BuildCanvas();
}

}  // namespace showcase
