// murkvale-kills: the real game killed in the middle of its saves, and the profile it leaves judged.
//
//   murkvale-kills --program PATH --assets DIR --source DIR [--kills N] [--seed S] [--jobs J]
//                  [--out DIR] [--no-resume] [--list] [--verbose]
//
// Each play is a play script of the test suites with its saved profile. A first, traced run of each
// play records every system call that changes a profile file and the profile as it lies before each
// of them, and splits the calls into its save moments. Then each kill replays one play and kills the
// program (SIGKILL) before one call of one save moment: the moments in turn, the call within the moment
// drawn from the seed. After the kill the profile is loaded as the start screen loads it; it must load
// whole and be the profile from just before that save moment or the one it was writing, never a mix,
// and its backup, when there is one, must load as well. With resume on (the default) the game is then
// started again on that directory and continued into the village, whose save must finish the cut-off
// save and write what it writes from an untouched copy of the same profile.
// The first runs judge the profile before every step too: a save that leaves it unreadable between two
// of its steps is a fault before any kill.
// Exit status 0 when every kill left a whole profile, 1 when one did not (or a first run found the
// profile damaged between two steps), 2 on bad options or plays that do not run as they did.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "CSaveMoments.h"
#include "CTracedGame.h"
#include "data/CProfileStore.h"
#include "frontend/flow/CTitleSession.h"

namespace fs = std::filesystem;

