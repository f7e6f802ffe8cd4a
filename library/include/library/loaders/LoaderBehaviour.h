#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "library/loaders/ILoader.h"

namespace library {

// A pooled loader on its own scene object, which is active while it is busy. Nothing is
// downloaded: an empty address fails at once, any other address starts nothing.
class LoaderBehaviour : public engine::MonoBehaviour, public ILoader {
public:
    static constexpr const char* EMPTY_URL_ERROR = "Null or empty url";

    // Raised with the loader when it is destroyed.
    engine::Event<LoaderBehaviour*> Destroyed;

    bool ReadyToLoad() const override;
    void Load(const std::string& url, SuccessCallback onSuccess, ErrorCallback onErorr) override;

protected:
    void OnDestroy() override;
};

}  // namespace library
