/*
 * Checks how the two ad asset loaders treat shipped, missing and malformed files. Load gives no
 * settings, or zeroed constants, when the folder is missing, while Parse throws an AssetError
 * carrying the file and the field. The malformed texts are rows of BadCase tables, so a further
 * case needs only another row.
 */
#include <gtest/gtest.h>

#include "game/ads/GameInfos.h"
#include "game/ads/OrvaneCustomConstants.h"
#include "game/framework/AssetError.h"

namespace {

const char* kGoodEntry =
    R"({"MediationAppId":"key","BannerId":"b","InterstitialId":"i","RewardedVideoId":"r"})";

// Joins two entries into one settings object. With the default for other, a case can break the
// Android entry alone, which leaves a single field to be named.
std::string Settings(const std::string& android, const std::string& other = kGoodEntry) {
    return R"({"Android":)" + android + R"(,"Other":)" + other + "}";
}

// The shipped files load; a missing settings file means no provider, a missing constants file
// the empty asset.
TEST(AdsAssets, ShippedFilesLoadAndMissingOnesAreNoneOrEmpty) {
    const auto settings = Orvane::GameInfos::Load(GAME_ASSETS_DIR);
    // ASSERT ends the test here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(settings.has_value());
    EXPECT_FALSE(settings->Android.RewardedVideoId.empty());
    // Above zero, because 0 is what a missing file gives.
    EXPECT_GT(Orvane::OrvaneCustomConstants::Load(GAME_ASSETS_DIR).InterstitialDelay, 0);

    const std::filesystem::path nowhere = std::filesystem::path(GAME_ASSETS_DIR) / "no-such-folder";
    EXPECT_FALSE(Orvane::GameInfos::Load(nowhere).has_value());
    const auto empty = Orvane::OrvaneCustomConstants::Load(nowhere);
    EXPECT_EQ(empty.InterstitialDelay, 0);
    EXPECT_EQ(empty.BannerHeight, 0);
}

struct BadCase {
    std::string text;
    const char* field;
};

// A bad file stops start-up naming the file and the field.
TEST(AdsAssets, ABadFieldIsNamed) {
    // In order: a missing field, an empty one, a space inside an id, a number in place of text, a
    // missing entry, and an unknown key that insert(1) puts right after the opening brace.
    const BadCase settings[] = {
        {Settings(R"({"MediationAppId":"key","BannerId":"b","InterstitialId":"i"})"),
         "Android.RewardedVideoId"},
        {Settings(
             R"({"MediationAppId":"","BannerId":"b","InterstitialId":"i","RewardedVideoId":"r"})"),
         "Android.MediationAppId"},
        {Settings(
             kGoodEntry,
             R"({"MediationAppId":"k","BannerId":"a b","InterstitialId":"i","RewardedVideoId":"r"})"),
         "Other.BannerId"},
        {Settings(
             R"({"MediationAppId":"key","BannerId":7,"InterstitialId":"i","RewardedVideoId":"r"})"),
         "Android.BannerId"},
        {R"({"Android":)" + std::string(kGoodEntry) + "}", "Other"},
        {Settings(kGoodEntry).insert(1, R"("Extra":1,)"), "Extra"},
    };
    for (const BadCase& c : settings) {
        SCOPED_TRACE(c.text);
        try {
            (void)Orvane::GameInfos::Parse(c.text);
            // Reached only if Parse returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const Velkor::AssetError& e) {
            EXPECT_EQ(e.File(), Orvane::GameInfos::kFile);
            EXPECT_EQ(e.Field(), c.field);
        }
    }
    // The last row misspells a key, and the name expected is the misspelt one as the text has it.
    const BadCase constants[] = {
        {R"({"InterstitialDelay":-1})", "InterstitialDelay"},
        {R"({"InterstitialDelay":"30"})", "InterstitialDelay"},
        {R"({"BannerHeight":5000})", "BannerHeight"},
        {R"({"BannerHieght":150})", "BannerHieght"},
    };
    for (const BadCase& c : constants) {
        SCOPED_TRACE(c.text);
        try {
            (void)Orvane::OrvaneCustomConstants::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Velkor::AssetError& e) {
            EXPECT_EQ(e.File(), Orvane::OrvaneCustomConstants::kFile);
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

}  // namespace
