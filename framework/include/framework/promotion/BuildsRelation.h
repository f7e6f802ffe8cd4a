#pragma once

#include <string>

namespace framework {

// One store's two editions of an app: the full build name and, when it has one, the free one.
struct BuildsRelation {
    std::string Full{};
    std::string Free{};
    std::string Platform{};
    std::string StoreName{};
};

}  // namespace framework
