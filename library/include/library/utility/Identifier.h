#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace library {

// A scene object's lasting identity: a GUID text, given a fresh one at creation when the
// configured one is missing or malformed.
class Identifier : public engine::MonoBehaviour {
public:
    std::string id;

    const std::string& Id() const { return id; }
    bool IsIdValid() const { return IsGuid(id); }

    // A new random GUID in its 36-character text form.
    static std::string GenerateId();
    // Whether a GUID text occurs in `s`; the empty text and the all-zero GUID do not count.
    static bool IsGuid(std::string_view s);
    // Stores a new id and logs the change.
    void ResetId();

protected:
    void Awake() override;
};

}  // namespace library
