/*
 * Checks that CGameSettings turns settings text into values and back, and that its volume steps,
 * clamping and speed factor hold at the edges. Parsing is driven by a table whose rows pair a text
 * with the values wanted and the line to be blamed. A fault must come back through the CFileResult
 * while the returned settings still carry whatever lines were good. The remaining tests build
 * their objects through the setters, so they start from values that are already clamped.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/CGameSettings.h"

namespace {

struct Expected {
    int music;
    int effect;
    BattleSpeed speed;
};

// Out-of-range volumes are accepted here because the setters clamp them: make(250, -3, ...) reads
// back as 100 and 0.
CGameSettings make(int music, int effect, BattleSpeed speed) {
    CGameSettings s;
    s.setMusicVolume(music);
    s.setEffectVolume(effect);
    s.setBattleSpeed(speed);
    return s;
}

// Texts the file may hold and what the game makes of them: the good lines always count, a faulty
// line leaves its setting at the default and is reported by its line number.
TEST(GameSettings, ParsesWhatTheFileHolds) {
    const BattleSpeed N = BattleSpeed::Normal;
    const BattleSpeed F = BattleSpeed::Fast;
    const struct {
        const char* name;
        // A std::string rather than a char pointer, so a row can hold a NUL. That row passes
        // length 17, 16 characters up to the line break plus the NUL itself; without the length
        // the text would end before it.
        std::string text;
        Expected want;
        int faultLine;  // -1: sound; 0: the whole file
    } cases[] = {
        {"empty file", "", {100, 100, N}, -1},
        {"all three", "music_volume=40\neffect_volume=70\nbattle_speed=fast\n", {40, 70, F}, -1},
        {"any order, no final break", "battle_speed=fast\neffect_volume=0\nmusic_volume=100", {100, 0, F}, -1},
        {"blanks, CRs, comments, blank lines", "# mine\r\n\r\n  music_volume = 30 \r\n\n", {30, 100, N}, -1},
        {"leading zeros", "music_volume=080\n", {80, 100, N}, -1},
        {"a later version's setting", "music_volume=20\nlanguage=de\n", {20, 100, N}, -1},
        {"missing settings keep defaults", "effect_volume=50\n", {100, 50, N}, -1},
        {"above 100", "music_volume=40\neffect_volume=150\n", {40, 100, N}, 2},
        {"negative", "music_volume=-5\n", {100, 100, N}, 1},
        {"percent sign", "music_volume=50%\n", {100, 100, N}, 1},
        {"exponent", "effect_volume=1e2\n", {100, 100, N}, 1},
        {"empty value", "effect_volume=\nmusic_volume=10\n", {10, 100, N}, 1},
        {"four digits", "music_volume=0100\n", {100, 100, N}, 1},
        {"unknown speed", "battle_speed=turbo\nmusic_volume=60\n", {60, 100, N}, 1},
        {"speed in capitals", "battle_speed=Fast\n", {100, 100, N}, 1},
        {"no equals sign", "music_volume=60\nloud\n", {60, 100, N}, 2},
        {"given twice: both dropped", "music_volume=60\nmusic_volume=30\n", {100, 100, N}, 2},
        {"first fault reported", "x\nmusic_volume=500\n", {100, 100, N}, 1},
        {"a NUL byte", std::string("music_volume=60\n\0", 17), {100, 100, N}, 0},
        {"far too big", "music_volume=60\n" + std::string(5000, '#'), {100, 100, N}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each row, so a fault from one text cannot show up in the next.
        CFileResult problem;
        const CGameSettings got = CGameSettings::parse(c.text, "settings.txt", problem);
        EXPECT_EQ(got.getMusicVolume(), c.want.music);
        EXPECT_EQ(got.getEffectVolume(), c.want.effect);
        EXPECT_EQ(got.getBattleSpeed(), c.want.speed);
        if (c.faultLine < 0) {
            EXPECT_TRUE(problem.isOk()) << problem.describe();
        } else {
            // Being an ASSERT, this leaves the whole test on failure, and the rows after it do not
            // run.
            ASSERT_FALSE(problem.isOk());
            EXPECT_EQ(problem.getFile(), "settings.txt");
            // Lines count from 1, blamed at the first fault: "music_volume=60\nloud\n" gives 2. A
            // repeated setting is blamed at its second occurrence.
            EXPECT_EQ(problem.getLine(), c.faultLine) << problem.describe();
            EXPECT_FALSE(problem.getMessage().empty());
        }
    }
}

// What the game writes it reads back the same, for every value the page can reach.
TEST(GameSettings, WrittenTextReadsBackTheSame) {
    for (int music = 0; music <= 100; music += 10) {
        for (int effect : {0, 5, 55, 100}) {
            for (BattleSpeed speed : {BattleSpeed::Normal, BattleSpeed::Fast}) {
                const CGameSettings s = make(music, effect, speed);
                CFileResult problem;
                // Compares whole objects, so CGameSettings needs an operator== covering any
                // setting added later, or its loss would go unnoticed.
                EXPECT_EQ(CGameSettings::parse(s.serialise(), "settings.txt", problem), s) << s.serialise();
                EXPECT_TRUE(problem.isOk());
            }
        }
    }
    // The round trip alone would still pass if writer and reader changed together; this fixes the
    // key names, order and final line break.
    EXPECT_EQ(make(80, 100, BattleSpeed::Fast).serialise(), "music_volume=80\neffect_volume=100\nbattle_speed=fast\n");
}

TEST(GameSettings, StepsLandOnTensWithinRange) {
    // A value between tens moves to the next ten in that direction, not by ten: 55 goes to 60 or
    // 50, never 65 or 45. At 0 and 100 the outward step stays put.
    const struct {
        int from;
        int louder;
        int quieter;
    } cases[] = {{0, 10, 0}, {10, 20, 0}, {55, 60, 50}, {90, 100, 80}, {100, 100, 90}, {1, 10, 0}, {99, 100, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(CGameSettings::louder(c.from), c.louder);
        EXPECT_EQ(CGameSettings::quieter(c.from), c.quieter);
    }
}

TEST(GameSettings, VolumesAreClampedAndFastDoublesTheSpeed) {
    const CGameSettings loud = make(250, -3, BattleSpeed::Normal);
    EXPECT_EQ(loud.getMusicVolume(), 100);
    EXPECT_EQ(loud.getEffectVolume(), 0);
    // Exact comparison works because 1.0 and 2.0 have exact floating-point forms; a factor such as
    // 1.1 would need a tolerance.
    EXPECT_EQ(loud.battleSpeedFactor(), 1.0);
    EXPECT_EQ(make(50, 50, BattleSpeed::Fast).battleSpeedFactor(), 2.0);
    // These must agree with what parsing an empty text gives in the table above.
    const CGameSettings defaults;
    EXPECT_EQ(defaults.getMusicVolume(), 100);
    EXPECT_EQ(defaults.getEffectVolume(), 100);
    EXPECT_EQ(defaults.getBattleSpeed(), BattleSpeed::Normal);
}

}  // namespace
