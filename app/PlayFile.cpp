#include "PlayFile.h"

#include <system_error>

game::PlayScript PlayFile::Load(const std::filesystem::path& path) {
    game::PlayScript script;
    std::error_code ignored;
    // A folder opens like a file and reads as empty.
    if (std::filesystem::is_directory(path, ignored)) {
        script.error = "is a folder, not a play file";
        return script;
    }
    script = game::PlayScript::Load(path.string());
    if (script.error.empty() && script.commands.empty()) {
        script.error = "holds no command";
    }
    return script;
}
