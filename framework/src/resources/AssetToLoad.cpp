/*
 * Gives an asset's path with the extension cut off, through ResourcePath.
 */
#include "framework/resources/AssetToLoad.h"

#include "framework/resources/ResourcePath.h"

namespace framework {

std::string AssetToLoad::PathWithoutExtension() const {
    return ResourcePath::WithoutExtension(Path);
}

}  // namespace framework
