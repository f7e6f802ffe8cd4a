#pragma once

#include "framework/resources/ResourcesLoaderSettingsBase.h"

namespace framework {

// The same settings, for pages built on a user-interface canvas.
class ResourcesLoaderSettingsCanvas : public ResourcesLoaderSettingsBase {};

}  // namespace framework
