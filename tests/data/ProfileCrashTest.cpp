#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DataTestSupport.h"
#include "data/CPlayerProfile.h"
#include "data/CProfileFormat.h"
#include "data/UpdateDB.h"

namespace {

using datatest::fixtureDatabase;
using datatest::TempDirectory;

CUserHasItem piece(int itemID, int count, int wearer) {
    CUserHasItem item(-1, fixtureDatabase().itemList.getItemByID(itemID));
    item.setCount(count);
    item.setEquipCharactor(wearer);
    return item;
}

// Save number k: every one of the three files carries k, so a profile mixed from two saves
// shows at once. The party's shape changes with k too (companions, rows, worn pieces).
CUser partyNumber(int k) {
    CUser hero(-1, "Save" + std::to_string(k), OCCUPATION_ARCHER, 0, 0, k, 1, 250, 250, 250, 250,
               Statpoint{5, 5, 5, 5}, true);
    hero.getUserInventory().setGold(k);
    hero.getUserInventory().insertItem(piece(1, k, -1));
    const int companions = k % 4;
    for (int i = 0; i < companions; ++i) {
        CCharactor companion = fixtureDatabase().charactorList[static_cast<std::size_t>(i % 2)];
        companion.setName("C" + std::to_string(k));
        companion.setExp(k);
        companion.changeEquipmentItem(piece(3, 1, i + 1), hero.getUserInventory());
        hero.setUserHasCharactor(companion, i);
    }
    hero.setUserHasCharactorCount(companions);
    if (k % 2 == 1) {
        hero.changeEquipmentItem(piece(2, 1, 0));
    }
    return hero;
}

// The save number of a loaded profile, or -1 when its parts come from different saves.
int saveNumberOf(const CUser& hero) {
    const int k = hero.getUserInventory().getGold();
    bool whole = hero.getName() == "Save" + std::to_string(k) && hero.getExp() == k;
    whole = whole && hero.getUserHasCharactorCount() == k % 4;
    for (int i = 0; i < hero.getUserHasCharactorCount(); ++i) {
        const CCharactor& c = hero.getUserHasCharactor()[static_cast<std::size_t>(i)];
        whole = whole && c.getName() == "C" + std::to_string(k) && c.getExp() == k &&
                c.getEquipmentItemList().getHeadItem().getID() == 3;
    }
    const CUserHasItemList& bag = hero.getUserInventory().getItemList();
    whole = whole && bag.size() == 1 && bag[0].getCount() == k;
    whole = whole && (hero.getEquipmentItemList().getWeaponItem().getID() == 2) == (k % 2 == 1);
    return whole ? k : -1;
}

// A writer that saves one profile after another, telling the parent each save it finished.
[[noreturn]] void runWriter(const std::string& directory, int firstSave, int reportFd) {
    for (int k = firstSave;; ++k) {
        if (!updateDB(partyNumber(k), directory).isOk()) {
            _exit(3);
        }
        const std::int32_t done = k;
        if (::write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) {
            _exit(4);
        }
    }
}

TEST(ProfileCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewProfileWhole) {
    TempDirectory dir("crash");
    ASSERT_TRUE(updateDB(partyNumber(1), dir.str()).isOk());
    int committed = 1;  // the last save known to be finished
    std::mt19937 chance(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
    int cutInFlight = 0;
    int killedDuringMoves = 0;
    constexpr int kKills = 150;
    for (int round = 0; round < kKills; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(report[0]);
            runWriter(dir.str(), committed + 1, report[1]);
        }
        ::close(report[1]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(chance)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
        std::int32_t done = 0;
        while (::read(report[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) {
            committed = done;
        }
        ::close(report[0]);
        CPlayerProfile profile(dir.str());
        CUser hero;
        const CFileResult result =
            profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, hero);
        ASSERT_TRUE(result.isOk()) << "round " << round << ": " << result.describe();
        const int loaded = saveNumberOf(hero);
        ASSERT_NE(loaded, -1) << "round " << round << ": a profile mixed from two saves";
        // The save in flight may or may not have reached its commit.
        ASSERT_TRUE(loaded == committed || loaded == committed + 1)
            << "round " << round << ": loaded save " << loaded << ", last finished " << committed;
        if (loaded == committed + 1) {
            ++cutInFlight;
        }
        // For the summary: a kill between a commit and its last rename leaves some file of the
        // loaded save under its ".new" name only.
        const CProfileTexts expected = CProfileFormat::writeProfile(partyNumber(loaded));
        if (datatest::readFile(dir / "user.dat") != expected.user ||
            datatest::readFile(dir / "userhascharactor.dat") != expected.charactor ||
            datatest::readFile(dir / "userhasitem.dat") != expected.item) {
            ++killedDuringMoves;
        }
        committed = loaded;

        // A backup, when there is one, is whole as well.
        if (profile.hasBackup()) {
            CUser older;
            const CFileResult backup = profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList,
                                                              older, ProfileGeneration::Backup);
            ASSERT_TRUE(backup.isOk()) << "round " << round << ": " << backup.describe();
            ASSERT_NE(saveNumberOf(older), -1) << "round " << round;
        }
    }
    std::cout << "[          ] " << kKills << " kills, last save " << committed << "; " << killedDuringMoves
              << " between a commit and its last rename, " << cutInFlight
              << " after the commit of the save in flight\n";
}

enum class TracedSave { Killed, Finished, Failed, Untraceable };

// Saves party k in a child process that the test traces, and kills the child when it is about
// to make its system call number `call` (from 0). Files change only through system calls, so
// stopping before each one in turn reproduces every state a killed save can leave on disk.
TracedSave saveKilledBeforeCall(const std::string& directory, int k, int call, int& callsMade) {
    const pid_t child = ::fork();
    if (child < 0) {
        return TracedSave::Failed;
    }
    if (child == 0) {
        const CUser party = partyNumber(k);  // built before tracing starts
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(5);
        }
        ::raise(SIGSTOP);
        _exit(updateDB(party, directory).isOk() ? 0 : 3);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        return WIFEXITED(status) && WEXITSTATUS(status) == 5 ? TracedSave::Untraceable : TracedSave::Failed;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    callsMade = 0;
    bool atEntry = true;  // syscall stops alternate: entry, exit
    int pendingSignal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(pendingSignal))) != 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return TracedSave::Failed;
        }
        pendingSignal = 0;
        if (::waitpid(child, &status, 0) != child) {
            return TracedSave::Failed;
        }
        if (WIFEXITED(status)) {
            return WEXITSTATUS(status) == 0 ? TracedSave::Finished : TracedSave::Failed;
        }
        if (WIFSIGNALED(status)) {
            return TracedSave::Failed;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pendingSignal = WSTOPSIG(status);  // not ours: hand it on
            continue;
        }
        if (atEntry) {
            if (callsMade == call) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return TracedSave::Killed;
            }
            ++callsMade;
        }
        atEntry = !atEntry;
    }
}

