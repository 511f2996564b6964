/*
 * Follows a failed profile save from the file system to the panel on the running screen and to the
 * exit status of the process. The failures are real ones: a plain file blocks the folder until a
 * test calls unblock. What save_report has heard outlives a single test, so the fixture uninstalls
 * it on both sides of each one. The last test needs no screen and checks the wording for a table
 * of error numbers.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "data/UpdateDB.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/flow/ProblemPanel.h"
#include "frontend/flow/SaveReport.h"
#include "model/ModelBuilders.h"

namespace {

using flow_test::HeadlessScreen;

// An empty string means no panel, while "?" means a panel without a title label, so a broken panel
// cannot pass for an absent one.
std::string panelTitle(engine::Node* screen) {
    engine::Node* panel = screen->getChildByTag(problem_panel::kPanelTag);
    if (panel == nullptr) {
        return "";
    }
    auto* title = dynamic_cast<engine::Label*>(panel->getChildByTag(problem_panel::kTitleTag));
    return title == nullptr ? "?" : title->getString();
}

// The save folder lies below a plain file until the test takes it away, so every save fails.
class SaveReport : public ::testing::Test {
protected:
    void SetUp() override {
        save_report::uninstall();  // nothing heard from earlier tests
        flow_test::writeFile(blocker_, "a file, not a folder");
    }
    void TearDown() override { save_report::uninstall(); }
    void unblock() {
        // The file has to go first, since a folder cannot be created under a name that a plain
        // file holds.
        std::filesystem::remove(blocker_);
        std::filesystem::create_directories(blocker_ + "/murkvale");
    }
    // The order of these members matters: they are initialised from top to bottom, and each of the
    // two paths is built from the member above it.
    flow_test::ScratchDir scratch_;
    std::string blocker_ = scratch_.file("blocker");
    std::string dir_ = blocker_ + "/murkvale";
    CUser hero_ = model_test::makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5});
};

// A screen that calls updateDB and drops the result: the failure is still shown, at the end of the
// frame, on the running screen; the exit status follows the latest save.
TEST_F(SaveReport, AFailureACallerLetPassIsShownAtTheEndOfTheFrame) {
    HeadlessScreen h(dir_);
    // Must precede the save, whose result the test drops: from there on the report is the one
    // thing that can still show the failure.
    save_report::install();
    EXPECT_EQ(save_report::exitStatus(0), 0) << "no save yet";
    (void)updateDB(hero_, dir_);
    EXPECT_EQ(panelTitle(h.screen()), "") << "not before the frame ends";
    // Exactly one frame: 1/60 x 60 + 0.5 is 1.5, which wait truncates to 1.
    h.wait(1.0 / 60);
    EXPECT_EQ(panelTitle(h.screen()), save_report::kTitle);
    EXPECT_TRUE(save_report::latestSaveFailed());
    EXPECT_EQ(save_report::exitStatus(0), save_report::kExitStatusSaveFailed);
    // Only a status of 0 gives way to the save failure; a status that already tells of an error
    // passes through.
    EXPECT_EQ(save_report::exitStatus(1), 1) << "a failed script keeps its own status";

    h.tapNode(h.screen()->getChildByTag(problem_panel::kPanelTag)->getChildByTag(problem_panel::kMenuTag)
                  ->getChildByTag(save_report::kOkTag));
    EXPECT_EQ(panelTitle(h.screen()), "");
    h.wait(0.5);
    EXPECT_EQ(panelTitle(h.screen()), "") << "a shown failure is not shown again";

    unblock();
    ASSERT_TRUE(updateDB(hero_, dir_).isOk());
    EXPECT_FALSE(save_report::latestSaveFailed());
    EXPECT_EQ(save_report::exitStatus(0), 0) << "the latest save counts";
}

// A screen that reports its own failure gets one panel, its own title, and its close callback.
TEST_F(SaveReport, AReportedFailureIsShownOnceWithItsTitle) {
    HeadlessScreen h(dir_);
    // The callback holds this flag by reference; it turns true when OK is tapped, not when the
    // panel opens.
    bool closed = false;
    const CFileResult result =
        save_report::saveProfile(h.screen(), hero_, "Your class choice could not be saved.", [&] { closed = true; });
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(result.getCause(), CFileResult::Cause::NotAFolder);
    // No frame has run since the save, so saveProfile itself opened the panel, unlike the dropped
    // result above, which waits for the frame to end.
    EXPECT_EQ(panelTitle(h.screen()), "Your class choice could not be saved.");
    h.wait(0.5);
    EXPECT_EQ(panelTitle(h.screen()), "Your class choice could not be saved.") << "the frame end adds none";
    h.tapNode(h.screen()->getChildByTag(problem_panel::kPanelTag)->getChildByTag(problem_panel::kMenuTag)
                  ->getChildByTag(save_report::kOkTag));
    EXPECT_TRUE(closed);
    EXPECT_EQ(panelTitle(h.screen()), "");
    EXPECT_TRUE(save_report::latestSaveFailed());
}

// The panel says what went wrong by its cause; only a full disk speaks of free space.
TEST(SaveFailedWording, SaysTheCause) {
    // Several error numbers share one wording, such as ENOTDIR and EEXIST. The row with 0 is a
    // failure without a system error, where the hero's data is to blame and not the disk.
    const struct {
        int errorNumber;
        const char* firstLine;
    } cases[] = {
        {ENOSPC, "The device is full."},
        {EDQUOT, "The device is full."},
        {EACCES, "The game may not write into its save folder."},
        {EPERM, "The game may not write into its save folder."},
        {EROFS, "The save folder is on a read-only disk."},
        {ENOTDIR, "A file stands where the save folder should be."},
        {EEXIST, "A file stands where the save folder should be."},
        {EISDIR, "A folder stands where a save file should be."},
        {ENOENT, "The save folder is gone."},
        {EIO, "The device failed while writing."},
        {0, "The hero holds something a save cannot keep."},
    };
    for (const auto& c : cases) {
        // File name, line and message are the same for every row, so the error number alone can
        // change the wording.
        const problem_panel::Wording w = problem_panel::saveFailed(
            "T", CFileResult::failure("user.dat.new", 0, "cannot be created", c.errorNumber));
        EXPECT_EQ(w.title, "T");
        ASSERT_FALSE(w.lines.empty());
        EXPECT_EQ(w.lines[0], c.firstLine) << c.errorNumber;
        for (const std::string& line : w.lines) {
            // Looks through every line, not just the first, so advice to free space further down
            // cannot slip in for EACCES, for example.
            if (c.errorNumber != ENOSPC && c.errorNumber != EDQUOT) {
                EXPECT_EQ(line.find("space"), std::string::npos) << c.errorNumber << ": " << line;
            }
        }
    }
}

}  // namespace
