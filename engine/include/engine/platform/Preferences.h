#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The game's persistent key-value store: integers, floats and strings in one JSON file in the
// user's data folder. The file is meant to be readable by a person:
//
//   {
//     "version": 1,
//     "entries": {
//       "LaunchCount": {
//         "int": 2
//       },
//       "MusicVolume": {
//         "float": 0.75
//       },
//       "PlayerName": {
//         "string": "Ada"
//       }
//     }
//   }
//
// A float is written as the JSON number of its exact double value, so it reads back bit for bit.
// Strings are UTF-8; invalid bytes are saved as U+FFFD, with a warning.
//
// Loading never fails. A missing file is an empty store. A file that cannot be read, is not
// JSON, or has another version or shape is renamed to "<name>.corrupt-<unix time>" (with a
// "-2", "-3"... suffix rather than replacing an older backup) and the store starts empty; if it
// cannot be renamed, each Save tries again and refuses to write over it. Entries that are not
// exactly one of the three kinds above are skipped and the rest is kept; the file is copied to
// such a backup name too, so the skipped values stay on disk. Each case logs one line.
//
// Set and Delete change memory only. Save writes a temporary file of its own beside the real one,
// syncs it, renames it over the real file and syncs the folder: after a crash at any moment the
// file holds either the old or the new store. A file that is a symbolic link is saved through to
// the link's target, in the target's folder. A failing save logs its reason once, and again only
// when the reason changes.
//
// The first save locks the store's folder (an advisory lock) for as long as the store lives. A
// second store on the same folder that wants to save, say a second copy of the game, says once
// that it is second and never writes the file; reading it is always allowed.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void SetInt(const std::string& key, int value);
    // Non-finite values cannot be stored in JSON: they are refused with a warning.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // A key holding another type gives the default; numbers are never converted.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the whole store to the file; false (with a logged reason) when it could not.
    bool Save();
    const std::filesystem::path& File() const;
    // False once a save found another store holding the folder: this one saves nothing.
    bool OwnsFolder() const { return !secondInstance_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    // Takes the folder's lock before the first write; false when another store holds it.
    bool LockFolder();
    // Temporary files of earlier runs that ended before their rename.
    void RemoveStaleTemporaries() const;
    bool WriteFile(std::string& error);
    // Returns false when the file is still in place (the reason is logged).
    bool MoveUnusableFileAside(const std::string& problem);
    void CopyFileWithSkippedEntries(const std::string& skippedKeys);
    std::string Serialize() const;

    std::filesystem::path file_;
    std::map<std::string, Value> entries_;
    // An unusable file that could not be moved aside: saving would destroy it.
    bool unusableFileInPlace_ = false;
    int folderLock_ = -1;
    bool secondInstance_ = false;
    // The reason the last save failed; empty after a success.
    std::string lastSaveError_;
};

}  // namespace engine
