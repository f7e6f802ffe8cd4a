#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "testkit/TestEngine.h"

namespace audiotest {

constexpr double kFrame = 1.0 / 60.0;

// Reads the fixture sounds in tests/data/audio/Resources/Sounds/.
inline engine::EngineConfig FixtureConfig() {
    engine::EngineConfig config;
    config.assetsDir = COUNT_ALONG_TEST_DATA_DIR "/audio";
    return config;
}

inline const char* EventName(engine::AudioEvent event) {
    switch (event) {
        case engine::AudioEvent::Play: return "Play";
        case engine::AudioEvent::Stop: return "Stop";
        case engine::AudioEvent::Volume: return "Volume";
    }
    return "?";
}

// "Play Sounds/Beep Counter" for each record, to compare whole sequences at once.
inline std::vector<std::string> Describe(const std::vector<engine::AudioRecord>& records) {
    std::vector<std::string> lines;
    for (const auto& record : records) {
        lines.push_back(std::string(EventName(record.event)) + " " + record.clip + " " +
                        record.source);
    }
    return lines;
}

// A headless engine on the fixture sounds, with a scene to put sources in.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() : engine({}, FixtureConfig()) { engine.MakeScene(); }

    engine::AudioSystem& Audio() { return *engine->GetSystem<engine::AudioSystem>(); }
    const std::vector<engine::AudioRecord>& Record() { return Audio().Record(); }

    // A source on a new active object; its clip is set after it was enabled, so
    // playOnAwake does not fire.
    engine::AudioSource* MakeSource(const std::string& name, const std::string& clipPath,
                                    bool loop = false) {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::Load(clipPath);
        source->loop = loop;
        return source;
    }

    testkit::TestEngine engine;
};

}  // namespace audiotest
