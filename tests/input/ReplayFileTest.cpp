// The replay file: what is written reads back exactly (positions to the last bit, texts with any
// byte), and a file that was cut short, comes from another format or was edited into nonsense is
// refused with the line and the reason, never half read.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/ReplayFile.h"
#include "engine/input/ReplayInputSource.h"

namespace {

using engine::InputRecording;
using engine::PointerEvent;
using engine::ReplayFile;

// The recording shared by the tests below, filled with values that a careless writer or reader
// would lose. Events and resizes are each listed in frame order, as the parser demands, and the
// source tests count on these exact frames: two events at 1, one at 40, two at 41 and one at 42.
InputRecording Sample() {
    InputRecording r;
    r.version = "0.1.0";
    // The largest unsigned 64-bit value, 2^64 - 1: passing it through a signed integer or a double
    // on the way could not keep it.
    r.seed = 18446744073709551615ULL;
    r.screenWidth = 1080;
    r.screenHeight = 1920;
    r.startTime = 1766563695;
    r.options = {{"ads", "watch"}, {"scene", "game"}};
    // A saved record is JSON: quotes, backslashes, and here a newline and a control byte.
    r.preferences = {{"saveKey", "{\"name\":\"a \\\"b\\\"\\n\",\"x\":1}\n\x01 end"}};
    // 959.99994f is the float just below 960, so six significant digits would print it as 960, and
    // 0.1f has no exact binary form. Frames 1 and 41 hold two events each, which makes the order
    // within a frame part of the check.
    r.events = {{1, {PointerEvent::Kind::Down, 0, {0.1f, 959.99994f}, true}},
                {1, {PointerEvent::Kind::Move, 0, {1.0e-7f, -3.5f}, true}},
                {40, {PointerEvent::Kind::Up, 3, {270.0f, 480.0f}, false}},
                {41, {PointerEvent::Kind::Cancel, 3, {0.0f, 0.0f}, false}},
                {41, {PointerEvent::Kind::Hover, 0, {5.0f, 6.0f}, true}},
                {42, {PointerEvent::Kind::Leave, 0, {5.0f, 6.0f}, true}}};
    // Resizes before a frame's events, between events, after the last one, and down to a pixel.
    r.resizes = {{1, 600, 1000}, {41, 1, 16384}, {50, 720, 1280}};
    // Must not lie before the last event (42) or the last resize (50), or the parser refuses the
    // file.
    r.endFrame = 600;
    // The leading zero digit matters: the file wants 16 hex digits, so a writer that dropped it
    // would produce a hash the parser rejects.
    r.hash = 0x0123456789abcdefULL;
    return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackExactly) {
    const InputRecording r = Sample();
    const std::string text = ReplayFile::Write(r);
    const ReplayFile::Result read = ReplayFile::Parse(text);
    ASSERT_TRUE(read.recording) << read.error;
    const InputRecording& back = *read.recording;
    EXPECT_EQ(back.version, r.version);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.screenWidth, 1080);
    EXPECT_EQ(back.screenHeight, 1920);
    EXPECT_EQ(back.startTime, r.startTime);
    EXPECT_EQ(back.options, r.options);
    EXPECT_EQ(back.preferences, r.preferences);
    // Fatal on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(back.events.size(), r.events.size());
    for (size_t i = 0; i < r.events.size(); ++i) {
        SCOPED_TRACE(i);
        const PointerEvent &a = r.events[i].event, &b = back.events[i].event;
        EXPECT_EQ(back.events[i].frame, r.events[i].frame);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.fingerId, a.fingerId);
        // Compares bytes rather than values: == would let -0.0 pass for 0.0, and a tolerance would
        // hide a wrong last bit.
        EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0);
        EXPECT_EQ(b.mouse, a.mouse);
    }
    ASSERT_EQ(back.resizes.size(), r.resizes.size());
    for (size_t i = 0; i < r.resizes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.resizes[i].frame, r.resizes[i].frame);
        EXPECT_EQ(back.resizes[i].width, r.resizes[i].width);
        EXPECT_EQ(back.resizes[i].height, r.resizes[i].height);
    }
    EXPECT_EQ(back.endFrame, 600u);
    EXPECT_EQ(back.hash, r.hash);
    // Written again, it is the same text: nothing is lost or reordered on the way.
    EXPECT_EQ(ReplayFile::Write(back), text);
}

