#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// The table of contents of an asset bundle. A bundle named N is two files in the read-only data
// folder: the archive N and its manifest N.manifest, both written by tools/make_bundle.py.
//
// The archive is the 8 bytes "CABNDL01" followed by the assets' bytes, one after another.
// The manifest is a JSON object:
//
//   {
//     "format": "count-along-bundle",
//     "version": 1,
//     "bundle": "menu",                   the bundle's name (the archive's file name)
//     "archiveSize": 5120,                the archive's length in bytes
//     "crc32": 2557361890,                CRC-32 (as zlib computes it) of the whole archive
//     "assets": [
//       {"name": "Assets/Resources/Graphics/Menu/play.svg", "offset": 8, "size": 1024},
//       ...
//     ]
//   }
//
// Asset names are relative "/"-separated paths: no leading "/", no "\", no empty, "." or ".."
// segment, no control characters and no ":"; unique regardless of case. Every asset lies inside
// the archive after the 8 leading bytes.
class AssetBundleManifest {
public:
    struct Entry {
        std::string name;
        uint64_t offset = 0;
        uint64_t size = 0;
    };

    static constexpr std::string_view kFormat = "count-along-bundle";
    static constexpr int kVersion = 1;
    static constexpr std::string_view kArchiveMagic = "CABNDL01";
    // Larger manifests are refused before they are read.
    static constexpr uint64_t kMaxManifestBytes = 4u << 20;

    // Nothing, and the reason in `problem`, when the text is not such a manifest.
    static std::optional<AssetBundleManifest> Parse(std::string_view text, std::string& problem);
    // Whether the archive's bytes are the ones this manifest describes (length, leading bytes
    // and checksum); the reason in `problem` when not.
    bool Matches(std::span<const uint8_t> archive, std::string& problem) const;

    // A name an asset may have (see above).
    static bool IsSafeAssetName(std::string_view name);
    // A bundle name may only be a plain file name: a safe name of one segment.
    static bool IsSafeBundleName(std::string_view name);
    static uint32_t Crc32(std::span<const uint8_t> bytes);

    const std::string& Bundle() const { return bundle_; }
    uint64_t ArchiveSize() const { return archiveSize_; }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::string bundle_;
    uint64_t archiveSize_ = 0;
    uint32_t crc32_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace framework
