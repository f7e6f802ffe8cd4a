/*
 * Gives an asset's path with its extension removed by ResourcePath.
 */
#include "framework/AssetToLoad.h"

#include "framework/ResourcePath.h"

namespace framework {

std::string AssetToLoad::PathWithoutExtension() const {
    return ResourcePath::WithoutExtension(Path);
}

}  // namespace framework
