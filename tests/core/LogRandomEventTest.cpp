/*
 * Covers four small engine services: message formatting, log capture, random numbers and events.
 * Most tests call the service directly and compare exact results; the scene test runs a whole
 * engine to show that reloading does not restart its random stream. Random checks rely on two
 * sources with one seed giving equal values as long as both make the same calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"

namespace {

enum class EState { Drawing = 5, Game = 3 };
// Format prints an enum by its ToString; EPlain has none, so its number is printed.
std::string ToString(EState s) { return s == EState::Drawing ? "Drawing" : "Game"; }
enum class EPlain { A = 7 };

TEST(Format, FillsPlaceholdersAsTheGamesMessagesPrintThem) {
    struct Case {
        std::string got, want;
    };
    // A float keeps up to seven significant digits, a placeholder without an argument stays as
    // written, so "{0} {2}" with 1 gives "1 {2}", and doubled braces print as single ones without
    // being filled.
    const Case cases[] = {
        {engine::Format("Not allowed transition from {0} to {1}!", EState::Drawing, EState::Game),
         "Not allowed transition from Drawing to Game!"},
        {engine::Format("{0} {1}", true, false), "True False"},
        {engine::Format("{0}", 0.45f), "0.45"},
        {engine::Format("{0}", 1.0f / 3.0f), "0.3333333"},
        {engine::Format("{0}", 3.0f), "3"},
        {engine::Format("{0}", 1e10f), "1E+10"},
        {engine::Format("{0}", 1e-5f), "1E-05"},
        {engine::Format("{0}", 1e100), "1E+100"},
        {engine::Format("{0}", 2.5), "2.5"},
        {engine::Format("{0:F2}", 1.5f), "1.50"},
        {engine::Format("{1}{0}", "a", "b"), "ba"},
        {engine::Format("{0} {2}", 1), "1 {2}"},
        {engine::Format("{{0}} {0}", -4), "{0} -4"},
        {engine::Format("{0}", EPlain::A), "7"},
        {engine::Format("{0}", glm::vec3(1, 2.5f, -3)), "(1.00, 2.50, -3.00)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Log, CaptureSeesLevelsAndTextExactly) {
    // Must exist before the messages are logged, as it collects them from then on.
    engine::LogCapture log;
    engine::Log::Info("plain");
    engine::Log::WarningF("warn {0}", 1);
    engine::Log::Error("bad");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{"warn 1"}));
    EXPECT_EQ(log.Lines()[2].level, engine::LogLevel::Error);
}

TEST(RandomSource, RangesHonourTheirBoundsAndTheSeedRepeats) {
    engine::RandomSource a(42), b(42);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = a.Range(3, 7);
        EXPECT_EQ(n, b.Range(3, 7));
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7) << "the upper bound is excluded";
        sawMin |= n == 3;
        sawMaxMinusOne |= n == 6;
        const float f = a.Range(-1.0f, 1.0f);
        // The result is dropped on purpose: b has to make every draw that a makes, or the integer
        // comparison fails on the next pass. The circle draw below does the same.
        b.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(glm::length(a.InsideUnitCircle()), 1.0f);
        b.InsideUnitCircle();
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

// A retry of a lost level reloads the scene: it must draw new numbers, not replay the last try,
// while a whole run with one seed still repeats exactly.
TEST(RandomSource, SceneLoadsContinueTheEnginesOneStream) {
    std::vector<float> drawn;
    engine::EngineConfig config;
    config.seed = 7;
    engine::Engine engine(config);
    engine.Scenes().Register(0, [&](engine::Scene&) {
        for (int i = 0; i < 3; ++i) drawn.push_back(engine::Random::Value());
    });
    engine.LoadSceneNow(0);
    for (int retry = 0; retry < 2; ++retry) {
        // The load only takes place at the end of a frame, so each retry needs the Frame call
        // after it. One direct load and two retries draw three values each, nine in all.
        engine::SceneManager::LoadScene(0);
        engine.Frame();
    }
    ASSERT_EQ(drawn.size(), 9u);
    const std::vector<float> first(drawn.begin(), drawn.begin() + 3);
    EXPECT_NE(std::vector<float>(drawn.begin() + 3, drawn.begin() + 6), first);
    // A fresh source with the same seed must give all nine values in order, which also shows that
    // nothing else drew from the stream in between.
    engine::RandomSource same(7);
    for (float value : drawn) EXPECT_EQ(value, same.Value());
}

TEST(Event, HandlersRunInOrderAndAHandlerAddedDuringARaiseWaitsForTheNext) {
    engine::Event<int> e;
    std::vector<std::string> calls;
    e.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Each raise adds one more late handler, which first runs in the following raise: the one
        // added during Invoke(1) answers Invoke(2).
        e.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    const auto second = e.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    e.Remove(second);
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
    int owner = 0;
    // The address serves as a tag by which RemoveOwner finds the handler again.
    e.Add([](int) {}, &owner);
    e.RemoveOwner(&owner);
    // What remains is the first handler and the two late ones it added, one per raise.
    EXPECT_EQ(e.Count(), 3u);
    e.Clear();
    EXPECT_TRUE(e.Empty());
}

}  // namespace
