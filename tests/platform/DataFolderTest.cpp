#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// Regression: a data folder that was a file, or an empty name, passed start-up; the error
// showed only at the first save and progress then lived in memory only.
TEST(DataFolder, AFolderThatCannotHoldTheSaveIsNamedAtOnce) {
    const fs::path root = fs::temp_directory_path() / ("data-folder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    { std::ofstream(root / "a-file") << "x"; }
    struct Case {
        fs::path folder;
        std::string problem;
    };
    const Case cases[] = {
        {"", "no folder was given"},
        {root / "a-file", "not a folder"},
        {root / "a-file" / "below", "cannot be made"},
    };
    for (const Case& c : cases) {
        const auto problem = engine::DataFolder::Check(c.folder);
        ASSERT_TRUE(problem.has_value()) << c.folder;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
    }
    EXPECT_EQ(engine::DataFolder::Check(root / "new" / "deep"), std::nullopt) << "made on demand";
    EXPECT_TRUE(fs::is_empty(root / "new" / "deep")) << "the write probe is removed";
    fs::remove_all(root);
}

}  // namespace
