#pragma once

// Node tags inside a result table (the combat table 2047 and the floor table 2048 of the floor screen),
// for the screen, its tests and play scripts. Table children: the stretched background, the content
// (480 x 320 layout scaled by the screen scale) with everything else.
namespace result_table {

constexpr int kBackgroundTag = 1;
constexpr int kContentTag = 2;
// Inside the content:
constexpr int kPanelTag = 3;
constexpr int kTitleTag = 4;        // its label: kTextTag
constexpr int kExpBarTag = 5;       // combat table; label kTextTag
constexpr int kGoldBarTag = 6;      // combat table; label kTextTag
constexpr int kDungeonNameTag = 7;  // floor table; label kTextTag
constexpr int kScoreBarTag = 8;     // floor table; row labels kRowLabelTag + row, values kRowValueTag + row
constexpr int kClearStampTag = 9;   // floor table, when the boss was beaten
constexpr int kLineTag = 30;        // + member index: the member's level bar
constexpr int kTextTag = 1;
constexpr int kRowLabelTag = 10;
constexpr int kRowValueTag = 20;
constexpr int kRankRow = 6;         // rows 0..6: Discovery, Clear, Walk, Kill Enemy, EXP, Total, Rank
// Inside a member line:
constexpr int kNameTag = 1;
constexpr int kLevelCaptionTag = 2;  // "LV."
constexpr int kLevelTag = 3;         // "%2d"
constexpr int kGaugeTag = 86;        // + member index, the progress bar the gauge effect fills

}  // namespace result_table
