#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// A folder of the system's temporary one for the running test alone: test cases run at once in
// separate processes, and other checkouts on the machine run theirs too.
inline std::filesystem::path TempFolderForThisTest(const std::string& what) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (what + "-" + test->name() + "-" + std::to_string(getpid()));
}
