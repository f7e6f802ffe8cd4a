#pragma once

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "testkit/TestEngine.h"

namespace testkit {

// A test engine with a scene and one object, "Host", carrying a component of type T: the
// fixture of tests of what components do over frames.
template <class T>
class HostFixture : public ::testing::Test {
protected:
    HostFixture() {
        engine.MakeScene();
        object = engine::GameObject::Create("Host");
        host = object->AddComponent<T>();
    }
    TestEngine engine;
    engine::GameObject* object = nullptr;
    T* host = nullptr;
};

}  // namespace testkit