// Covers the looser layout a person may type: CRLF and LF endings in one text, a blank line, an
// indented comment, and an end line that stops after the frame.
TEST(ReplayFile, ReadsAHandWrittenFileWithCommentsAndNoHash) {
    const ReplayFile::Result read = ReplayFile::Parse(
        "# by hand\r\nreplay 1\nversion \"0.1.0\"\nseed 3\nscreen 540 960\nstart 0\n\n"
        "  # a press\n5 down 0 10 20 finger\r\n7 up 0 10 20 finger\nend 9\n");
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->events.size(), 2u);
    EXPECT_TRUE(read.recording->resizes.empty());
    EXPECT_FALSE(read.recording->hash);
    EXPECT_EQ(read.recording->endFrame, 9u);
}

// A refusal alone is not enough: the message must contain the given piece, so a case also fails
// when its text is turned down for some other reason.
TEST(ReplayFile, RefusesBrokenFilesNamingTheProblem) {
    const std::string good = ReplayFile::Write(Sample());
    const std::string head = "replay 1\nversion \"v\"\nseed 1\nscreen 540 960\nstart 0\n";
    struct Case {
        const char* what;
        // A std::string and not a literal pointer, since one case holds a zero byte, which would
        // end a C string.
        std::string text;
        const char* error;  // a piece of the message
    };
    // The cuts are made from a good file: rfind picks the last "end ", and find(" finger\n") + 3
    // leaves a text ending in " fi", which must be reported as cut short and not as a wrong word.
    // The zero byte case passes its length, 19 characters + 1 zero + 7 for the rest = 27, because
    // without it the string would stop at the zero.
    const Case cases[] = {
        {"empty", "", "not a replay file"},
        {"another kind of file", "{\"saveKey\": 1}\n", "not a replay file"},
        {"another format", "replay 2\n", "format 2; this program reads format 1"},
        {"cut before the end line", good.substr(0, good.rfind("end ")), "cut short"},
        {"cut inside the end line", good.substr(0, good.size() - 5), "cut short"},
        {"cut inside an event", good.substr(0, good.find(" finger\n") + 3), "cut short"},
        {"header only", head, "cut short"},
        {"no seed", "replay 1\nversion \"v\"\nscreen 540 960\nstart 0\nend 1\n", "header"},
        {"seed twice", head + "seed 2\nend 1\n", "'seed' given twice"},
        {"huge screen", "replay 1\nversion \"v\"\nseed 1\nscreen 99999 9\nstart 0\nend 1\n",
         "'screen'"},
        {"frames going back", head + "5 down 0 1 1 finger\n4 up 0 1 1 finger\nend 9\n",
         "line 7: the frames go back"},
        {"frame 0", head + "0 down 0 1 1 finger\nend 9\n", "from 1"},
        {"unknown kind", head + "5 jump 0 1 1 finger\nend 9\n", "unknown event kind 'jump'"},
        {"negative finger", head + "5 down -1 1 1 finger\nend 9\n", "finger"},
        {"not a number", head + "5 down 0 1x 1 finger\nend 9\n", "position"},
        {"infinite", head + "5 down 0 inf 1 finger\nend 9\n", "position"},
        {"nan", head + "5 down 0 nan 1 finger\nend 9\n", "position"},
        {"far off", head + "5 down 0 1e30 1 finger\nend 9\n", "position"},
        {"missing word", head + "5 down 0 1 1\nend 9\n", "an event needs"},
        {"neither finger nor mouse", head + "5 down 0 1 1 pen\nend 9\n", "'finger' or 'mouse'"},
        {"end before the last event", head + "5 down 0 1 1 finger\nend 4\n", "before the last"},
        {"bad hash", head + "end 4 hash 12\n", "16 hex digits"},
        {"something after the end", head + "end 4\n5 down 0 1 1 finger\n", "follow the end"},
        {"unclosed quote", head + "option \"ads\" \"watch\nend 1\n", "quoted"},
        {"bad escape", head + "option \"a\\q\" \"b\"\nend 1\n", "escape"},
        {"option twice", head + "option \"a\" \"1\"\noption \"a\" \"2\"\nend 1\n", "twice"},
        {"zero byte", head + std::string("5 down 0 1 1 finger\0\nend 9\n", 27), "zero byte"},
        {"unknown line", head + "teleport 1 2\nend 1\n", "unknown line 'teleport'"},
        {"frames beyond any run", head + "end 999999999999\n", "'end'"},
        {"resize to no width", head + "5 resize 0 960\nend 9\n", "line 6: 'resize' needs"},
        {"resize to a negative height", head + "5 resize 540 -960\nend 9\n", "'resize' needs"},
        {"resize beyond any screen", head + "5 resize 540 99999\nend 9\n", "'resize' needs"},
        {"resize far beyond any number", head + "5 resize 99999999999999999999 9\nend 9\n",
         "'resize' needs"},
        {"resize by a fraction", head + "5 resize 540.5 960\nend 9\n", "'resize' needs"},
        {"resize not a number", head + "5 resize 5x4 960\nend 9\n", "'resize' needs"},
        {"resize missing a word", head + "5 resize 540\nend 9\n", "a resize needs"},
        {"resize at frame 0", head + "0 resize 540 960\nend 9\n", "from 1"},
        {"resize going back", head + "5 resize 540 960\n4 resize 540 960\nend 9\n",
         "line 7: the frames go back"},
        {"resize after its frame's events", head + "5 down 0 1 1 finger\n5 resize 540 960\nend 9\n",
         "before the events of its frame"},
        {"resize before the header", "replay 1\nversion \"v\"\n5 resize 540 960\n", "header"},
        {"end before the last resize", head + "5 resize 540 960\nend 4\n", "before the last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplayFile::Result read = ReplayFile::Parse(c.text);
        EXPECT_FALSE(read.recording);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

TEST(ReplayFile, TheSourceGivesEachEventAtItsFrameInOrder) {
    engine::ReplayInputSource source(Sample().events);
    // Frames count from 1, so nothing is due yet.
    EXPECT_TRUE(source.Collect(0).empty());
    const auto first = source.Collect(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(first[1].kind, PointerEvent::Kind::Move);
    // Jumps over frames 2 to 39, for which the sample has no events.
    EXPECT_TRUE(source.Collect(39).empty());
    EXPECT_EQ(source.Collect(40).size(), 1u);
    // A frame skipped by the caller does not lose its events: they come with the next one.
    EXPECT_EQ(source.Collect(42).size(), 3u);
    // 2 + 1 + 3 makes all six events. The source was given no end frame, so it is finished here at
    // 42, not at the recording's 600.
    EXPECT_TRUE(source.Finished());
}

TEST(ReplayFile, TheSourceResizesAtItsFrameBeforeTheEvents) {
    const InputRecording r = Sample();
    // The resize callback and the loop over the events append to this one list, so its order shows
    // which came first.
    std::vector<std::string> seen;
    engine::ReplayInputSource source(r.events, r.resizes, [&seen](int width, int height) {
        seen.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
    });
    // The label carries the frame asked for, not the event's own: the Up of frame 40 arrives with
    // Collect(41) as "41 finger". It also comes after the resize of 41, since the resizes due are
    // made before the call hands back its events.
    for (const std::uint64_t frame : {1u, 41u, 60u}) {
        for (const PointerEvent& e : source.Collect(frame))
            seen.push_back(std::to_string(frame) + (e.mouse ? " mouse" : " finger"));
    }
    // Frames 42 to 59 were skipped: frame 60 brings the resize of 50 and then the event of 42.
    const std::vector<std::string> expected = {"resize 600x1000", "1 mouse",         "1 mouse",
                                               "resize 1x16384",  "41 finger",       "41 finger",
                                               "41 mouse",        "resize 720x1280", "60 mouse"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(source.Finished());
}

}  // namespace
