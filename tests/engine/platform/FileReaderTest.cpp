/*
 * Checks reading a whole file into bytes, the size limit with its error text, and the test for
 * existence. Each test writes small files into its own temporary folder and reads them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileReader.h"
#include "testkit/TempDir.h"

using engine::FileReader;

namespace {

class FileReaderTest : public ::testing::Test {
protected:
    // Binary mode keeps newlines as they are. The unnamed stream is closed at the end of its
    // statement, so the text is on disk before the path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = folder.Path() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    testkit::TempDir folder;
};

TEST_F(FileReaderTest, ReadsAWholeFileByteForByte) {
    // The length of 17 is given because the text holds a zero byte, at which a plain C string
    // would end.
    std::string text("line one\n\0binary\xff", 17);
    auto bytes = FileReader::ReadAll(Write("data.bin", text));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), *bytes);

    auto empty = FileReader::ReadAll(Write("empty.txt", ""));
    ASSERT_TRUE(empty) << "an empty file is a file";
    EXPECT_TRUE(empty->empty());
}

TEST_F(FileReaderTest, RefusesWhatIsNoReadableFileAndSaysWhy) {
    std::filesystem::path big = Write("big.txt", "0123456789");
    struct Case {
        std::filesystem::path file;
        uint64_t maxBytes;
        std::string problem;
    };
    // A folder counts as a file that cannot be opened; the third case is one byte over its limit.
    for (const Case& c : {Case{folder.Path(), FileReader::kNoLimit, "cannot open"},
                          Case{folder.Path() / "missing.txt", FileReader::kNoLimit, "cannot open"},
                          Case{big, 9, "has the wrong size (10 bytes, at most 9 expected)"}}) {
        SCOPED_TRACE(c.file.string());
        std::string problem;
        EXPECT_FALSE(FileReader::ReadAll(c.file, c.maxBytes, &problem));
        EXPECT_NE(std::string::npos, problem.find(c.problem)) << problem;
        EXPECT_NE(std::string::npos, problem.find(c.file.string())) << "names the file";
    }
    EXPECT_TRUE(FileReader::ReadAll(big, 10)) << "a file of exactly the limit is read";
}

TEST_F(FileReaderTest, ExistsOnlyForFiles) {
    EXPECT_TRUE(FileReader::Exists(Write("here.txt", "x")));
    EXPECT_FALSE(FileReader::Exists(folder.Path()));
    EXPECT_FALSE(FileReader::Exists(folder.Path() / "missing.txt"));
}

}  // namespace
