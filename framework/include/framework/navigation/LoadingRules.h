#pragma once

#include <string>
#include <vector>

#include "framework/navigation/PageBaseLink.h"

namespace framework {

// The asset bundles one page needs (by bundle file name).
struct LoadingRules {
    PageBaseLink Page;
    std::vector<std::string> Bundles;
};

}  // namespace framework
