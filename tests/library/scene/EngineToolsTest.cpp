/*
 * Exercises the helpers that copy prefabs into the scene, switch branches on and off, parse scene
 * numbers and destroy objects. PlacedProbe supplies a copy with a deliberately unusual transform,
 * and its Probe records what it saw on waking, so a test can tell whether parenting and resetting
 * came before Awake. ExpectResetUnder holds the shared rule for a copy placed under a parent.
 * Destruction tests look twice: right after the call, when the child has left its parent, and
 * after a frame, when the object is gone. The root provider is shared between tests and is cleared
 * by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "library/scene/EngineTools.h"
#include "library/scene/SceneObjectExtendetMethods.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::EngineTools;
using library::SceneObjectExtendetMethods;

namespace {

// Notes what its object looked like when it awoke.
class Probe : public MonoBehaviour {
public:
    int awakes = 0;
    std::string parentAtAwake;
    // Starts at -1 so that a recorded zero proves Awake ran and read a reset position.
    glm::vec3 localPositionAtAwake{-1.0f};

protected:
    void Awake() override {
        ++awakes;
        Transform* parent = GetTransform()->Parent();
        // An empty string stands for having no parent at that moment.
        parentAtAwake = parent ? parent->GetGameObject()->Name() : "";
        localPositionAtAwake = GetTransform()->LocalPosition();
    }
};

class Other : public MonoBehaviour {};

// Position, rotation and scale all differ from the defaults, so a reset that missed one of them
// would be noticed. The layer is left alone and serves to show whether the parent's layer is taken
// over.
Prefab PlacedProbe() {
    return Prefab("Probe", [] {
        GameObject* object = GameObject::Create("Copy");
        object->GetTransform()->SetLocalPosition({5, 6, 7});
        object->GetTransform()->SetLocalEulerAngles({0, 0, 30});
        object->GetTransform()->SetLocalScale({2, 2, 2});
        object->AddComponent<Probe>();
        return object;
    });
}

class EngineToolsTest : public ::testing::Test {
protected:
    EngineToolsTest() {
        engine.MakeScene();
        parent = GameObject::Create("Parent");
        // Moved, scaled and put on layer 5, so that local and world values differ and an inherited
        // layer can be told from the default 0.
        parent->GetTransform()->SetPosition({100, 50, 0});
        parent->GetTransform()->SetLocalScale({3, 3, 3});
        parent->SetLayer(5);
    }
    // The provider outlives the fixture and may hold a pointer to an object of this test's scene;
    // an empty one stops a later test from calling it.
    ~EngineToolsTest() override { EngineTools::SetRootProvider({}); }

    // A failed ASSERT leaves this helper but not the calling test. The checks are on local values:
    // the copy sits exactly on its parent, with identity rotation (glm takes w first) and unit
    // scale, and has taken the parent's layer.
    static void ExpectResetUnder(GameObject* copy, GameObject* expectedParent) {
        ASSERT_NE(nullptr, copy);
        Transform* transform = copy->GetTransform();
        EXPECT_EQ(expectedParent->GetTransform(), transform->Parent());
        EXPECT_EQ(glm::vec3(0.0f), transform->LocalPosition());
        EXPECT_EQ(glm::quat(1, 0, 0, 0), transform->LocalRotation());
        EXPECT_EQ(glm::vec3(1.0f), transform->LocalScale());
        EXPECT_EQ(expectedParent->Layer(), copy->Layer());
    }

    testkit::TestEngine engine;
    GameObject* parent;
};

TEST_F(EngineToolsTest, AddChildResetsTheCopyUnderItsParentBeforeItAwakes) {
    // The flag makes no difference to the outcome: with either value the local position ends at
    // zero, which puts the copy at the parent's world position (100, 50, 0).
    for (bool worldPositionStays : {false, true}) {
        GameObject* copy =
            SceneObjectExtendetMethods::AddChild(parent, PlacedProbe(), worldPositionStays);
        ExpectResetUnder(copy, parent);
        EXPECT_EQ(glm::vec3(100, 50, 0), copy->GetTransform()->Position());
        auto* probe = copy->GetComponent<Probe>();
        EXPECT_EQ(1, probe->awakes);
        EXPECT_EQ("Parent", probe->parentAtAwake);
        EXPECT_EQ(glm::vec3(0.0f), probe->localPositionAtAwake);
    }
    ExpectResetUnder(EngineTools::AddChild(parent, PlacedProbe()), parent);
}

TEST_F(EngineToolsTest, AddChildWithoutParentKeepsTheCopyAsBuilt) {
    // The overload without a parent and the one given a null parent must behave alike: no reset,
    // so the prefab's own (5, 6, 7) and layer 0 survive.
    for (GameObject* copy :
         {EngineTools::AddChild(PlacedProbe()), EngineTools::AddChild(nullptr, PlacedProbe())}) {
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(nullptr, copy->GetTransform()->Parent());
        EXPECT_EQ(glm::vec3(5, 6, 7), copy->GetTransform()->LocalPosition());
        EXPECT_EQ(0, copy->Layer());
        EXPECT_EQ(1, copy->GetComponent<Probe>()->awakes);
    }
}

TEST_F(EngineToolsTest, AddChildOfAnEmptyPrefabGivesNothing) {
    EXPECT_EQ(nullptr, EngineTools::AddChild(parent, Prefab()));
    // Nothing half-made may be left under the parent when there is no template.
    EXPECT_EQ(0u, parent->GetTransform()->ChildCount());
}

TEST_F(EngineToolsTest, AddChildByComponentReturnsTheCopiedComponentOrRemovesAStrayCopy) {
    auto* probe =
        SceneObjectExtendetMethods::AddChildByComponent<Probe>(parent, PlacedProbe(), false);
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ(parent->GetTransform(), probe->GetTransform()->Parent());

    // The prefab carries no Other, so the copy is useless to the caller and is taken away again.
    // The count of 1 is the Probe copy made above, and it holds without running a frame.
    EXPECT_EQ(nullptr,
              SceneObjectExtendetMethods::AddChildByComponent<Other>(parent, PlacedProbe(), false));
    EXPECT_EQ(1, engine.Logs().Count("has no Other", LogLevel::Warning));
    EXPECT_EQ(1u, parent->GetTransform()->ChildCount());
}

TEST_F(EngineToolsTest, AddChildToRootOpensUnderTheActivePage) {
    // With no provider set the copy is still made, but without a parent and with a warning, so the
    // caller gets an object either way.
    GameObject* copy = EngineTools::AddChildToRoot(PlacedProbe());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(nullptr, copy->GetTransform()->Parent());
    EXPECT_EQ(1, engine.Logs().Count("AddChildToRoot: no active page", LogLevel::Warning));

    GameObject* page = GameObject::Create("Page");
    // The page is captured by value, as a pointer; the object itself must live as long as the
    // provider is in use.
    EngineTools::SetRootProvider([page] { return page->GetTransform(); });
    ExpectResetUnder(EngineTools::AddChildToRoot(PlacedProbe()), page);
}

TEST_F(EngineToolsTest, AddChildToUICanvasNeedsAnActiveObjectTaggedUIAndATemplate) {
    // One message covers each of the three failures below, and the log is not cleared in between,
    // so the count climbs to 3 by the end.
    const std::string missing = "Object with tag <UI> not found or prefab is Null";
    EXPECT_EQ(nullptr, EngineTools::AddChildToUICanvas(PlacedProbe()));
    EXPECT_EQ(1, engine.Logs().Count(missing, LogLevel::Warning));

    GameObject* hidden = GameObject::Create("Hidden canvas");
    hidden->SetTag("UI");
    // The tag alone is not enough: an inactive canvas is passed over just like a missing one.
    hidden->SetActive(false);
    EXPECT_EQ(nullptr, EngineTools::AddChildToUICanvas(PlacedProbe()));

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->SetTag("UI");
    canvas->SetLayer(5);
    ExpectResetUnder(EngineTools::AddChildToUICanvas(PlacedProbe()), canvas);
    // Here the canvas is found and the empty prefab is what fails.
    EXPECT_EQ(nullptr, EngineTools::AddChildToUICanvas(Prefab()));
    EXPECT_EQ(3, engine.Logs().Count(missing, LogLevel::Warning));
}

TEST_F(EngineToolsTest, ActivateWakesChildrenOnlyWhenNoneIsActive) {
    // root ─ a ─ a1, a2      (a has no active child)
    //      └ b ─ b1 (active), b2
    GameObject* root = GameObject::Create("root");
    auto make = [](const char* name, GameObject* under, bool active) {
        GameObject* object = GameObject::Create(name, under->GetTransform());
        object->SetActive(active);
        return object;
    };
    GameObject* a = make("a", root, false);
    GameObject* a1 = make("a1", a, false);
    GameObject* a2 = make("a2", a, false);
    GameObject* b = make("b", root, false);
    GameObject* b1 = make("b1", b, true);
    GameObject* b2 = make("b2", b, false);
    root->SetActive(false);

    // The rule applies level by level. Neither a nor b is active, so root wakes both; a has no
    // active child, so a1 and a2 follow; b already has b1, so b2 is left as it was.
    EngineTools::Activate(root->GetTransform());
    EXPECT_TRUE(root->ActiveSelf());
    for (GameObject* woken : {a, a1, a2, b, b1}) EXPECT_TRUE(woken->ActiveSelf()) << woken->Name();
    EXPECT_FALSE(b2->ActiveSelf()) << "b already had an active child";

    // Repeating the call on b itself changes nothing, because b1 is still active.
    EngineTools::Activate(b->GetTransform());
    EXPECT_FALSE(b2->ActiveSelf());
    EngineTools::Deactivate(root->GetTransform());
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(a->ActiveSelf()) << "only the object itself is switched off";
    // A null transform is accepted and ignored.
    EngineTools::Activate(nullptr);
}

TEST_F(EngineToolsTest, GetSceneIdByNameReadsTheDecimalNumber) {
    struct Case {
        const char* name;
        int id;
        bool warns;
    };
    // A leading zero does not mean octal: "020" gives 20. Nine digits are accepted and ten are
    // refused, even for a number that would fit a 32-bit int. An empty name gives 0 quietly, while
    // text that is not a number gives 0 with a warning, so the result alone cannot tell scene 0
    // from a failure.
    for (Case c : {Case{"12", 12, false}, Case{"", 0, false}, Case{"7", 7, false},
                   Case{"020", 20, false}, Case{"999999999", 999999999, false},
                   Case{"MainMenu", 0, true}, Case{"1a", 0, true}, Case{"1234567890", 0, true}}) {
        // Cleared for each name so that the count below belongs to this case alone.
        engine.Logs().Clear();
        EXPECT_EQ(c.id, EngineTools::GetSceneIdByName(c.name)) << c.name;
        EXPECT_EQ(c.warns ? 1 : 0, engine.Logs().Count("is not a scene number", LogLevel::Warning))
            << c.name;
    }
}

TEST_F(EngineToolsTest, DestroyDetachesAtOnceAndRemovesAtTheEndOfTheFrame) {
    Transform* under = parent->GetTransform();
    GameObject* sibling = GameObject::Create("sibling", under);
    GameObject* child = GameObject::Create("child", under);
    // Refs are used because the raw pointers must not be followed after the frame in which their
    // objects are destroyed.
    Ref<GameObject> childRef(child);
    Ref<GameObject> grandchild(GameObject::Create("grandchild", child->GetTransform()));
    Ref<Probe> probe(child->AddComponent<Probe>());

    SceneObjectExtendetMethods::Destroy(child);
    // No frame has run yet, so code that counts or searches the children right after the call no
    // longer meets the dying one.
    ASSERT_EQ(1u, under->ChildCount());
    EXPECT_EQ(nullptr, under->Find("child"));
    EXPECT_TRUE(childRef) << "the object itself goes at the end of the frame";

    engine.Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchild) << "its children go with it";
    EXPECT_FALSE(probe) << "and so do its components";
    EXPECT_EQ(nullptr, GameObject::Find("child"));
    EXPECT_EQ(nullptr, GameObject::Find("grandchild"));

    EXPECT_EQ(parent, GameObject::Find("Parent"));
    EXPECT_EQ(sibling, GameObject::Find("sibling"));
    ASSERT_EQ(1u, under->ChildCount());
    EXPECT_EQ(sibling->GetTransform(), under->GetChild(0));
    // The cast selects the overload for objects; a bare nullptr would fit the one for components
    // too.
    SceneObjectExtendetMethods::Destroy(static_cast<GameObject*>(nullptr));
}

// The child's own switch is on and it sleeps only because of its parent. Detaching it could make
// it active and run Awake on an object about to vanish, so awakes has to stay at 0.
TEST_F(EngineToolsTest, DestroyingAChildOfAnInactiveParentDoesNotWakeIt) {
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Ref<GameObject> childRef(child);
    auto* probe = child->AddComponent<Probe>();
    SceneObjectExtendetMethods::Destroy(child);
    EXPECT_EQ(0, probe->awakes);
    engine.Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(0u, parent->GetTransform()->ChildCount());
    // The parent is left as it was, neither switched on nor destroyed along with its child.
    EXPECT_FALSE(parent->ActiveSelf());
    EXPECT_FALSE(parent->IsDestroyed());
}

TEST_F(EngineToolsTest, DestroyingAComponentKeepsItsObjectAndTheOtherComponents) {
    Ref<Probe> probe(parent->AddComponent<Probe>());
    auto* other = parent->AddComponent<Other>();
    // Passing a component removes that component alone, in contrast to passing its object.
    SceneObjectExtendetMethods::Destroy(probe.Get());
    engine.Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(nullptr, parent->GetComponent<Probe>());
    EXPECT_EQ(other, parent->GetComponent<Other>());
    EXPECT_EQ(parent, GameObject::Find("Parent"));
    SceneObjectExtendetMethods::Destroy(static_cast<Component*>(nullptr));
}

TEST_F(EngineToolsTest, RemoveAllChildAndRemove) {
    std::vector<Ref<GameObject>> children;
    for (const char* name : {"a", "b", "c"}) {
        children.emplace_back(GameObject::Create(name, parent->GetTransform()));
    }
    GameObject* stranger = GameObject::Create("stranger");
    // The stranger is not a child of parent, so the request is ignored; the last line of the test
    // confirms that it survived.
    SceneObjectExtendetMethods::Remove(parent, stranger);
    SceneObjectExtendetMethods::Remove(parent, children[1].Get());
    EXPECT_EQ(2u, parent->GetTransform()->ChildCount());
    // With b removed, c moves up from index 2 to index 1.
    EXPECT_EQ("c", parent->GetTransform()->GetChild(1)->GetGameObject()->Name());

    SceneObjectExtendetMethods::RemoveAllChild(parent);
    EXPECT_EQ(0u, parent->GetTransform()->ChildCount());
    engine.Frames(1);
    // Covers b as well, which Remove had already taken out before RemoveAllChild dealt with a and
    // c.
    for (const auto& child : children) EXPECT_FALSE(child);
    EXPECT_TRUE(Ref<GameObject>(stranger));
}

}  // namespace
