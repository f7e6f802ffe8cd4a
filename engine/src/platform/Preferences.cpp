#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The file promises 32-bit integers on every platform we ship.
static_assert(sizeof(int) == 4);

// Map-backed, so reading a large file stays n log n (the insertion-ordered variant looks every
// key up linearly). The file is written by hand, with "version" first.
using Json = nlohmann::json;
using StoredValue = std::variant<int, float, std::string>;

constexpr int kFileVersion = 1;
// A few dozen settings take a few kilobytes; a file far beyond that is not ours to trust.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

enum class ReadStatus { Read, Missing, Failed, TooLarge };

struct FileContents {
    ReadStatus status = ReadStatus::Read;
    std::string bytes;
    std::string error;
};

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
    struct stat info {};
    if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        contents.status = ReadStatus::TooLarge;
        contents.error = Format("{0} bytes, more than the {1} a settings file may have",
                                static_cast<std::uintmax_t>(info.st_size), kMaxFileBytes);
        ::close(fd);
        return contents;
    }
    char buffer[4096];
    for (;;) {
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

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// "<name>.tmp-": what every temporary file of a save starts with. A very long name is cut, so
// the temporary name still fits the file system's limit of 255 bytes.
std::string TemporaryPrefix(const fs::path& file) {
    constexpr size_t kKeptNameBytes = 200;
    return file.filename().string().substr(0, kKeptNameBytes) + ".tmp-";
}

// A name no other write (of this process or another) uses: pid and a running number.
fs::path UniqueTemporaryPath(const fs::path& file) {
    static std::atomic<unsigned long> counter{0};
    return FolderOf(file) /
           (TemporaryPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

// Creates the file (never one that exists) and makes its bytes durable; on failure removes it.
// Errors name the folder, not the temporary name, so the same cause reads the same each time.
bool WriteSyncedFile(const fs::path& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error =
            Format("cannot create a file in '{0}': {1}", FolderOf(path).string(), ErrnoText(errno));
        return false;
    }
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = errno;
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (!written) {
        error = Format("cannot write a file in '{0}': {1}", FolderOf(path).string(),
                       ErrnoText(failure));
        ::unlink(path.c_str());
    }
    return written;
}

// Makes a rename inside the folder durable.
bool SyncFolder(const fs::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced) error = ErrnoText(errno);
    if (fd >= 0) ::close(fd);
    return synced;
}

bool WriteAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
    const fs::path folder = FolderOf(file);
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        error = Format("cannot create the folder '{0}': {1}", folder.string(), code.message());
        return false;
    }
    const fs::path temporary = UniqueTemporaryPath(file);
    if (!WriteSyncedFile(temporary, bytes, error)) return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot replace it: " + ErrnoText(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    std::string syncError;
    if (!SyncFolder(folder, syncError)) {
        Log::Warning(
            "Saved preferences to '{0}' but could not sync its folder ({1}); a power loss "
            "now may bring back the previous file",
            file.string(), syncError);
    }
    return true;
}

// Where a save goes: the file, or the end of the chain of symbolic links it is.
std::optional<fs::path> SaveTarget(const fs::path& file, std::string& error) {
    constexpr int kMaxLinks = 40;
    fs::path target = file;
    std::error_code code;
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, code)); ++links) {
        if (links == kMaxLinks) {
            error = "it is a chain of more than 40 symbolic links";
            return std::nullopt;
        }
        fs::path next = fs::read_symlink(target, code);
        if (code) {
            error =
                Format("cannot read the symbolic link '{0}': {1}", target.string(), code.message());
            return std::nullopt;
        }
        target = next.is_absolute() ? next : FolderOf(target) / next;
    }
    return target;
}

bool IsTaken(const fs::path& path) {
    std::error_code code;
    // An unknown status (say, a name too long) counts as free; the rename then says why.
    return fs::exists(fs::symlink_status(path, code));
}

// "<name>.corrupt-<unix time>", with a counter when that name is taken.
fs::path FreeBackupPath(const fs::path& file) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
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
        problem = Format("not valid JSON: {0}", error.what());
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    const auto version = document.find("version");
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

std::optional<StoredValue> ParseInt(const Json& value) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<int>(number);
    }
    return std::nullopt;
}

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

