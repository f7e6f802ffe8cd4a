#pragma once

#include <filesystem>

#include "game/scripting/PlayScript.h"

// The scripted session a --play file holds. Its error is set when the file cannot be read
// (a folder is no file), does not parse, or holds no command: a session that checks nothing
// must not pass.
struct PlayFile {
    static game::PlayScript Load(const std::filesystem::path& path);
};
