// The settings file lives in the user's folder, where anything may end up in it. Whatever a store
// loads from it must save, and that file must load back without a word into the same values,
// bit for bit, and save again to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {

fs::path folder;

void WriteBytes(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void EmptyFolder() {
    for (const auto& item : fs::directory_iterator(folder)) fs::remove_all(item.path());
}

size_t FileCount() {
    size_t count = 0;
    for (const auto& item : fs::directory_iterator(folder)) count += item.exists() ? 1 : 0;
    return count;
}

// The keys the text names under "entries", read the way the store reads the file; none when the
// text is not such a document.
std::vector<std::string> NamedKeys(const uint8_t* data, size_t size) {
    std::vector<std::string> keys;
    nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!document.is_object()) return keys;
    auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) return keys;
    for (const auto& item : entries->items()) keys.push_back(item.key());
    return keys;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Both stores hold the key with the same value, or neither holds it.
bool SameValue(const Preferences& a, const Preferences& b, const std::string& key) {
    if (a.HasKey(key) != b.HasKey(key)) return false;
    return a.GetInt(key, -7) == b.GetInt(key, -7) &&
           SameBits(a.GetFloat(key, -7.5f), b.GetFloat(key, -7.5f)) &&
           a.GetString(key, "\x01none") == b.GetString(key, "\x01none");
}

int warnings = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::Log::AddSink([](engine::LogLevel level, const std::string&) {
        if (level != engine::LogLevel::Info) ++warnings;
    });
    // A folder of our own, on a memory file system when there is one: every save syncs.
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("settings-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EmptyFolder();
    const fs::path file = folder / "settings.json";
    WriteBytes(file, data, size);
    const std::vector<std::string> keys = NamedKeys(data, size);

    std::string saved;
    {
        Preferences loaded(file);
        if (!loaded.Save()) std::abort();
        saved = ReadBytes(file);
        EmptyFolder();
        WriteBytes(file, reinterpret_cast<const uint8_t*>(saved.data()), saved.size());

        warnings = 0;
        Preferences reloaded(file);
        // What was saved is read whole: nothing skipped, nothing set aside, not a word said.
        if (warnings != 0 || FileCount() != 1) std::abort();
        for (const std::string& key : keys) {
            if (!SameValue(loaded, reloaded, key)) std::abort();
        }
    }
    Preferences reloaded(file);
    if (!reloaded.Save() || ReadBytes(file) != saved) std::abort();
    return 0;
}
