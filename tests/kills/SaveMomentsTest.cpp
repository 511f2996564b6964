/*
 * Checks how a recorded list of file steps is cut into saves, and which file names belong to a
 * profile. The lists are built from one head step and the fixed tail of a save, and
 * CSaveMoments::split must then report each save as a first and a last step with a finished flag.
 * Both indices count from 0 over the whole list and are inclusive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSaveMoments.h"
#include "CTracedGame.h"

namespace {

// The tail of a save as the game makes it: the commit and its sync, the moves, the last sync.
const std::vector<std::string> kSaveTail = {
    "rename profile.gen.new profile.gen", "sync .", "rename user.dat.new user.dat",
    "rename userhascharactor.dat.new userhascharactor.dat", "rename userhasitem.dat.new userhasitem.dat", "sync ."};

std::vector<std::string> save(const std::string& head) {
    std::vector<std::string> steps{head};
    steps.insert(steps.end(), kSaveTail.begin(), kSaveTail.end());
    return steps;
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::vector<CSaveMoments::Moment> moments;
};

TEST(SaveMoments, EachSaveEndsWithTheSyncAfterItsLastFileIsInPlace) {
    // A save() list has 7 steps, the head and a tail of 6, so the first spans 0 to 6 and a second
    // 7 to 13. The run that stops adds only steps 7 to 9 and stays unfinished: its sync follows
    // the commit, but userhasitem.dat was not moved yet.
    const std::vector<Case> cases = {
        {"no steps, no save", {}, {}},
        {"one save: the sync after the commit does not end it", save("remove profile.gen.bak"), {{0, 6, true}}},
        {"two saves back to back", joined({save("remove profile.gen.bak"), save("create user.dat.new")}),
         {{0, 6, true}, {7, 13, true}}},
        {"a run that stops between the commit and the moves",
         joined({save("remove profile.gen.bak"), {"create user.dat.new", "rename profile.gen.new profile.gen", "sync ."}}),
         {{0, 6, true}, {7, 9, false}}},
        {"a sync before the items file is moved", {"rename userhascharactor.dat.new userhascharactor.dat", "sync ."},
         {{0, 1, false}}},
    };
    for (const Case& c : cases) {
        const std::vector<CSaveMoments::Moment> got = CSaveMoments::split(c.steps);
        // A wrong count ends the test here, because the loop below indexes c.moments by the size
        // of got.
        ASSERT_EQ(got.size(), c.moments.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.moments[i].first) << c.what << ", save " << i;
            EXPECT_EQ(got[i].last, c.moments[i].last) << c.what << ", save " << i;
            EXPECT_EQ(got[i].finished, c.moments[i].finished) << c.what << ", save " << i;
        }
    }
}

TEST(TracedGame, ProfileFilesAreTheThreeFilesAndTheMarkerWithTheirCopies) {
    // A sample counts when a base name starts it and the name then ends or goes on with a dot:
    // user.dat.bak.tmp does, user.data and s1_hub.user.dat do not.
    const std::vector<std::pair<std::string, bool>> names = {
        {"user.dat", true},        {"user.dat.new", true},        {"user.dat.bak.tmp", true},
        {"userhasitem.dat", true}, {"userhascharactor.dat.bak", true}, {"profile.gen.new", true},
        {"user.data", false},      {"floor.dat", false},          {"user", false},
        {"s1_hub.user.dat", false},
    };
    for (const auto& [name, watched] : names) {
        EXPECT_EQ(CTracedGame::isProfileFile(name), watched) << name;
    }
}

}  // namespace
