/*
 * Tests the store that keeps ints, floats and strings in a JSON file, above all that no saved data
 * is lost. Most tests set values, save, and open a further store on the same path to see what
 * reached the disk, then check the log and the exact list of files in the folder. Damaged files,
 * failing writes, a second store and a process killed while saving are all played through. Log
 * counts add up until the log is cleared, so tests clear it before a phase that must be judged
 * alone.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

using engine::LogLevel;
using engine::Preferences;
namespace fs = std::filesystem;

namespace {

// ASSERT_TRUE works here because the function returns void; on failure it leaves only this helper,
// and the test is marked as failed but carries on. The folder must exist already, since the stream
// does not create it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// Stream buffer iterators take every byte, whitespace included. A file that cannot be opened gives
// an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    // Directory order is not specified, so sorting is what lets callers compare lists and use
    // fixed positions. Subfolders are listed too, but not their contents.
    std::sort(names.begin(), names.end());
    return names;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// True for "<name>.corrupt-<unix time>" with an optional "-<n>".
bool IsBackupName(const std::string& name, const std::string& of) {
    const std::string prefix = of + ".corrupt-";
    // A search that may match only at position 0 is a prefix test. The size check turns down a
    // name that ends right after the prefix, for which all_of would be true.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return false;
    return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

class PreferencesTest : public ::testing::Test {
protected:
    // Warnings and errors: the lines a person would be told about.
    std::vector<std::string> Problems() const {
        std::vector<std::string> lines;
        for (const auto& line : log_.Lines()) {
            if (line.level != LogLevel::Info) lines.push_back(line.text);
        }
        return lines;
    }

    // Must stay ahead of file_, whose initializer uses it: members are initialized in the order
    // they are declared.
    testkit::TempDir folder_;
    testkit::LogCapture log_;
    fs::path file_ = folder_.Path() / "prefs.json";
};

TEST_F(PreferencesTest, AllThreeTypesSurviveANewStoreOnTheSameFile) {
    const fs::path file = folder_.Path() / "user" / "data" / "prefs.json";  // folders not there yet
    // Values that a careless text form would damage: 0.1 and a third have no exact binary form,
    // minus zero can lose its sign, and the smallest and largest floats can be rounded to zero or
    // out of range.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       123456.789f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest()};
    const std::string text = "Zo\xC3\xAB \xE6\x95\xB0 \"quoted\" back\\slash\nnew line\ttab";
    {
        // The inner block ends this store before the next one is made, so the values found later
        // can only have come from the file.
        Preferences prefs(file);
        prefs.SetInt("LaunchCount", 2);
        prefs.SetInt("Min", INT_MIN);
        prefs.SetInt("Max", INT_MAX);
        for (size_t i = 0; i < floats.size(); ++i) {
            prefs.SetFloat("Float" + std::to_string(i), floats[i]);
        }
        prefs.SetString("Empty", "");
        prefs.SetString("Text", text);
        ASSERT_TRUE(prefs.Save()) << log_.Dump();
    }
    const Preferences reloaded(file);
    EXPECT_EQ(2, reloaded.GetInt("LaunchCount"));
    EXPECT_EQ(INT_MIN, reloaded.GetInt("Min"));
    EXPECT_EQ(INT_MAX, reloaded.GetInt("Max"));
    for (size_t i = 0; i < floats.size(); ++i) {
        // The default of 99 is not in the list, so a missing key shows up as a wrong value.
        const float loaded = reloaded.GetFloat("Float" + std::to_string(i), 99.0f);
        // Compares bits because == treats 0.0 and -0.0 as equal and would not notice a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(floats[i]), std::bit_cast<std::uint32_t>(loaded))
            << floats[i] << " came back as " << loaded;
    }
    EXPECT_TRUE(reloaded.HasKey("Empty"));
    EXPECT_EQ("", reloaded.GetString("Empty", "default"));
    EXPECT_EQ(text, reloaded.GetString("Text"));
    EXPECT_TRUE(Problems().empty()) << log_.Dump();

    // The layout the header documents, so a person can read and edit the file.
    const auto document = nlohmann::json::parse(ReadBytes(file));
    EXPECT_EQ(1, document["version"]);
    EXPECT_EQ(2, document["entries"]["LaunchCount"]["int"]);
    EXPECT_EQ(text, document["entries"]["Text"]["string"]);
}

TEST_F(PreferencesTest, TheFileIsLaidOutAsATwoSpaceDumpWithTheVersionFirst) {
    // No entries, one, and several: the empty object and the commas between entries are the places
    // where a layout can differ.
    for (int entries : {0, 1, 3}) {
        SCOPED_TRACE(entries);
        Preferences prefs(file_);
        // From the second round on, the store loads what the round before saved, so it has to be
        // emptied first.
        prefs.DeleteAll();
        // ordered_json keeps the order of insertion; the plain json type sorts its keys and would
        // put entries before version. The sample keys are already in alphabetical order.
        nlohmann::ordered_json expected = {{"version", 1},
                                           {"entries", nlohmann::ordered_json::object()}};
        const std::vector<std::pair<std::string, nlohmann::ordered_json>> values = {
            {"A \"quoted\" key", {{"string", "Zo\xC3\xAB"}}},
            {"LaunchCount", {{"int", -7}}},
            {"Volume", {{"float", 0.25}}}};
        for (int i = 0; i < entries; ++i) {
            const auto& [key, value] = values[static_cast<size_t>(i)];
            expected["entries"][key] = value;
        }
        if (entries > 0) prefs.SetString("A \"quoted\" key", "Zo\xC3\xAB");
        if (entries > 1) prefs.SetInt("LaunchCount", -7);
        if (entries > 2) prefs.SetFloat("Volume", 0.25f);
        ASSERT_TRUE(prefs.Save()) << log_.Dump();
        EXPECT_EQ(expected.dump(2) + "\n", ReadBytes(file_));
    }
}

// The store writes the file itself and then refuses to load it, so size alone is the reason. The
// file is moved and not copied, which is why a single name is left in the folder.
TEST_F(PreferencesTest, AFileFarLargerThanSettingsAreIsSetAsideWithOneLine) {
    {
        Preferences prefs(file_);
        for (int i = 0; i < 20000; ++i)
            prefs.SetString("Key" + std::to_string(i), std::string(40, 'v'));
        ASSERT_TRUE(prefs.Save()) << log_.Dump();
    }
    // In the two-space layout an entry with a five-digit number takes about 84 bytes, so 20000
    // entries make roughly 1.7 million, well over the 1048576 checked here.
    ASSERT_GT(fs::file_size(file_), 1024u * 1024u);
    const Preferences reloaded(file_);
    EXPECT_FALSE(reloaded.HasKey("Key0"));
    ASSERT_EQ(1u, Problems().size()) << log_.Dump();
    EXPECT_TRUE(Contains(Problems()[0], "more than the")) << Problems()[0];
    const auto names = FileNames(folder_.Path());
    ASSERT_EQ(1u, names.size());
    EXPECT_TRUE(IsBackupName(names[0], "prefs.json")) << names[0];
}

// A key holds one value of one type. Asking for another type gives the caller's default, and
// setting another type replaces the value. The reload shows that no trace of the earlier types was
// saved.
TEST_F(PreferencesTest, AValueOfAnotherTypeReplacesTheOldOneAndIsNeverConverted) {
    Preferences prefs(file_);
    prefs.SetInt("Volume", 3);
    EXPECT_EQ(-1.0f, prefs.GetFloat("Volume", -1.0f));
    EXPECT_EQ("none", prefs.GetString("Volume", "none"));
    prefs.SetFloat("Volume", 0.5f);
    EXPECT_EQ(7, prefs.GetInt("Volume", 7));
    EXPECT_EQ(0.5f, prefs.GetFloat("Volume"));
    prefs.SetString("Volume", "loud");
    EXPECT_EQ(-1.0f, prefs.GetFloat("Volume", -1.0f));
    EXPECT_EQ("loud", prefs.GetString("Volume"));
    ASSERT_TRUE(prefs.Save()) << log_.Dump();

    const Preferences reloaded(file_);
    EXPECT_EQ("loud", reloaded.GetString("Volume"));
    EXPECT_EQ(7, reloaded.GetInt("Volume", 7));
    EXPECT_EQ(-1.0f, reloaded.GetFloat("Volume", -1.0f));
}

// Reads disk and memory side by side: after each change the open store shows the new state, while
// a fresh store on the same file still shows the old one until Save.
TEST_F(PreferencesTest, ChangesReachTheFileOnlyOnSave) {
    Preferences prefs(file_);
    prefs.SetInt("Kept", 1);
    prefs.SetInt("Dropped", 2);
    ASSERT_TRUE(prefs.Save()) << log_.Dump();

    prefs.DeleteKey("Dropped");
    prefs.SetInt("Kept", 5);
    prefs.SetString("New", "x");
    EXPECT_FALSE(prefs.HasKey("Dropped"));
    {
        const Preferences onDisk(file_);
        EXPECT_TRUE(onDisk.HasKey("Dropped"));
        EXPECT_EQ(1, onDisk.GetInt("Kept"));
        EXPECT_FALSE(onDisk.HasKey("New"));
    }
    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    {
        const Preferences onDisk(file_);
        EXPECT_FALSE(onDisk.HasKey("Dropped"));
        EXPECT_EQ(5, onDisk.GetInt("Kept"));
        EXPECT_EQ("x", onDisk.GetString("New"));
    }

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Kept"));
    // DeleteAll has emptied only the memory so far; the file still holds the 5 from the last save.
    EXPECT_EQ(5, Preferences(file_).GetInt("Kept"));
    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    const Preferences cleared(file_);
    EXPECT_FALSE(cleared.HasKey("Kept"));
    EXPECT_FALSE(cleared.HasKey("New"));
}

TEST_F(PreferencesTest, AMissingFileGivesDefaultsWithoutWarningAndWritesNothing) {
    const Preferences prefs(file_);
    EXPECT_EQ(file_, prefs.File());
    EXPECT_FALSE(prefs.HasKey("LaunchCount"));
    EXPECT_EQ(0, prefs.GetInt("LaunchCount"));
    EXPECT_EQ(42, prefs.GetInt("LaunchCount", 42));
    EXPECT_EQ(0.25f, prefs.GetFloat("Volume", 0.25f));
    EXPECT_EQ("fallback", prefs.GetString("Name", "fallback"));
    EXPECT_TRUE(Problems().empty()) << log_.Dump();
    // Opening a store and reading defaults must leave nothing in the folder, not even a helper
    // file.
    EXPECT_TRUE(FileNames(folder_.Path()).empty());
}

// One damaged file for the test below: a label for failure messages and the exact bytes to write.
struct UnusableFile {
    const char* what;
    std::string bytes;
};

std::vector<UnusableFile> UnusableFiles() {
    // A fixed seed makes the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise;
    for (int i = 0; i < 512; ++i) noise += static_cast<char>(random() & 0xFF);
    // Neither a zero byte nor 0xFF can begin a JSON text, so the noise cannot pass for a document
    // by chance.
    noise[0] = '\0';
    noise[1] = '\xFF';
    // A sound document, used as the base for the truncated case and the one with trailing text, so
    // that only the damage can be the cause of refusal.
    const std::string valid =
        R"({"version": 1, "entries": {"LaunchCount": {"int": 2}, "Name": {"string": "Ada"}}})";
    return {
        {"random bytes", noise},
        {"empty file", ""},
        {"truncated JSON", valid.substr(0, valid.size() / 2)},
        {"text after the document", valid + "}"},
        {"array at the top", R"([{"LaunchCount": {"int": 2}}])"},
        {"no version", R"({"entries": {"LaunchCount": {"int": 2}}})"},
        {"another version", R"({"version": 2, "entries": {"LaunchCount": {"int": 2}}})"},
        {"no entries", R"({"version": 1})"},
        {"entries not an object", R"({"version": 1, "entries": [{"int": 2}]})"},
    };
}

// Each file must end up under a backup name with its bytes unchanged, with one log line naming
// both paths. The store then works as if new, and saving must not touch the backup.
TEST_F(PreferencesTest, AnUnusableFileIsMovedAsideWithOneLineAndTheStoreStartsEmpty) {
    int index = 0;
    for (const UnusableFile& unusable : UnusableFiles()) {
        SCOPED_TRACE(unusable.what);
        // A folder for each case keeps the directory listing down to that case's own files.
        const fs::path folder = folder_.Path() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path file = folder / "prefs.json";
        WriteBytes(file, unusable.bytes);
        log_.Clear();

        Preferences prefs(file);
        const std::vector<std::string> names = FileNames(folder);
        // One name only: the bad file has been moved, so its old path is free.
        ASSERT_EQ(1u, names.size());
        const fs::path backup = folder / names[0];
        EXPECT_TRUE(IsBackupName(names[0], "prefs.json")) << names[0];
        EXPECT_EQ(unusable.bytes, ReadBytes(backup));
        const std::vector<std::string> problems = Problems();
        ASSERT_EQ(1u, problems.size()) << log_.Dump();
        EXPECT_TRUE(Contains(problems[0], file.string())) << problems[0];
        EXPECT_TRUE(Contains(problems[0], backup.string())) << problems[0];
        EXPECT_FALSE(prefs.HasKey("LaunchCount"));
        EXPECT_EQ(5, prefs.GetInt("LaunchCount", 5));

        prefs.SetInt("LaunchCount", 3);
        ASSERT_TRUE(prefs.Save()) << log_.Dump();
        EXPECT_EQ(3, Preferences(file).GetInt("LaunchCount"));
        EXPECT_EQ(unusable.bytes, ReadBytes(backup));
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsMovedAsideWhole) {
    // A folder in the file's place cannot be read as a file. Its content must survive the move,
    // and the freed path must accept a save afterwards.
    fs::create_directories(file_);
    WriteBytes(file_ / "inside.txt", "kept");

    Preferences prefs(file_);
    EXPECT_EQ(1u, Problems().size()) << log_.Dump();
    const std::vector<std::string> names = FileNames(folder_.Path());
    ASSERT_EQ(1u, names.size());
    EXPECT_TRUE(IsBackupName(names[0], "prefs.json")) << names[0];
    EXPECT_EQ("kept", ReadBytes(folder_.Path() / names[0] / "inside.txt"));
    prefs.SetInt("LaunchCount", 1);
    EXPECT_TRUE(prefs.Save()) << log_.Dump();
}

// The three rounds usually fall within the same second, so the time in the name is not enough to
// tell the backups apart. If one replaced another, fewer than three contents would be found. The
// samples are already in sorted order, to match the sorted result.
TEST_F(PreferencesTest, BackupsNeverReplaceOlderOnes) {
    const std::vector<std::string> contents = {"first garbage", "second garbage", "third garbage"};
    for (const std::string& bytes : contents) {
        WriteBytes(file_, bytes);
        // Made only for what its constructor does: it finds the garbage and moves it aside.
        Preferences prefs(file_);
    }
    std::vector<std::string> backedUp;
    for (const std::string& name : FileNames(folder_.Path())) {
        EXPECT_TRUE(IsBackupName(name, "prefs.json")) << name;
        backedUp.push_back(ReadBytes(folder_.Path() / name));
    }
    std::sort(backedUp.begin(), backedUp.end());
    EXPECT_EQ(contents, backedUp);
}

// Here the document as a whole is sound and only some entries are not. The file therefore stays
// where it is, a copy is made, the good entries load, and a single log line names every skipped
// key.
TEST_F(PreferencesTest, UnusableEntriesAreSkippedAfterTheFileIsCopied) {
    // The limits of int are accepted and one step beyond them is not: 2147483647 loads, 2147483648
    // is skipped. 1e300 is a valid double but far above the largest float, about 3.4e38. A whole
    // number such as 2 is accepted as a float.
    const std::string original = R"({
  "version": 1,
  "entries": {
    "Count": {"int": -7},
    "IntMax": {"int": 2147483647},
    "IntMin": {"int": -2147483648},
    "Volume": {"float": 0.5},
    "WholeVolume": {"float": 2},
    "Name": {"string": "Ada"},
    "IntAsText": {"int": "3"},
    "IntWithFraction": {"int": 1.5},
    "IntTooLarge": {"int": 2147483648},
    "IntTooSmall": {"int": -2147483649},
    "FloatAsText": {"float": "0.5"},
    "FloatTooLarge": {"float": 1e300},
    "StringAsNumber": {"string": 5},
    "UnknownKind": {"bool": true},
    "TwoKinds": {"int": 1, "float": 2.0},
    "NoKind": {},
    "NotAnObject": 7
  }
})";
    const std::vector<std::string> badKeys = {"IntAsText",      "IntWithFraction", "IntTooLarge",
                                              "IntTooSmall",    "FloatAsText",     "FloatTooLarge",
                                              "StringAsNumber", "UnknownKind",     "TwoKinds",
                                              "NoKind",         "NotAnObject"};
    WriteBytes(file_, original);

    Preferences prefs(file_);
    const std::vector<std::string> problems = Problems();
    ASSERT_EQ(1u, problems.size()) << log_.Dump();
    EXPECT_TRUE(Contains(problems[0], file_.string())) << problems[0];
    for (const std::string& key : badKeys) {
        EXPECT_TRUE(Contains(problems[0], "'" + key + "'"))
            << key << " not named in " << problems[0];
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    EXPECT_EQ(-7, prefs.GetInt("Count"));
    EXPECT_EQ(INT_MAX, prefs.GetInt("IntMax"));
    EXPECT_EQ(INT_MIN, prefs.GetInt("IntMin"));
    EXPECT_EQ(0.5f, prefs.GetFloat("Volume"));
    EXPECT_EQ(2.0f, prefs.GetFloat("WholeVolume"));
    EXPECT_EQ("Ada", prefs.GetString("Name"));

    const std::vector<std::string> names = FileNames(folder_.Path());
    // The original and its copy. The plain name sorts first because it is a prefix of the other.
    ASSERT_EQ(2u, names.size());
    EXPECT_EQ("prefs.json", names[0]);
    EXPECT_TRUE(IsBackupName(names[1], "prefs.json")) << names[1];
    EXPECT_TRUE(Contains(problems[0], (folder_.Path() / names[1]).string())) << problems[0];
    EXPECT_EQ(original, ReadBytes(folder_.Path() / names[1]));
    // Loading alone must not rewrite the file; the skipped entries leave it only at the next save.
    EXPECT_EQ(original, ReadBytes(file_));

    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    log_.Clear();
    const Preferences reloaded(file_);
    // The save wrote only the good entries, so this load has nothing to complain about and makes
    // no second copy.
    EXPECT_TRUE(Problems().empty()) << log_.Dump();
    EXPECT_EQ(-7, reloaded.GetInt("Count"));
    EXPECT_FALSE(reloaded.HasKey("IntAsText"));
    EXPECT_EQ(original, ReadBytes(folder_.Path() / names[1]));
}

// Two forms of left-over temporary name are planted. After the saves both must be gone, along with
// any temporary file the saves made themselves.
TEST_F(PreferencesTest, SaveLeavesOnlyTheFileBehind) {
    WriteBytes(folder_.Path() / "prefs.json.tmp", "left over from a crash of an older version");
    WriteBytes(folder_.Path() / "prefs.json.tmp-4242-7", "left over from a crash");
    Preferences prefs(file_);
    prefs.SetInt("LaunchCount", 1);
    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    prefs.SetInt("LaunchCount", 2);
    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FileNames(folder_.Path()));
    EXPECT_EQ(2, Preferences(file_).GetInt("LaunchCount"));
}

TEST_F(PreferencesTest, SaveFailsWithALineWhenTheFolderCannotBeMade) {
    // A plain file stands where the store would need a folder, so the folder cannot be made.
    const fs::path blocker = folder_.Path() / "blocker";
    WriteBytes(blocker, "a plain file");
    const fs::path file = blocker / "prefs.json";

    Preferences prefs(file);
    prefs.SetInt("LaunchCount", 4);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(1, log_.Count(file.string(), LogLevel::Error)) << log_.Dump();
    // Still one line in all: opening a store on such a path is silent and only the save complains.
    EXPECT_EQ(1u, Problems().size()) << log_.Dump();
    // A failed save leaves the values in memory, so a later save can still write them.
    EXPECT_EQ(4, prefs.GetInt("LaunchCount"));
    EXPECT_EQ(std::vector<std::string>{"blocker"}, FileNames(folder_.Path()));
    EXPECT_EQ("a plain file", ReadBytes(blocker));
}

TEST_F(PreferencesTest, AFailedRenameLeavesNoTemporaryFile) {
    Preferences prefs(file_);
    // Must come after the store is made: a folder found at opening would be moved aside, and the
    // save would then succeed. Now the new file cannot be renamed over it, and its temporary form
    // has to be removed.
    fs::create_directories(file_ / "child");  // a folder now sits where the file goes
    prefs.SetInt("LaunchCount", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(1, log_.Count(file_.string(), LogLevel::Error)) << log_.Dump();
    EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FileNames(folder_.Path()));
    EXPECT_TRUE(fs::is_directory(file_ / "child"));
}

TEST_F(PreferencesTest, AFailingSaveIsReportedOnceAndAgainOnlyWhenTheCauseChanges) {
    const fs::path blocker = folder_.Path() / "blocker";
    WriteBytes(blocker, "a plain file");
    const fs::path file = blocker / "prefs.json";
    Preferences prefs(file);
    // Three failures with the same cause, yet the log may hold only one line for them.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(1, log_.Count("Could not save preferences", LogLevel::Error)) << log_.Dump();

    fs::remove(blocker);
    fs::create_directories(file / "child");  // now a folder stands where the file goes
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(prefs.Save());
    // The log was not cleared, so 2 means one line for the blocked folder and one for the new
    // cause.
    EXPECT_EQ(2, log_.Count("Could not save preferences", LogLevel::Error)) << log_.Dump();

    fs::remove_all(file);
    EXPECT_TRUE(prefs.Save());
    // The first success after a failure is announced; the save that follows must not announce it
    // again.
    EXPECT_EQ(1, log_.Count("saved to '" + file.string() + "' again", LogLevel::Info))
        << log_.Dump();
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(2, log_.Count("Could not save preferences", LogLevel::Error)) << log_.Dump();
}

// The first store owns the folder while it lives. Later ones, in another process or in this one,
// may not write; their saves return false, and the owner must still be able to save afterwards.
TEST_F(PreferencesTest, ASecondStoreOnTheFolderSaysSoOnceAndNeverWrites) {
    Preferences first(file_);
    first.SetInt("LaunchCount", 1);
    ASSERT_TRUE(first.Save()) << log_.Dump();
    const std::string saved = ReadBytes(file_);

    // Another copy of the game: its own process, the same folder.
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        Preferences second(file_);
        second.SetInt("LaunchCount", 99);
        // The second call runs only if the first returned false, so the child tries twice and
        // reports success if either attempt wrote.
        const bool wrote = second.Save() || second.Save();
        // _exit skips destructors and the test framework's shutdown. A normal exit from the child
        // could remove the temporary folder while the parent is still using it.
        _exit(wrote || second.OwnsFolder() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    // A child that crashed is a failure too, so the normal exit is checked before its code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second store wrote";
    EXPECT_EQ(saved, ReadBytes(file_));

    // In one process too, and it says so once.
    Preferences second(file_);
    EXPECT_FALSE(second.Save());
    EXPECT_FALSE(second.Save());
    EXPECT_EQ(1, log_.Count("Another copy of the game", LogLevel::Warning)) << log_.Dump();
    first.SetInt("LaunchCount", 2);
    EXPECT_TRUE(first.Save());
    EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FileNames(folder_.Path()));
}

TEST_F(PreferencesTest, AFileThatIsASymbolicLinkIsSavedThroughToItsTarget) {
    const fs::path real = folder_.Path() / "elsewhere" / "real.json";
    fs::create_directories(real.parent_path());
    WriteBytes(real, R"({"version": 1, "entries": {"Kept": {"int": 5}}})");
    // The relative target is resolved from the folder that holds the link, not from the working
    // directory.
    fs::create_symlink("elsewhere/real.json", file_);
    {
        Preferences prefs(file_);
        EXPECT_EQ(5, prefs.GetInt("Kept"));
        prefs.SetInt("LaunchCount", 3);
        ASSERT_TRUE(prefs.Save()) << log_.Dump();
    }
    // symlink_status looks at the link itself, while status would follow it. Renaming a new file
    // over the link would have turned it into a plain file and left the target out of date.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_EQ(3, Preferences(real).GetInt("LaunchCount"));
    EXPECT_EQ(3, Preferences(file_).GetInt("LaunchCount"));
    // Nothing but the target may remain in its folder, so temporary files are cleaned up there as
    // well.
    EXPECT_EQ(std::vector<std::string>{"real.json"}, FileNames(real.parent_path()));
    EXPECT_TRUE(Problems().empty()) << log_.Dump();
}

// In each of 300 rounds a child saves 0, 1, 2 and so on, continuing from the file, and sends each
// number through a pipe once Save has returned. After the kill, the file must load without
// complaint and hold at least the last number sent.
TEST_F(PreferencesTest, KilledAtAnyMomentOfSavingTheFileLoadsWithEveryFlushedValue) {
    // A writer process saves a rising count and reports each count whose save returned;
    // it is killed at a random moment, and the next writer starts where the file says.
    std::mt19937 random(20261224);
    int lastReported = -1;
    for (int round = 0; round < 300; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(0, pipe(pipeEnds));
        const pid_t writer = fork();
        ASSERT_NE(-1, writer);
        if (writer == 0) {
            // The child uses only the writing end.
            close(pipeEnds[0]);
            Preferences prefs(file_);
            // The default of -1 makes the very first count 0. The loop has no end of its own: the
            // writer stops by being killed, or exits with 3 or 4 if a save or a report fails.
            for (int count = prefs.GetInt("Count", -1) + 1;; ++count) {
                prefs.SetInt("Count", count);
                // The length changes with every count, from 0 to 4095, so an old and a new file
                // differ in size and a mixture of the two would not parse cleanly.
                prefs.SetString("Padding", std::string(static_cast<size_t>(count % 4096), 'p'));
                if (!prefs.Save()) _exit(3);
                if (write(pipeEnds[1], &count, sizeof count) != sizeof count) _exit(4);
            }
        }
        // The parent must give up its copy of the writing end, or its reads would never see the
        // end of the pipe after the writer's death.
        close(pipeEnds[1]);
        // A slow build (sanitizers, a busy machine) may take longer than the longest wait just
        // to start a writer, so the wait begins once the writer has saved.
        int count = 0;
        // Blocks until the first report arrives, or returns 0 if the writer ended without one.
        if (read(pipeEnds[0], &count, sizeof count) == sizeof count) lastReported = count;
        // Waits between 0 and 3 milliseconds, so that the kill falls at varying points of a save.
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(writer, waitpid(writer, &status, 0));
        // True only if the signal ended the writer; an exit with 3 or 4 fails here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        while (read(pipeEnds[0], &count, sizeof count) == sizeof count) lastReported = count;
        // By now the reports still in the pipe have been drained up to its end, so lastReported is
        // the last one sent.
        close(pipeEnds[0]);

        log_.Clear();
        const Preferences loaded(file_);
        ASSERT_TRUE(Problems().empty()) << "round " << round << ": " << log_.Dump();
        // The file may be ahead but never behind. If 41 was reported and the kill came after 42
        // was saved but before its report, the file holds 42, which is fine; 40 would be a lost
        // save.
        ASSERT_GE(loaded.GetInt("Count", -1), lastReported) << "round " << round;
    }
    // Guards against passing without having tested anything, as would happen if the writers hardly
    // ever saved.
    EXPECT_GT(lastReported, 20) << "the writers got to save";
}

// Makes writes past the given size fail with EFBIG instead of stopping the process.
class FileSizeLimit {
public:
    // The limit applies to the whole process and every file it writes, so an instance should live
    // only around the call under test.
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved_));
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard limit stays, which is what allows the
        // destructor to raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &limited));
        // The default action of SIGXFSZ ends the process; once it is ignored, the write returns an
        // error instead.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        // The limit goes first, so there is no moment when it still holds while the signal could
        // end the process again.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    // A copy would restore the saved state a second time, perhaps in the middle of another
    // instance's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
};

TEST_F(PreferencesTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    Preferences prefs(file_);
    prefs.SetString("Name", "Ada");
    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    const std::string before = ReadBytes(file_);

    prefs.SetString("Story", std::string(64 * 1024, 'x'));
    {
        // 8 KiB is far less than the 64 KiB story, so the write gets under way and then fails. The
        // block lifts the limit before the results are checked.
        FileSizeLimit limit(8 * 1024);
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_EQ(1, log_.Count(file_.string(), LogLevel::Error)) << log_.Dump();
    // The half-written data must never have reached the real file; the new content may replace it
    // only once complete.
    EXPECT_EQ(before, ReadBytes(file_));
    EXPECT_EQ(std::vector<std::string>{"prefs.json"}, FileNames(folder_.Path()));
    EXPECT_EQ("Ada", Preferences(file_).GetString("Name"));
}

TEST_F(PreferencesTest, AnUnusableFileThatCannotBeMovedAsideIsNeverSavedOver) {
    // A name so long that the backup name no longer fits the file system's limit.
    const fs::path file = folder_.Path() / (std::string(245, 'p') + ".json");
    // The name has 245 + 5 = 250 characters, which fits the usual limit of 255, but adding the
    // nine of ".corrupt-" already makes 259.
    WriteBytes(file, "not json");

    Preferences prefs(file);
    EXPECT_EQ(1, log_.Count(file.string(), LogLevel::Error)) << log_.Dump();
    prefs.SetInt("LaunchCount", 1);
    // The bad file could not be kept under another name, so saving would destroy its only copy;
    // the store has to refuse.
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ("not json", ReadBytes(file));
    EXPECT_EQ(std::vector<std::string>{file.filename().string()}, FileNames(folder_.Path()));

    // Once the person has taken the file away there is nothing left to protect.
    fs::remove(file);
    EXPECT_TRUE(prefs.Save()) << log_.Dump();
    EXPECT_EQ(1, Preferences(file).GetInt("LaunchCount"));
}

// JSON has no way to write NaN or infinity. Such a value is turned down when it is set, with a
// line for each, and the key keeps what it had: Volume stays 0.5, while Speed and Drag never come
// into being.
TEST_F(PreferencesTest, NonFiniteFloatsAreRefusedWithALine) {
    Preferences prefs(file_);
    prefs.SetFloat("Volume", 0.5f);
    prefs.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("Speed", std::numeric_limits<float>::infinity());
    prefs.SetFloat("Drag", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(3u, Problems().size()) << log_.Dump();
    EXPECT_EQ(0.5f, prefs.GetFloat("Volume"));
    EXPECT_FALSE(prefs.HasKey("Speed"));
    EXPECT_FALSE(prefs.HasKey("Drag"));

    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    log_.Clear();
    EXPECT_EQ(0.5f, Preferences(file_).GetFloat("Volume"));
    EXPECT_TRUE(Problems().empty()) << log_.Dump();
}

// The byte 0xFF cannot occur in UTF-8. On saving it becomes U+FFFD, the bytes EF BF BD, with one
// log line, so a single bad string does not stop the other values from being saved.
TEST_F(PreferencesTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    Preferences prefs(file_);
    prefs.SetString("Name", "Ad\xFF!");
    prefs.SetInt("LaunchCount", 3);
    ASSERT_TRUE(prefs.Save()) << log_.Dump();
    EXPECT_EQ(1u, Problems().size()) << log_.Dump();

    log_.Clear();
    const Preferences reloaded(file_);
    // The file now holds valid text, so loading it gives no further line.
    EXPECT_TRUE(Problems().empty()) << log_.Dump();
    EXPECT_EQ("Ad\xEF\xBF\xBD!", reloaded.GetString("Name"));
    EXPECT_EQ(3, reloaded.GetInt("LaunchCount"));
}

}  // namespace
