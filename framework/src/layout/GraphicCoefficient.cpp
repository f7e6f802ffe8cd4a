/*
 * Turns a JSON path into a scale factor: the part after "Resources/" becomes a store key, and the
 * text found there goes to ScaleCoefficientParser. A path without that folder or a missing text
 * gives 1.
 */
#include "framework/layout/GraphicCoefficient.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/layout/ScaleCoefficientParser.h"
#include "framework/resources/ResourcePath.h"

namespace framework {

float GraphicCoefficient::GetCoefficient() { return GetCoefficient(DefaultJsonPath); }

float GraphicCoefficient::GetCoefficient(const std::string& jsonPath) {
    static constexpr std::string_view kResources = "Resources/";
    std::string normalized = ResourcePath::Normalized(jsonPath);
    size_t found = normalized.find(kResources);
    if (found == std::string::npos) {
        engine::Log::Error("GraphicCoefficient.GetCoefficient:Insert correct path for jsonPath.");
        return 1.0f;
    }
    // The key is relative to the first "Resources/" and has no extension:
    // "Assets/Resources/a/b.json" is cut to "a/b.json", then stripped.
    std::string storePath =
        ResourcePath::WithoutExtension(normalized.substr(found + kResources.size()));
    auto text = engine::Resources::LoadText(storePath);
    if (!text) return 1.0f;
    return ScaleCoefficientParser::Parse(*text, storePath);
}

}  // namespace framework
