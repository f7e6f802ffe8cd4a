// A bundle's manifest and archive come from the data folder. Input: two bytes giving the
// manifest's length (little-endian), the manifest, then the archive. Whatever passes the checks
// must only name bytes inside its archive, which AddressSanitizer verifies by reading them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/resources/AssetBundleManifest.h"

using framework::AssetBundleManifest;

namespace {
// Reads every byte an entry names from a buffer exactly as long as the manifest says.
void TouchEntries(const AssetBundleManifest& manifest, std::span<const uint8_t> archive) {
    volatile uint8_t sum = 0;
    for (const auto& entry : manifest.Entries()) {
        if (!AssetBundleManifest::IsSafeAssetName(entry.name)) std::abort();
        for (uint64_t i = 0; i < entry.size; ++i) sum = sum + archive[entry.offset + i];
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t manifestSize = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
    std::string_view text(reinterpret_cast<const char*>(data + 2), manifestSize);
    std::span<const uint8_t> archive(data + 2 + manifestSize, size - 2 - manifestSize);

    std::string problem;
    auto manifest = AssetBundleManifest::Parse(text, problem);
    if (!manifest) {
        if (problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (!AssetBundleManifest::IsSafeBundleName(manifest->Bundle())) std::abort();
    // Accepted entries must fit the archive the manifest announces, matched or not.
    if (manifest->ArchiveSize() <= (1u << 20)) {
        std::vector<uint8_t> announced(static_cast<size_t>(manifest->ArchiveSize()));
        TouchEntries(*manifest, announced);
    }
    if (manifest->Matches(archive, problem)) TouchEntries(*manifest, archive);
    return 0;
}
