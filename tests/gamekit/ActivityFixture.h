#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/CounterController.h"
#include "game/activity/MiniGameController.h"
#include "gamekit/GameSession.h"

namespace testkit {

// A game session on the page of activity `Number`, for the tests of one activity: the page, its
// interaction controller, the count so far, the strip's items and the clips played.
template <int Number, class InteractionController>
class ActivityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.WaitForMenu());
        ASSERT_TRUE(session.OpenActivity(Number));
        ASSERT_NE(nullptr, Controller());
    }
    static game::MiniGameController* Page() {
        return dynamic_cast<game::MiniGameController*>(
            framework::EntryPointBase::NavigationController()->ActivPage());
    }
    static InteractionController* Controller() {
        game::MiniGameController* page = Page();
        return page ? page->GetGameObject()->GetComponent<InteractionController>() : nullptr;
    }
    static int Count() { return Page()->Counter()->Count(); }
    // Item_N: the strip's item of id N.
    static engine::GameObject* Item(int id) {
        return engine::GameObject::Find("Item_" + std::to_string(id));
    }
    static int Plays(const std::string& clip) {
        int plays = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            plays += record.event == engine::AudioEvent::Play && record.clip == clip;
        }
        return plays;
    }
    GameSession session;
};

}  // namespace testkit