namespace {

struct Play {
    const char* suite;  // folder of scripts/, saves/ (or the combat saves named by "# save:")
    const char* name;
    std::vector<const char*> moments;  // what each save of the play is, in order
};

// Every kind of save moment the game has, each in a play that reaches it.
const std::vector<Play>& plays() {
    static const std::vector<Play> table = {
        {"tests/village_screens", "village_shop_trade", {"village entry", "shop left", "village entry", "shop left", "village entry"}},
        {"tests/village_screens", "village_hospital_care", {"village entry", "hospital left", "village entry"}},
        {"tests/village_screens", "village_tavern_hire_fire", {"village entry", "hire", "dismissal", "village entry"}},
        {"tests/village_screens", "village_skills_to_master", {"village entry", "status covered", "skills left", "status left", "village entry"}},
        {"tests/flow", "flow_status_bonus", {"village entry", "status covered", "skills left", "status left", "village entry"}},
        {"tests/flow", "flow_floor_walk", {"village entry", "fifth hour"}},
        {"tests/flow", "flow_floor_items", {"village entry", "item box"}},
        {"tests/results", "results_stairs", {"village entry", "item box", "floor result"}},
        {"tests/results", "results_game_over", {"village entry", "game over", "village entry"}},
        {"tests/combat", "combat_game_over", {"village entry", "game over"}},
    };
    return table;
}

struct Options {
    std::string program, assets, source, out = "kills-out";
    int kills = 80;
    unsigned seed = 16;
    int jobs = 3;
    bool resume = true, list = false, verbose = false;
};

// The profile as the start screen finds it in a directory.
struct State {
    std::string problem;  // empty when it loads whole
    CProfileTexts texts;
};

State loadState(const std::string& dataDir, const std::string& assets) {
    State state;
    CProfileStore store(dataDir);
    CFileResult read = store.read(ProfileGeneration::Current, state.texts);
    if (!read.isOk()) {
        state.problem = "the profile does not read: " + read.describe();
        return state;
    }
    CTitleSession session(CDatabaseLoader::directorySource(assets), dataDir);
    if (!session.isExistUserData()) {
        state.problem = "the start screen sees no profile";
    } else if (CFileResult db = session.loadDatabase(); !db.isOk()) {
        state.problem = "the database does not load: " + db.describe();
    } else if (CFileResult hero = session.loadPlayerInfo(); !hero.isOk()) {
        state.problem = "the hero does not load: " + hero.describe();
    } else if (session.hasBackup()) {
        if (CFileResult backup = session.loadPlayerInfo(ProfileGeneration::Backup); !backup.isOk()) {
            state.problem = "the backup does not load: " + backup.describe();
        }
    }
    return state;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PreparedPlay {
    const Play* play = nullptr;
    fs::path script, saves;
    std::vector<std::string> options;
    std::vector<std::string> steps;
    std::vector<State> before;  // before[k]: the profile before step k; the last entry: after the run
    std::vector<CSaveMoments::Moment> moments;
};

struct Kill {
    std::size_t play = 0, moment = 0, step = 0;
};

// The script's header: "# options: ..." and (combat scripts) "# save: NAME".
void readHeader(PreparedPlay& prepared, const Options& options) {
    std::ifstream in(prepared.script);
    std::string line;
    const fs::path suite = fs::path(options.source) / prepared.play->suite;
    prepared.saves = suite / "saves" / prepared.play->name;
    while (std::getline(in, line) && !line.empty() && line[0] == '#') {
        if (line.rfind("# options:", 0) == 0) {
            std::istringstream words(line.substr(10));
            for (std::string word; words >> word;) prepared.options.push_back(word);
        } else if (line.rfind("# save:", 0) == 0) {
            std::istringstream words(line.substr(7));
            std::string save;
            words >> save;
            prepared.saves = suite / "saves" / save;
        }
    }
}

void freshDataDirectory(const fs::path& run, const fs::path& saves) {
    fs::remove_all(run);
    fs::create_directories(run / "data");
    if (fs::is_directory(saves)) {
        for (const auto& entry : fs::directory_iterator(saves)) {
            fs::copy_file(entry.path(), run / "data" / entry.path().filename());
        }
    }
}

CTracedGame::Launch launchFor(const Options& options, const fs::path& script, const std::vector<std::string>& extra,
                              const fs::path& run) {
    CTracedGame::Launch launch;
    launch.program = options.program;
    launch.arguments = {"--headless", "--script", script.string(), "--data-dir", (run / "data").string(),
                        "--assets", options.assets, "--seed-time", "1000"};
    launch.arguments.insert(launch.arguments.end(), extra.begin(), extra.end());
    // The leak check stops every thread with ptrace at exit, which a traced program cannot; leaks are
    // the other script tests' business.
    const char* asan = std::getenv("ASAN_OPTIONS");
    launch.environment = {"MURKVALE_SCRIPT_OUT=" + run.string(),
                          "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0"};
    launch.workDirectory = run.string();
    launch.dataDirectory = (run / "data").string();
    launch.logFile = (run / "game.log").string();
    return launch;
}

std::string tail(const fs::path& log) {
    const std::string text = readFile(log);
    return text.size() > 600 ? text.substr(text.size() - 600) : text;
}

// The untraced first run of a play: its steps, the profile before each, its save moments.
bool prepare(PreparedPlay& prepared, const Options& options, std::string& problem) {
    prepared.script = fs::path(options.source) / prepared.play->suite / "scripts" / (std::string(prepared.play->name) + ".txt");
    readHeader(prepared, options);
    const fs::path run = fs::absolute(fs::path(options.out) / "plays" / prepared.play->name);
    freshDataDirectory(run, prepared.saves);
    const std::string data = (run / "data").string();
    const CTracedGame::Outcome outcome =
        CTracedGame::run(launchFor(options, prepared.script, prepared.options, run), [&](std::size_t, const std::string&) {
            prepared.before.push_back(loadState(data, options.assets));
            return true;
        });
    if (outcome.end != CTracedGame::End::Exited || outcome.exitStatus != 0) {
        problem = "the play did not run to its end: " + outcome.message + "\n" + tail(run / "game.log");
        return false;
    }
    prepared.before.push_back(loadState(data, options.assets));
    prepared.steps = outcome.steps;
    prepared.moments = CSaveMoments::split(prepared.steps);
    for (std::size_t k = 0; k < prepared.before.size(); ++k) {
        if (!prepared.before[k].problem.empty()) {
            problem = "FAULT without any kill, before step " + std::to_string(k) + " (\"" +
                      (k < prepared.steps.size() ? prepared.steps[k] : std::string("the end")) + "\"): " +
                      prepared.before[k].problem;
            return false;
        }
    }
    if (prepared.moments.size() != prepared.play->moments.size()) {
        problem = "the play saved " + std::to_string(prepared.moments.size()) + " times, not " +
                  std::to_string(prepared.play->moments.size());
        return false;
    }
    for (const CSaveMoments::Moment& moment : prepared.moments) {
        if (!moment.finished) {
            problem = "a save from step " + std::to_string(moment.first) + " did not finish";
            return false;
        }
    }
    return true;
}

const char* kResumeScript =
    "# Continue into the village, which saves.\n"
    "wait 1\ntap 240 160\nwait 1\ntap-node 3/4\nwait 2.5\nexpect-label 24 Welcome to capital city!\n";

// Continues the profile in run/data into the village; "" when it did, else what went wrong.
std::string resume(const Options& options, const fs::path& run) {
    const CTracedGame::Outcome outcome = CTracedGame::run(
        launchFor(options, fs::absolute(fs::path(options.out) / "resume.txt"), {}, run),
        [](std::size_t, const std::string&) { return true; });
    if (outcome.end != CTracedGame::End::Exited || outcome.exitStatus != 0) {
        return "the game did not continue into the village: " + outcome.message + "\n" + tail(run / "game.log");
    }
    return {};
}

// What continuing from an untouched copy of a profile writes.
class ResumeExpectations {
public:
    ResumeExpectations(const Options& options, fs::path run) : options_(options), run_(std::move(run)) {}

    const State& after(const CProfileTexts& from) {
        const std::string key = from.user + '\0' + from.charactor + '\0' + from.item;
        auto found = cache_.find(key);
        if (found != cache_.end()) {
            return found->second;
        }
        fs::remove_all(run_);
        fs::create_directories(run_ / "data");
        std::ofstream(run_ / "data" / CProfileStore::kUserFile, std::ios::binary) << from.user;
        std::ofstream(run_ / "data" / CProfileStore::kCharactorFile, std::ios::binary) << from.charactor;
        std::ofstream(run_ / "data" / CProfileStore::kItemFile, std::ios::binary) << from.item;
        State state;
        state.problem = resume(options_, run_);
        if (state.problem.empty()) {
            state = loadState((run_ / "data").string(), options_.assets);
        }
        return cache_.emplace(key, state).first->second;
    }

private:
    const Options& options_;
    fs::path run_;
    std::map<std::string, State> cache_;
};

// One kill and its judgement: "old", "new", "same", or a fault starting with "FAULT" (or "REPLAY" when the
// run took other steps than the first run, which makes the kill say nothing).
std::string killOnce(const Options& options, const PreparedPlay& prepared, const Kill& kill, const fs::path& run,
                     ResumeExpectations& expectations) {
    freshDataDirectory(run, prepared.saves);
    bool replayed = true;
    const CTracedGame::Outcome outcome = CTracedGame::run(
        launchFor(options, prepared.script, prepared.options, run), [&](std::size_t index, const std::string& step) {
            if (index >= prepared.steps.size() || prepared.steps[index] != step) {
                replayed = false;
            }
            return index != kill.step;
        });
    if (!replayed || outcome.end != CTracedGame::End::Killed) {
        return "REPLAY the run did not take the first run's steps (" + std::to_string(outcome.steps.size()) + " seen)";
    }
    const CSaveMoments::Moment& moment = prepared.moments[kill.moment];
    const State& old = prepared.before[moment.first];
    const State& fresh = prepared.before[moment.last + 1];
    const State loaded = loadState((run / "data").string(), options.assets);
    if (!loaded.problem.empty()) {
        return "FAULT " + loaded.problem;
    }
    const bool isOld = loaded.texts == old.texts;
    const bool isNew = loaded.texts == fresh.texts;
    if (!isOld && !isNew) {
        return "FAULT the profile is neither the one before the save nor the one it wrote:\n" + loaded.texts.user +
               "\n--\n" + loaded.texts.charactor + "\n--\n" + loaded.texts.item;
    }
    // "same": the save wrote what was there already, so only whether it loads whole can be judged.
    const std::string verdict = isOld && isNew ? "same" : isNew ? "new" : "old";
    if (!options.resume) {
        return verdict;
    }
    if (std::string problem = resume(options, run); !problem.empty()) {
        return "FAULT after the kill, " + problem;
    }
    const State resumed = loadState((run / "data").string(), options.assets);
    if (!resumed.problem.empty()) {
        return "FAULT after the kill and a village save, " + resumed.problem;
    }
    const State& expected = expectations.after(loaded.texts);
    if (!expected.problem.empty()) {
        return "FAULT continuing an untouched copy: " + expected.problem;
    }
    const fs::path data = run / "data";
    if (resumed.texts != expected.texts || readFile(data / CProfileStore::kUserFile) != resumed.texts.user ||
        readFile(data / CProfileStore::kCharactorFile) != resumed.texts.charactor ||
        readFile(data / CProfileStore::kItemFile) != resumed.texts.item) {
        return "FAULT after the kill the village saved another profile than from an untouched copy";
    }
    return verdict;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--program") options.program = value();
        else if (arg == "--assets") options.assets = value();
        else if (arg == "--source") options.source = value();
        else if (arg == "--out") options.out = value();
        else if (arg == "--kills") options.kills = std::atoi(value().c_str());
        else if (arg == "--seed") options.seed = static_cast<unsigned>(std::strtoul(value().c_str(), nullptr, 10));
        else if (arg == "--jobs") options.jobs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--no-resume") options.resume = false;
        else if (arg == "--list") options.list = true;
        else if (arg == "--verbose") options.verbose = true;
        else {
            std::cerr << "murkvale-kills: unknown option " << arg << "\n";
            return false;
        }
    }
    if (options.program.empty() || options.assets.empty() || options.source.empty() || options.kills < 0) {
        std::cerr << "usage: murkvale-kills --program PATH --assets DIR --source DIR [--kills N] [--seed S] "
                     "[--jobs J] [--out DIR] [--no-resume] [--list] [--verbose]\n";
        return false;
    }
    options.program = fs::absolute(options.program).string();
    options.assets = fs::absolute(options.assets).string();
    options.source = fs::absolute(options.source).string();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    fs::create_directories(options.out);
    std::ofstream(fs::path(options.out) / "resume.txt") << kResumeScript;

    std::vector<PreparedPlay> prepared(plays().size());
    std::vector<Kill> everyMoment;
    bool playsRun = true;
    bool faultWithoutKill = false;
    for (std::size_t p = 0; p < prepared.size(); ++p) {
        prepared[p].play = &plays()[p];
        std::string problem;
        if (!prepare(prepared[p], options, problem)) {
            std::cerr << prepared[p].play->name << ": " << problem << "\n";
            playsRun = false;
            faultWithoutKill = faultWithoutKill || problem.rfind("FAULT", 0) == 0;
            continue;
        }
        for (std::size_t m = 0; m < prepared[p].moments.size(); ++m) {
            everyMoment.push_back(Kill{p, m, 0});
        }
        if (options.list) {
            std::cout << prepared[p].play->name << "\n";
            for (std::size_t m = 0; m < prepared[p].moments.size(); ++m) {
                const CSaveMoments::Moment& moment = prepared[p].moments[m];
                std::cout << "  " << prepared[p].play->moments[m] << ": steps " << moment.first << ".."
                          << moment.last
                          << (prepared[p].before[moment.first].texts == prepared[p].before[moment.last + 1].texts
                                  ? ", writes the profile as it was\n"
                                  : "\n");
                for (std::size_t k = moment.first; options.verbose && k <= moment.last; ++k) {
                    std::cout << "    " << k << " " << prepared[p].steps[k] << "\n";
                }
            }
        }
    }
    if (!playsRun || everyMoment.empty()) {
        return faultWithoutKill ? 1 : 2;
    }
    if (options.list) {
        return 0;
    }

    // The plan: the kinds of save moment in turn, the moments of a kind in turn, the step within the
    // moment drawn from the seed. Kinds rather than moments, so the village entry that every play
    // starts with gets no more kills than a dismissal.
    // A moment that writes the profile as it was (a village entry after a plain load) only shows whether
    // a cut-off save still loads; it is taken only for a kind without a moment that changes the profile.
    std::map<std::string, std::vector<Kill>> momentsOfKind, unchangedOfKind;
    for (const Kill& moment : everyMoment) {
        const PreparedPlay& play = prepared[moment.play];
        const CSaveMoments::Moment& steps = play.moments[moment.moment];
        const bool unchanged = play.before[steps.first].texts == play.before[steps.last + 1].texts;
        (unchanged ? unchangedOfKind : momentsOfKind)[play.play->moments[moment.moment]].push_back(moment);
    }
    for (const auto& [kind, moments] : unchangedOfKind) {
        if (momentsOfKind.find(kind) == momentsOfKind.end()) momentsOfKind[kind] = moments;
    }
    std::vector<const std::vector<Kill>*> kinds;
    for (const auto& entry : momentsOfKind) kinds.push_back(&entry.second);
    std::mt19937 chance(options.seed);
    std::vector<Kill> plan;
    for (int i = 0; i < options.kills; ++i) {
        const std::vector<Kill>& ofKind = *kinds[static_cast<std::size_t>(i) % kinds.size()];
        Kill kill = ofKind[(static_cast<std::size_t>(i) / kinds.size()) % ofKind.size()];
        const CSaveMoments::Moment& moment = prepared[kill.play].moments[kill.moment];
        kill.step = moment.first + chance() % (moment.last - moment.first + 1);
        plan.push_back(kill);
    }

    // Workers take every jobs-th kill and write one verdict line per kill.
    std::vector<pid_t> workers;
    for (int w = 0; w < options.jobs; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const fs::path base = fs::absolute(fs::path(options.out) / ("worker" + std::to_string(w)));
            ResumeExpectations expectations(options, base / "untouched");
            std::ofstream verdicts(fs::path(options.out) / ("verdicts" + std::to_string(w) + ".txt"));
            for (std::size_t i = static_cast<std::size_t>(w); i < plan.size(); i += static_cast<std::size_t>(options.jobs)) {
                std::string verdict = killOnce(options, prepared[plan[i].play], plan[i], base / "run", expectations);
                std::replace(verdict.begin(), verdict.end(), '\n', '|');  // one line per kill
                verdicts << i << ' ' << verdict << '\n' << std::flush;
            }
            _exit(0);
        }
        workers.push_back(pid);
    }
    for (pid_t pid : workers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    std::map<std::size_t, std::string> verdicts;
    for (int w = 0; w < options.jobs; ++w) {
        std::ifstream in(fs::path(options.out) / ("verdicts" + std::to_string(w) + ".txt"));
        std::size_t index = 0;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string rest;
            if (words >> index && std::getline(words, rest)) {
                verdicts[index] = rest.substr(1);
            }
        }
    }

