#pragma once

#include <filesystem>
#include <string>

namespace testkit {

// Builds in `folder` an assets folder that reads like the game's own, made of symbolic links
// to it, except that the file at `replaced` (a path relative to the assets folder, such as
// "Resources/Sounds/Effects/click.ogg") holds `bytes` instead. Only the folders on the way to
// that file are real; everything else links to the game's assets.
void ShadowAssets(const std::filesystem::path& folder, const std::filesystem::path& replaced,
                  const std::string& bytes);

}  // namespace testkit
