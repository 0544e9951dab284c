/*
 * Checks how FileReader::Read answers for readable files, for files over the limit and for paths
 * that hold no file. The fixture gives each test its own temporary folder, and the tests write
 * their input there before reading it back. A result carries either the text or a problem in
 * words, and the tests look at both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FileReader.h"

namespace fs = std::filesystem;
using engine::FileReader;

namespace {

class FileReaderTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so two tests run at once with the same seed do not
    // share a folder.
    fs::path folder =
        fs::temp_directory_path() /
        ("file-reader-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before its path is returned. Binary mode stops line ends from being translated.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
};

// Regression: a folder gave the library's "basic_filebuf::underflow error reading the file", and
// /dev/zero grew the process by gigabytes; each must be a reason in words.
TEST_F(FileReaderTest, ReadsUpToTheLimitAndNamesEveryOtherOutcome) {
    fs::create_directories(folder / "sub");
    struct Case {
        const char* what;
        fs::path file;
        std::size_t limit;
        const char* problem;  // empty: read whole
    };
    const Case cases[] = {
        {"a file of exactly the limit", Write("ten", "0123456789"), 10, ""},
        {"an empty file", Write("empty", ""), 10, ""},
        {"a byte too long", Write("eleven", "0123456789a"), 10,
         "is larger than 10 bytes, the most it may hold"},
        {"a folder", folder / "sub", 10, "is a folder"},
        {"a missing file", folder / "none", 10, "does not exist"},
        {"a missing folder", folder / "none" / "file", 10, "does not exist"},
        {"an endless device", "/dev/zero", 64 * 1024, "is larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileReader::Result read = FileReader::Read(c.file, c.limit);
        if (std::string(c.problem).empty()) {
            ASSERT_TRUE(read.text.has_value()) << read.problem;
            EXPECT_EQ(*read.text, c.file.filename() == "ten" ? "0123456789" : "");
            EXPECT_EQ(read.problem, "");
        } else {
            EXPECT_FALSE(read.text.has_value());
            // Looks for a part of the message, which may say more around it.
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        }
    }
}

TEST_F(FileReaderTest, KeepsEveryByteOfAFileLongerThanOneChunk) {
    // 204807 bytes, an odd length that no even chunk size divides, so the last read comes up
    // short. The zero byte in front would cut the text off if it were handled as a C string, and
    // the final 'y' shows that the tail arrived.
    std::string text(200 * 1024 + 7, 'x');
    text[0] = '\0';
    text.back() = 'y';
    const FileReader::Result read = FileReader::Read(Write("long", text), text.size());
    ASSERT_TRUE(read.text.has_value()) << read.problem;
    EXPECT_EQ(*read.text, text);
}

}  // namespace