    // Per kind of save moment: kills, and which profile each left.
    std::map<std::string, std::map<std::string, int>> byKind;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const PreparedPlay& play = prepared[plan[i].play];
        const std::string kind = play.play->moments[plan[i].moment];
        const auto found = verdicts.find(i);
        const std::string verdict = found == verdicts.end() ? "FAULT the worker gave no verdict" : found->second;
        const std::string where = std::string(play.play->name) + ", " + kind + " (save " +
                                  std::to_string(plan[i].moment + 1) + "), before \"" + play.steps[plan[i].step] + "\"";
        if (verdict == "old" || verdict == "new" || verdict == "same") {
            ++byKind[kind][verdict];
        } else {
            ++byKind[kind]["fault"];
            faults.push_back("kill " + std::to_string(i) + ": " + where + ": " + verdict);
        }
        if (options.verbose) {
            std::cout << "kill " << i << ": " << where << ": " << verdict << "\n";
        }
    }
    std::printf("%-16s %6s %6s %6s %6s %6s\n", "save moment", "kills", "old", "new", "same", "faults");
    std::map<std::string, int> all;
    for (auto& [kind, counts] : byKind) {
        const int n = counts["old"] + counts["new"] + counts["same"] + counts["fault"];
        std::printf("%-16s %6d %6d %6d %6d %6d\n", kind.c_str(), n, counts["old"], counts["new"], counts["same"],
                    counts["fault"]);
        all["kills"] += n;
        for (const char* verdict : {"old", "new", "same"}) all[verdict] += counts[verdict];
    }
    std::printf("%-16s %6d %6d %6d %6d %6zu\n", "all", all["kills"], all["old"], all["new"], all["same"],
                faults.size());
    std::printf("%zu plays, %zu save moments, seed %u, %s\n", prepared.size(), everyMoment.size(), options.seed,
                options.resume ? "each kill continued into the village" : "no continuing after the kills");
    for (const std::string& fault : faults) {
        std::cout << fault << "\n";
    }
    return faults.empty() ? 0 : 1;
}
