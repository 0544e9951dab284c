/*
 * Checks how a page's query string becomes command-line arguments. Each conversion returns the
 * arguments and a list of problems, and the tests compare whole argument lists, so order and stray
 * entries count too.
 */
#include "app/PageOptions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(PageOptions, KnownOptionsBecomeTheCommandLineAfterThePagesSaveFolder) {
    // A valued option becomes two arguments, so levels=3 gives "--levels", "3", while a flag such
    // as autoplay gives one.
    const auto result = PageOptions::ToArguments("?autoplay&levels=3&seed=4&ads=watch");
    EXPECT_EQ(result.arguments, (Args{"--save-dir", "/save", "--autoplay", "--levels", "3",
                                      "--seed", "4", "--ads", "watch"}));
    EXPECT_TRUE(result.problems.empty());
}

TEST(PageOptions, EscapesAreDecodedAndValuesStayValues) {
    // A value that looks like an option is still only the value of its own option.
    const auto result = PageOptions::ToArguments("equip=ball%5Fruby&equip=--save-dir&scene=a+b");
    // %5F decodes to "_" and "+" to a space; the repeated equip keeps both entries in order.
    EXPECT_EQ(result.arguments, (Args{"--save-dir", "/save", "--equip", "ball_ruby", "--equip",
                                      "--save-dir", "--scene", "a b"}));
}

TEST(PageOptions, ReplayReadsThePagesOwnFileAndKeepsTheRecordInMemory) {
    const auto result = PageOptions::ToArguments("replay&hash");
    // With replay the --save-dir pair is absent, and the path comes from kReplayFile, not from the
    // query.
    EXPECT_EQ(result.arguments, (Args{"--replay", PageOptions::kReplayFile, "--hash"}));
}

TEST(PageOptions, ProblemsAreReportedAndLeftOut) {
    struct Case {
        const char* query;
        const char* problem;
    };
    // save-dir is refused here although the converter emits it itself, so a query cannot redirect
    // the save folder.
    const Case cases[] = {
        {"save-dir=/etc", "unknown page option 'save-dir'"},
        {"screenshot=x.png", "unknown page option 'screenshot'"},
        {"bogus", "unknown page option 'bogus'"},
        {"levels", "page option 'levels' needs a value (levels=...)"},
        {"autoplay=1", "page option 'autoplay' takes no value"},
        {"seed=%zz", "page option 'seed=%zz': a broken %-escape"},
        {"seed=4%", "page option 'seed=4%': a broken %-escape"},
    };
    for (const Case& c : cases) {
        const auto result = PageOptions::ToArguments(c.query);
        EXPECT_EQ(result.arguments, (Args{"--save-dir", "/save"})) << c.query;
        // Must stop the test on failure, since problems[0] is read next.
        ASSERT_EQ(result.problems.size(), 1u) << c.query;
        EXPECT_EQ(result.problems[0], c.problem);
    }
}

TEST(PageOptions, EmptyItemsAndAnEmptyAddressAreNothing) {
    EXPECT_EQ(PageOptions::ToArguments("").arguments, (Args{"--save-dir", "/save"}));
    // The empty items around autoplay are skipped without a problem.
    const auto result = PageOptions::ToArguments("?&&autoplay&");
    EXPECT_EQ(result.arguments, (Args{"--save-dir", "/save", "--autoplay"}));
    EXPECT_TRUE(result.problems.empty());
}

}  // namespace