TEST(ProfileCrash, AWriterKilledBeforeEachOfItsSystemCallsLeavesTheOldOrTheNewProfileWhole) {
    TempDirectory dir("crash-each-call");
    int k = 1;
    int keptOld = 0;
    int tookNew = 0;
    int callsOfAWholeSave = 0;
    int backupAbsent = 0;
    for (int call = 0;; ++call) {
        ASSERT_LT(call, 100000) << "the save never finished";
        // Every traced save starts from two finished saves (a profile with its backup), so the
        // same calls in the same order are made each time and each round stops one call later.
        ASSERT_TRUE(updateDB(partyNumber(k), dir.str()).isOk()) << "call " << call;
        ASSERT_TRUE(updateDB(partyNumber(k), dir.str()).isOk()) << "call " << call;
        int made = 0;
        const TracedSave run = saveKilledBeforeCall(dir.str(), k + 1, call, made);
        if (run == TracedSave::Untraceable) {
            GTEST_SKIP() << "child processes cannot be traced here";
        }
        ASSERT_TRUE(run == TracedSave::Killed || run == TracedSave::Finished) << "call " << call;

        CPlayerProfile profile(dir.str());
        CUser hero;
        const CFileResult result =
            profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, hero);
        ASSERT_TRUE(result.isOk()) << "killed before call " << call << ": " << result.describe();
        const int loaded = saveNumberOf(hero);
        ASSERT_TRUE(loaded == k || loaded == k + 1) << "killed before call " << call << ": loaded " << loaded;
        // While the backup is being replaced it is absent, never a mix.
        if (profile.hasBackup()) {
            CUser older;
            ASSERT_TRUE(profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, older,
                                               ProfileGeneration::Backup)
                            .isOk())
                << "killed before call " << call;
            const int backup = saveNumberOf(older);
            ASSERT_EQ(backup, k) << "killed before call " << call << ": the backup is the save before";
        } else {
            ++backupAbsent;
        }
        if (run == TracedSave::Finished) {
            ASSERT_EQ(loaded, k + 1);
            callsOfAWholeSave = made;
            break;
        }
        ++(loaded == k ? keptOld : tookNew);
        k = loaded + 1;
    }
    // The kills fell on both sides of the commit.
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(tookNew, 0);
    std::cout << "[          ] a save makes " << callsOfAWholeSave << " system calls; killed before each: " << keptOld
              << " left the old profile, " << tookNew << " the new one, " << backupAbsent
              << " no backup (while it was replaced)\n";
}

}  // namespace
