#pragma once

#include <functional>
#include <string>

#include "library/loaders/LoaderData.h"

namespace library {

// Something that fetches one address at a time.
class ILoader {
public:
    using SuccessCallback = std::function<void(const LoaderData&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    virtual ~ILoader() = default;

    // Whether it is idle and may take a new address.
    virtual bool ReadyToLoad() const = 0;
    virtual void Load(const std::string& url, SuccessCallback onSuccess, ErrorCallback onErorr) = 0;
};

}  // namespace library