template <class T, class Entries>
T Lookup(const Entries& entries, const std::string& key, const T& fallback) {
    const auto found = entries.find(key);
    if (found == entries.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) { Load(); }

Preferences::~Preferences() {
    if (folderLock_ >= 0) ::close(folderLock_);
}

bool Preferences::LockFolder() {
    if (folderLock_ >= 0) return true;
    if (secondInstance_) return false;
    const fs::path folder = FolderOf(file_);
    std::error_code ignored;
    fs::create_directories(folder, ignored);  // when this fails, the save says why
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        folderLock_ = fd;
        RemoveStaleTemporaries();
        return true;
    }
    secondInstance_ = errno == EWOULDBLOCK;
    ::close(fd);
    if (secondInstance_) {
        Log::Warning(
            "Another copy of the game is using the settings in '{0}'; this one reads them but "
            "saves nothing",
            folder.string());
    }
    return !secondInstance_;
}

void Preferences::RemoveStaleTemporaries() const {
    const std::string prefix = TemporaryPrefix(file_);
    // Earlier versions used one fixed name, "<name>.tmp".
    const std::string fixedName = file_.filename().string() + ".tmp";
    std::error_code code;
    for (const auto& item : fs::directory_iterator(FolderOf(file_), code)) {
        const std::string name = item.path().filename().string();
        if (name.rfind(prefix, 0) == 0 || name == fixedName) fs::remove(item.path(), code);
    }
}

void Preferences::SetInt(const std::string& key, int value) { entries_[key] = value; }

void Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning(
            "Preferences: refused to store {0} under '{1}', only finite floats can be saved", value,
            key);
        return;
    }
    entries_[key] = value;
}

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

bool Preferences::HasKey(const std::string& key) const { return entries_.count(key) > 0; }

void Preferences::DeleteKey(const std::string& key) { entries_.erase(key); }

void Preferences::DeleteAll() { entries_.clear(); }

bool Preferences::Save() {
    if (!LockFolder()) return false;
    if (unusableFileInPlace_ && !MoveUnusableFileAside("found when it was loaded")) return false;
    std::string error;
    if (!WriteFile(error)) {
        if (error != lastSaveError_) {
            Log::Error("Could not save preferences to '{0}': {1}", file_.string(), error);
        }
        lastSaveError_ = error;
        return false;
    }
    if (!lastSaveError_.empty()) Log::Info("Preferences saved to '{0}' again", file_.string());
    lastSaveError_.clear();
    return true;
}

bool Preferences::WriteFile(std::string& error) {
    const std::optional<fs::path> target = SaveTarget(file_, error);
    return target && WriteAtomically(*target, Serialize(), error);
}

const fs::path& Preferences::File() const { return file_; }

void Preferences::Load() {
    const FileContents contents = ReadWholeFile(file_);
    if (contents.status == ReadStatus::Missing) {
        Log::Info("No preferences file at '{0}' yet; starting with defaults", file_.string());
        return;
    }
    if (contents.status == ReadStatus::Failed || contents.status == ReadStatus::TooLarge) {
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
    for (const auto& [key, entry] : document->at("entries").items()) {
        if (std::optional<StoredValue> value = ParseEntry(entry)) {
            entries_[key] = std::move(*value);
        } else {
            skippedKeys += (skippedKeys.empty() ? "'" : ", '") + key + "'";
        }
    }
    if (!skippedKeys.empty()) CopyFileWithSkippedEntries(skippedKeys);
}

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

std::string Preferences::Serialize() const {
    // The layout of a two-space indented dump, written entry by entry so that saving stays
    // linear in the number of entries.
    bool replaced = false;
    auto text = [&replaced](const Json& value) {
        try {
            return value.dump();
        } catch (const Json::type_error&) {
            replaced = true;
            return value.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    };
    std::string out = "{\n  \"version\": " + std::to_string(kFileVersion) + ",\n  \"entries\": {";
    const char* separator = "\n";
    for (const auto& [key, value] : entries_) {
        const Json entry = ToJson(value);
        out += separator;
        out += "    " + text(key) + ": {\n      \"" + entry.begin().key() +
               "\": " + text(entry.begin().value()) + "\n    }";
        separator = ",\n";
    }
    out += entries_.empty() ? "}\n}\n" : "\n  }\n}\n";
    if (replaced) {
        Log::Warning(
            "Preferences for '{0}' hold text that is not valid UTF-8; saving it with "
            "replacement characters",
            file_.string());
    }
    return out;
}

}  // namespace engine
