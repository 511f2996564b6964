// The command line of the murkvale program.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ProgramOptions.h"

namespace {

// Feeds argument lists to ProgramOptions::parse and checks the fields it fills or the error text
// it gives. The lists start straight with an option, without a program name. Parsing leaves paths
// as typed, and resolvePaths makes them absolute in a separate step afterwards, which the last
// test covers.
TEST(ProgramOptions, EveryOptionIsRead) {
    ProgramOptions o;
    std::string error;
    // Flags without a value stand between options that take one, so a flag that swallowed the next
    // argument would spoil the fields after it.
    ASSERT_TRUE(ProgramOptions::parse({"--headless", "--script", "s.txt", "--data-dir", "/tmp/d", "--assets", "a",
                                       "--seed-time", "1700000000", "--window", "1136x640", "--demo", "--frames", "3"},
                                      o, &error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assets, "a");
    // Asserted before the value is read, as dereferencing an empty optional is undefined.
    ASSERT_TRUE(o.seedTime.has_value());
    EXPECT_EQ(*o.seedTime, 1700000000);
    EXPECT_EQ(o.width, 1136);
    EXPECT_EQ(o.height, 640);
    EXPECT_EQ(o.frames, 3);

    ProgramOptions defaults;
    ASSERT_TRUE(ProgramOptions::parse({}, defaults, &error));
    EXPECT_EQ(defaults.width, 960);
    EXPECT_EQ(defaults.height, 640);
    EXPECT_FALSE(defaults.headless);
    EXPECT_FALSE(defaults.seedTime.has_value());
    // The value -1 means no dungeon was chosen; the test below checks that it cannot be given on
    // the command line.
    EXPECT_EQ(defaults.startDungeon, -1) << "the title, not a dungeon";
    EXPECT_EQ(defaults.windowCanvas, ProgramOptions::WindowCanvas::Automatic) << "the GPU canvas where there is a GPU";
    for (auto [flag, canvas] : {std::pair{"--gpu", ProgramOptions::WindowCanvas::Gpu},
                                std::pair{"--software", ProgramOptions::WindowCanvas::Software}}) {
        // A fresh object for each flag, so the canvas chosen in one round cannot pass for the
        // result of the next.
        ProgramOptions chosen;
        ASSERT_TRUE(ProgramOptions::parse({flag}, chosen, &error)) << error;
        EXPECT_EQ(chosen.windowCanvas, canvas) << flag;
    }

    ProgramOptions run;
    ASSERT_TRUE(ProgramOptions::parse({"--start-dungeon", "3"}, run, &error)) << error;
    EXPECT_EQ(run.startDungeon, 3);
}

TEST(ProgramOptions, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message, searched for anywhere in the error text.
        const char* mentions;
    };
    // A size that is malformed and one that is well formed but out of range get different
    // messages. The long seed time is all digits but does not fit in 64 bits, and must be refused
    // rather than wrapped or cut off.
    const Case cases[] = {
        {{"--window", "960"}, "WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "between 32 and 8192"},
        {{"--window", "960x640x2"}, "WIDTHxHEIGHT"},
        {{"--window", "-960x640"}, "WIDTHxHEIGHT"},
        {{"--seed-time", "soon"}, "whole number"},
        {{"--seed-time", "99999999999999999999999"}, "whole number"},
        {{"--script"}, "--script needs a value"},
        {{"--frames", "-1"}, "--frames needs a count"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--start-dungeon", "cave"}, "--start-dungeon needs a dungeon id"},
        {{"--start-dungeon", "-1"}, "--start-dungeon needs a dungeon id"},
        {{"--start-dungeon"}, "--start-dungeon needs a value"},
    };
    for (const auto& c : cases) {
        ProgramOptions o;
        std::string error;
        // Naming the case by its first argument needs every list here to hold at least one.
        EXPECT_FALSE(ProgramOptions::parse(c.args, o, &error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.args[0] << ": " << error;
    }
}

}  // namespace

namespace {

// Relative paths are made absolute once, against the folder the game was started in.
TEST(ProgramOptions, PathsAreResolvedOnceAgainstTheStartFolder) {
    struct Case {
        std::vector<std::string> args;
        std::string script, dataDir, assets;
    };
    // "../a" against /w/run folds to /w/a and "./d/" loses its dot but keeps its closing slash.
    // Absolute paths stay as they are, and a path that was not given stays empty instead of
    // turning into the start folder.
    const Case cases[] = {
        {{"--script", "s.txt", "--data-dir", "data", "--assets", "../a"}, "/w/run/s.txt", "/w/run/data", "/w/a"},
        {{"--data-dir", "./d/", "--assets", "/abs/assets"}, "", "/w/run/d/", "/abs/assets"},
        {{"--data-dir", "/tmp/d"}, "", "/tmp/d", ""},
    };
    for (const Case& c : cases) {
        ProgramOptions o;
        std::string error;
        ASSERT_TRUE(ProgramOptions::parse(c.args, o, &error)) << error;
        o.resolvePaths("/w/run");
        EXPECT_EQ(o.script, c.script);
        EXPECT_EQ(o.dataDir, c.dataDir);
        EXPECT_EQ(o.assets, c.assets);
    }
}

}  // namespace
