/*
 * Gives a component a GUID text as its id and checks such texts. On Awake an id that passes
 * IsIdValid is kept, so stored ids stay stable; otherwise ResetId draws a new one from the shared
 * RandomGenerator and logs the change.
 */
#include "library/utility/Identifier.h"

#include <cstdio>
#include <regex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "library/utility/RandomGenerator.h"

namespace library {
namespace {
constexpr std::string_view kEmptyGuid = "00000000-0000-0000-0000-000000000000";
}

std::string Identifier::GenerateId() {
    unsigned char bytes[16];
    for (unsigned char& byte : bytes) {
        // Next excludes its upper bound, so 256 covers the byte values 0 to 255.
        byte = static_cast<unsigned char>(RandomGenerator::Shared().Next(256));
    }
    // A random (version 4, RFC 4122 variant) GUID.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits and sets the top two to binary 10, so 0xFF becomes 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the closing zero make 37 characters.
    char text[37];
    std::snprintf(text, sizeof(text),
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

bool Identifier::IsGuid(std::string_view s) {
    if (s.empty() || s == kEmptyGuid) return false;
    // Being static, the pattern is compiled once, on the first call that gets this far.
    static const std::regex pattern("[a-fA-F0-9]{8}(-[a-fA-F0-9]{4}){3}-[a-fA-F0-9]{12}");
    return std::regex_search(s.begin(), s.end(), pattern);
}

void Identifier::ResetId() {
    // The new id is stored and the old one kept in the same step, as the log needs both.
    std::string previous = std::exchange(id, GenerateId());
    const std::string& name = GetGameObject() ? GetGameObject()->Name() : Name();
    if (previous.empty()) {
        engine::Log::Info("'{0}' Identifier changed ID value to '{1}'", name, id);
    } else {
        engine::Log::Warning("'{0}' Identifier changed ID value '{1}' to '{2}'", name, previous,
                             id);
    }
}

void Identifier::Awake() {
    if (!IsIdValid()) ResetId();
}

}  // namespace library
