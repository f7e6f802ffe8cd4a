/*
 * Keeps typed preferences (int, float or string under a string key) in memory and stores them as
 * one versioned JSON file. The constructor loads the file once; after that the setters and getters
 * touch only the in-memory entries, and nothing reaches the disk until Save is called. Loading
 * goes from raw bytes through a checked document to single entries, and saving turns the entries
 * back into text that replaces the old file in one step. Content that cannot be used is preserved
 * under a backup name, and while that has not succeeded for an unusable file, Save refuses to
 * write.
 */
#include "engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The file promises 32-bit integers on every platform we ship.
static_assert(sizeof(int) == 4);

// Ordered, so the file keeps "version" first and the entries in key order.
using Json = nlohmann::ordered_json;
using StoredValue = std::variant<int, float, std::string>;

// Written by Serialize and required by ParseDocument. Any other number makes the whole file
// unusable, so raising it means also teaching the loader to read the old form.
constexpr int kFileVersion = 1;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Missing is kept apart from Failed because Load treats it as a normal first start, while Failed
// leads to the file being moved aside.
enum class ReadStatus { Read, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Read;
    std::string bytes;
    std::string error;
};

// After a failed read, bytes may still hold the part that was read, so callers must look at status
// before using it.
FileContents ReadWholeFile(const fs::path& path) {
    FileContents contents;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR: a folder on the way is a plain file, so there is no file here either.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        contents.status = missing ? ReadStatus::Missing : ReadStatus::Failed;
        contents.error = "cannot open it: " + ErrnoText(errno);
        return contents;
    }
    char buffer[4096];
    for (;;) {
        // A read may return less than asked for, so the loop runs until 0 marks the end of the
        // file. An interrupted call (EINTR) matches no branch and is simply tried again.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            contents.bytes.append(buffer, static_cast<size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            contents.status = ReadStatus::Failed;
            contents.error = "cannot read it: " + ErrnoText(errno);
            break;
        }
    }
    ::close(fd);
    return contents;
}

// One write call may take only part of the data: if 4 of 10 bytes are accepted, the view shrinks
// to the other 6 and the loop goes on. On false, errno still describes the failed write for the
// caller.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// Creates or truncates the file and makes its bytes durable; on failure removes it.
bool WriteSyncedFile(const fs::path& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Format("cannot create '{0}': {1}", path.string(), ErrnoText(errno));
        return false;
    }
    // fsync runs only if every byte was written, so errno belongs to the first step that failed.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close and unlink below may overwrite errno. It means something only when
    // written is false.
    int failure = errno;
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (!written) {
        error = Format("cannot write '{0}': {1}", path.string(), ErrnoText(failure));
        ::unlink(path.c_str());
    }
    return written;
}

// Makes a rename inside the folder durable.
bool SyncFolder(const fs::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    // Read before the close below, which could change errno.
    if (!synced) error = ErrnoText(errno);
    if (fd >= 0) ::close(fd);
    return synced;
}

// Writes a temporary file, syncs it, then renames it over the real one, so the target holds either
// the complete old content or the complete new content. The sync must come before the rename;
// otherwise a power loss could leave the real name pointing at incomplete data.
bool WriteAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
    // A bare name such as "prefs.json" has an empty parent path, which can be neither created nor
    // opened as a folder, so the current folder is named explicitly.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        error = Format("cannot create the folder '{0}': {1}", folder.string(), code.message());
        return false;
    }
    // A fixed name: a temporary file left by a crash is reused, not piled up.
    fs::path temporary = file;
    // Appends to the name without a separator, giving "prefs.json.tmp" beside the target. rename
    // cannot cross file systems, so the temporary file has to live in the same folder.
    temporary += ".tmp";
    if (!WriteSyncedFile(temporary, bytes, error)) return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot replace it: " + ErrnoText(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    std::string syncError;
    // The new file is already in place at this point, so a failed folder sync weakens durability
    // but does not turn the save into a failure.
    if (!SyncFolder(folder, syncError)) {
        Log::Warning(
            "Saved preferences to '{0}' but could not sync its folder ({1}); a power loss "
            "now may bring back the previous file",
            file.string(), syncError);
    }
    return true;
}

// symlink_status looks at the link itself, so even a dangling symbolic link counts as taken and is
// not replaced by a backup.
bool IsTaken(const fs::path& path) {
    std::error_code code;
    // An unknown status (say, a name too long) counts as free; the rename then says why.
    return fs::exists(fs::symlink_status(path, code));
}

