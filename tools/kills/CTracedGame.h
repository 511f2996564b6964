#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs the game as a child process under ptrace and stops it before each system call that changes a
// file of the profile in its data directory ("user.dat", "userhascharactor.dat", "userhasitem.dat",
// "profile.gen" and their ".new", ".bak" and ".tmp" copies, or a sync of the directory itself). Files
// change only through system calls, so a kill before the Nth of these calls leaves on disk exactly
// what a kill at any moment between the (N-1)th and the Nth would: the Nth call decides where the
// program dies, and the same N replays the same kill.
class CTracedGame {
public:
    struct Launch {
        std::string program;
        std::vector<std::string> arguments;    // without the program itself
        std::vector<std::string> environment;  // NAME=VALUE, over the harness's own
        std::string workDirectory;
        std::string dataDirectory;  // absolute; the folder whose profile files are watched
        std::string logFile;        // the child's stdout and stderr
    };

    enum class End {
        Exited,    // the program ended on its own (exitStatus holds its status)
        Killed,    // killed before the profile step the caller refused
        Signalled, // died of another signal
        Failed,    // could not be started or traced (message says why)
    };

    struct Outcome {
        End end = End::Failed;
        int exitStatus = -1;
        std::vector<std::string> steps;  // every profile step seen, the refused one last
        std::string message;
    };

    // Called before each profile step is made, with its number (from 0) and a description such as
    // "write user.dat.new" or "rename profile.gen.new profile.gen". Returning false kills the
    // program there: the step is never made.
    using StepHandler = std::function<bool(std::size_t index, const std::string& step)>;

    static Outcome run(const Launch& launch, const StepHandler& beforeStep);

    // True when the basename names a profile file or one of its copies.
    static bool isProfileFile(const std::string& basename);
};
