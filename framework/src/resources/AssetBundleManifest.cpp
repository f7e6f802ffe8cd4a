/*
 * Reads the JSON manifest of an asset bundle and checks an archive against it. Parse accepts the
 * whole manifest or nothing: format, version, header fields and then each asset's name and range
 * must pass, and the first failure is described in problem. Matches is the second step, run once
 * the archive's bytes are at hand, and compares size, leading magic and CRC-32. Together they
 * ensure that each entry's range lies inside the archive.
 */
#include "framework/resources/AssetBundleManifest.h"

#include <array>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/resources/ResourcePath.h"

namespace framework {
namespace {
using Json = nlohmann::json;

constexpr size_t kMaxNameLength = 1024;

// Works out the table for the reflected CRC-32 at compile time, running each byte value through
// eight single-bit steps so that Crc32 can take a whole byte at a time.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// A whole number that is not negative, or nothing.
std::optional<uint64_t> Unsigned(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number_unsigned()) return std::nullopt;
    return found->get<uint64_t>();
}

std::optional<std::string> Text(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<AssetBundleManifest::Entry> ParseEntry(const Json& item, uint64_t archiveSize,
                                                     std::string& problem) {
    if (!item.is_object()) {
        problem = "an asset is not an object";
        return std::nullopt;
    }
    auto name = Text(item, "name");
    auto offset = Unsigned(item, "offset");
    auto size = Unsigned(item, "size");
    if (!name || !offset || !size) {
        problem = "an asset lacks its name, offset or size";
        return std::nullopt;
    }
    if (!AssetBundleManifest::IsSafeAssetName(*name)) {
        problem = "the asset name '" + name->substr(0, 100) + "' is not a safe relative path";
        return std::nullopt;
    }
    uint64_t start = AssetBundleManifest::kArchiveMagic.size();
    // Written as a subtraction because offset + size could overflow. Testing the size first keeps
    // the subtraction from wrapping: in an archive of 100 bytes an asset of 40 may start at 60 at
    // the latest. The lower bound keeps assets out of the magic.
    if (*offset < start || *size > archiveSize || *offset > archiveSize - *size) {
        problem = "the asset '" + *name + "' lies outside the archive";
        return std::nullopt;
    }
    return AssetBundleManifest::Entry{*name, *offset, *size};
}
}  // namespace

bool AssetBundleManifest::IsSafeAssetName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '/') return false;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 names, are not negative and refused
    // as control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
    }
    size_t start = 0;
    // The <= gives a trailing slash one more round: for "a/" start reaches 2, the last segment is
    // empty and the name is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// The same rules, but with a single segment, since a bundle name may not contain folders.
bool AssetBundleManifest::IsSafeBundleName(std::string_view name) {
    return IsSafeAssetName(name) && name.find('/') == std::string_view::npos;
}

// The usual CRC-32, with the value inverted before and after: the text "123456789" gives
// 0xCBF43926, and no bytes give 0.
uint32_t AssetBundleManifest::Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text,
                                                              std::string& problem) {
    if (text.size() > kMaxManifestBytes) {
        problem = "the manifest is too large";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "the manifest is not a JSON object";
        return std::nullopt;
    }
    // A missing or mistyped field is an empty optional, which equals no value and so fails here as
    // well.
    if (Text(document, "format") != std::string(kFormat) ||
        Unsigned(document, "version") != static_cast<uint64_t>(kVersion)) {
        problem = "the manifest is not a version 1 count-along-bundle manifest";
        return std::nullopt;
    }
    auto bundle = Text(document, "bundle");
    auto archiveSize = Unsigned(document, "archiveSize");
    auto crc = Unsigned(document, "crc32");
    auto assets = document.find("assets");
    // The checksum is limited to 32 bits here, so the cast below loses nothing.
    if (!bundle || !IsSafeBundleName(*bundle) || !archiveSize || !crc || *crc > 0xFFFFFFFFu ||
        assets == document.end() || !assets->is_array()) {
        problem = "the manifest lacks a valid bundle name, archiveSize, crc32 or assets list";
        return std::nullopt;
    }
    // Matches compares this many leading bytes once the sizes agree, so a shorter archive would be
    // read past its end.
    if (*archiveSize < kArchiveMagic.size()) {
        problem = "the archive is shorter than its header";
        return std::nullopt;
    }
    AssetBundleManifest manifest;
    manifest.bundle_ = *bundle;
    manifest.archiveSize_ = *archiveSize;
    manifest.crc32_ = static_cast<uint32_t>(*crc);
    std::set<std::string> names;
    for (const Json& item : *assets) {
        auto entry = ParseEntry(item, *archiveSize, problem);
        if (!entry) return std::nullopt;
        // Compared in lowercase because AssetBundle keys its entries that way; "A.png" and "a.png"
        // would fall on one key.
        if (!names.insert(ResourcePath::Lower(entry->name)).second) {
            problem = "the asset '" + entry->name + "' is listed twice";
            return std::nullopt;
        }
        manifest.entries_.push_back(std::move(*entry));
    }
    return manifest;
}

bool AssetBundleManifest::Matches(std::span<const uint8_t> archive, std::string& problem) const {
    // Must stay first: the equal size is what guarantees enough bytes for the comparison below.
    if (archive.size() != archiveSize_) {
        problem = "the archive holds " + std::to_string(archive.size()) +
                  " bytes, the manifest says " + std::to_string(archiveSize_);
        return false;
    }
    if (std::memcmp(archive.data(), kArchiveMagic.data(), kArchiveMagic.size()) != 0) {
        problem = "the archive does not start with " + std::string(kArchiveMagic);
        return false;
    }
    // Covers the whole archive, magic included, and comes last because it has to read every byte.
    if (Crc32(archive) != crc32_) {
        problem = "the archive's checksum does not match its manifest";
        return false;
    }
    return true;
}

}  // namespace framework