// "<name>.corrupt-<unix time>", with a counter when that name is taken.
fs::path FreeBackupPath(const fs::path& file) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // For "prefs.json" at second 1700000000 this gives "prefs.json.corrupt-1700000000"; if that
    // exists, "-2" is appended, then "-3" and so on.
    const std::string base = file.filename().string() + ".corrupt-" +
                             std::to_string(std::chrono::floor<std::chrono::seconds>(now).count());
    fs::path candidate = file.parent_path() / base;
    for (int n = 2; IsTaken(candidate); ++n) {
        candidate = file.parent_path() / (base + "-" + std::to_string(n));
    }
    return candidate;
}

// The document when it has our version and shape; otherwise says what is wrong with it.
std::optional<Json> ParseDocument(const std::string& bytes, std::string& problem) {
    Json document;
    try {
        document = Json::parse(bytes);
    } catch (const Json::parse_error& error) {
        // Not error.what(): it quotes the offending bytes, which may be binary.
        problem = Format("not valid JSON, error at byte {0}", error.byte);
        return std::nullopt;
    } catch (const Json::exception& error) {
        // Reached by errors that are not syntax errors, such as a number like 1e999 that does not
        // fit a double.
        problem = Format("not valid JSON: {0}", error.what());
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    const auto version = document.find("version");
    // The integer check comes first because 1.0 would compare equal to 1; only a JSON integer is
    // accepted as the version.
    if (version == document.end() || !version->is_number_integer() || *version != kFileVersion) {
        problem = Format("no \"version\": {0}", kFileVersion);
        return std::nullopt;
    }
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) {
        problem = "no \"entries\" object";
        return std::nullopt;
    }
    return document;
}

// Accepts JSON integers that fit an int: 2147483647 passes, 2147483648 and 3.0 do not.
std::optional<StoredValue> ParseInt(const Json& value) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // nlohmann also reports unsigned numbers as integers, so this test must come first. Read as a
    // signed 64-bit value, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<int>(number);
    }
    return std::nullopt;
}

