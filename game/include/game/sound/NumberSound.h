#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace game {

// Where the spoken numbers live: "Sounds/<numbers language>/<name>".
class NumberSound {
public:
    // The path of a sound name ("en_7") in the current numbers language.
    static std::string PathOf(const std::string& name);
    // Loads a clip by path; empty (and logged) when it is missing.
    static std::shared_ptr<engine::AudioClip> Load(const std::string& path);
};

}  // namespace game
