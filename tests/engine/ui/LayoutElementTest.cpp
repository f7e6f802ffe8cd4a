#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using pointertest::PointerTestScene;

namespace {

RectTransform* RectOf(GameObject* object) {
    return static_cast<RectTransform*>(object->GetTransform());
}

TEST(LayoutElementTest, AVerticalGroupGivesAChildItsPreferredHeightWhereSet) {
    PointerTestScene scene;
    GameObject* list = scene.Box("list", scene.canvas, {500, 500}, {400, 1000}, false);
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    GameObject* plain = scene.Box("plain", list, {0, 0}, {300, 50}, false);
    GameObject* tall = scene.Box("tall", list, {0, 0}, {300, 50}, false);
    auto* element = tall->AddComponent<LayoutElement>();
    element->preferredHeight = 200;
    GameObject* below = scene.Box("below", list, {0, 0}, {300, 50}, false);

    layout->ApplyLayout();
    EXPECT_FLOAT_EQ(50, RectOf(plain)->Size().y);
    EXPECT_FLOAT_EQ(200, RectOf(tall)->Size().y);
    EXPECT_FLOAT_EQ(300, RectOf(tall)->Size().x);  // no preferred width: its own
    EXPECT_FLOAT_EQ(300, layout->PreferredSize().y);
    // The child below starts under the tall one: 50 + 200 from the top.
    EXPECT_FLOAT_EQ(1000 - 250, RectOf(below)->WorldCorners()[1].y);

    // Switched off, the element no longer counts: the child's own height does.
    element->SetEnabled(false);
    RectOf(tall)->sizeDelta.y = 80;
    EXPECT_FLOAT_EQ(180, layout->PreferredSize().y);
}

}  // namespace