// Whole numbers are welcome too: an entry {"float": 2} loads as 2.0f. A value such as 1e39 is
// rejected rather than converted.
std::optional<StoredValue> ParseFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // Out of float range the conversion is undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// An entry is an object with exactly one member, "int", "float" or "string".
std::optional<StoredValue> ParseEntry(const Json& entry) {
    // The size check guarantees that begin() below is valid, and it rejects an ambiguous entry
    // such as {"int": 1, "float": 2}.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& kind = entry.begin().key();
    const Json& value = entry.begin().value();
    if (kind == "int") return ParseInt(value);
    if (kind == "float") return ParseFloat(value);
    if (kind == "string" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

Json ToJson(const StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) return {{"int", *number}};
    // Widening is exact and nlohmann writes doubles so that they read back exactly.
    if (const float* number = std::get_if<float>(&value)) {
        return {{"float", static_cast<double>(*number)}};
    }
    return {{"string", std::get<std::string>(value)}};
}

// Returns the fallback both when the key is absent and when it holds another type. Nothing is
// converted, so GetInt on a stored float yields the caller's default.
template <class T, class Entries>
T Lookup(const Entries& entries, const std::string& key, const T& fallback) {
    const auto found = entries.find(key);
    if (found == entries.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

}  // namespace

// Problems with the file are logged, not reported to the caller; the object then starts without
// the entries it could not load.
Preferences::Preferences(fs::path file) : file_(std::move(file)) { Load(); }

// Replaces whatever the key held, including a value of another type.
void Preferences::SetInt(const std::string& key, int value) { entries_[key] = value; }

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no notation for NaN or infinity, so such a value could not be read back. The key
    // keeps its earlier value.
    if (!std::isfinite(value)) {
        Log::Warning(
            "Preferences: refused to store {0} under '{1}', only finite floats can be saved", value,
            key);
        return;
    }
    entries_[key] = value;
}

// Bytes that are not valid UTF-8 are accepted here and stay intact in memory; Serialize replaces
// them when saving.
void Preferences::SetString(const std::string& key, const std::string& value) {
    entries_[key] = value;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    return Lookup(entries_, key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return Lookup(entries_, key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Lookup(entries_, key, defaultValue);
}

// True for an entry of any type, so a getter of a different type can still return its default for
// this key.
bool Preferences::HasKey(const std::string& key) const { return entries_.count(key) > 0; }

// Removing an unknown key does nothing. The file keeps the entry until the next Save.
void Preferences::DeleteKey(const std::string& key) { entries_.erase(key); }

void Preferences::DeleteAll() { entries_.clear(); }

bool Preferences::Save() {
    // The move that failed during loading is tried again on each save. While it keeps failing,
    // nothing is written, which protects the content still sitting at the target path.
    if (unusableFileInPlace_ && !MoveUnusableFileAside("found when it was loaded")) return false;
    std::string error;
    if (!WriteAtomically(file_, Serialize(), error)) {
        Log::Error("Could not save preferences to '{0}': {1}", file_.string(), error);
        return false;
    }
    return true;
}

const fs::path& Preferences::File() const { return file_; }

void Preferences::Load() {
    const FileContents contents = ReadWholeFile(file_);
    if (contents.status == ReadStatus::Missing) {
        Log::Info("No preferences file at '{0}' yet; starting with defaults", file_.string());
        return;
    }
    if (contents.status == ReadStatus::Failed) {
        // The file exists but could not be read, so its content is unknown and must not be
        // overwritten by a later Save.
        MoveUnusableFileAside(contents.error);
        return;
    }
    std::string problem;
    const std::optional<Json> document = ParseDocument(contents.bytes, problem);
    if (!document) {
        MoveUnusableFileAside(problem);
        return;
    }
    std::string skippedKeys;
    // One bad entry does not spoil the rest: good entries are stored and the keys of bad ones are
    // collected for a single warning.
    for (const auto& [key, entry] : document->at("entries").items()) {
        if (std::optional<StoredValue> value = ParseEntry(entry)) {
            entries_[key] = std::move(*value);
        } else {
            skippedKeys += (skippedKeys.empty() ? "'" : ", '") + key + "'";
        }
    }
    // The file is copied rather than moved, because it is still a valid document whose other
    // entries were loaded.
    if (!skippedKeys.empty()) CopyFileWithSkippedEntries(skippedKeys);
}

// Returns true when nothing unusable remains at the file's path, which is what Save needs to go
// on. The result is also remembered in unusableFileInPlace_.
bool Preferences::MoveUnusableFileAside(const std::string& problem) {
    const fs::path backup = FreeBackupPath(file_);
    std::error_code code;
    fs::rename(file_, backup, code);
    // A file that has disappeared meanwhile needs no protecting.
    unusableFileInPlace_ = code && code != std::errc::no_such_file_or_directory;
    if (!code) {
        Log::Warning("Preferences file '{0}' is unusable ({1}); moved it to '{2}'", file_.string(),
                     problem, backup.string());
    } else if (unusableFileInPlace_) {
        Log::Error(
            "Preferences file '{0}' is unusable ({1}) and could not be moved to '{2}' ({3}); "
            "it will not be saved over",
            file_.string(), problem, backup.string(), code.message());
    }
    return !unusableFileInPlace_;
}

// Has to happen while the original is still on disk: skipped entries are not in memory, so the
// next Save writes a file without them.
void Preferences::CopyFileWithSkippedEntries(const std::string& skippedKeys) {
    const fs::path backup = FreeBackupPath(file_);
    std::error_code code;
    // Without options copy_file refuses to replace an existing file.
    fs::copy_file(file_, backup, code);
    if (code) {
        Log::Warning(
            "Preferences file '{0}': skipped unusable entries {1}; could not copy the "
            "file to '{2}' ({3}), so they are gone after the next save",
            file_.string(), skippedKeys, backup.string(), code.message());
    } else {
        Log::Warning(
            "Preferences file '{0}': skipped unusable entries {1}; copied the file as it "
            "was to '{2}'",
            file_.string(), skippedKeys, backup.string());
    }
}

// A float volume of 0.5 is written as {"version": 1, "entries": {"volume": {"float": 0.5}}},
// indented by two spaces.
std::string Preferences::Serialize() const {
    Json entries = Json::object();
    for (const auto& [key, value] : entries_) entries[key] = ToJson(value);
    const Json document = {{"version", kFileVersion}, {"entries", std::move(entries)}};
    try {
        // In its default strict mode dump throws type_error on invalid UTF-8. The second attempt
        // below substitutes the bad bytes, so one broken string does not stop the other entries
        // from being saved.
        return document.dump(2) + "\n";
    } catch (const Json::type_error&) {
        Log::Warning(
            "Preferences for '{0}' hold text that is not valid UTF-8; saving it with "
            "replacement characters",
            file_.string());
        return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

}  // namespace engine
