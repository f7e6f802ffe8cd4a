#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "framework/application/ApplicationBase.h"

// The framework's application object with nothing of a game around it: it becomes the current
// application and creates the resource loader its LoadType names, and has no pages to navigate.
class BareApplication : public framework::ApplicationBase {
public:
    // Adds one to the active scene, configured before its creation step runs.
    static BareApplication* Start(
        const std::string& buildName,
        framework::ResourcesLoadType loadType = framework::ResourcesLoadType::Default) {
        engine::GameObject* object = engine::GameObject::Create("Application");
        object->SetActive(false);
        auto* application = object->AddComponent<BareApplication>();
        application->BuildName = buildName;
        application->LoadType = loadType;
        object->SetActive(true);
        return application;
    }

    framework::NavigationControllerBase* InitNavigationController() override { return nullptr; }

protected:
    void Awake() override {
        if (BecomeCurrent()) ApplicationBase::Awake();
    }
};
