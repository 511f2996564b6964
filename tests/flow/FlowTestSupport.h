/*
 * Gives a test its own place on disk and moves whole files in and out as strings. ScratchDir owns
 * its directory for as long as the object lives and hands out paths as text. The read and write
 * helpers report no errors: a file that cannot be opened reads as empty text.
 */
#pragma once

// A scratch save directory and file helpers for the title-flow tests.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace flow_test {

inline const std::string kFixtureAssets = std::string(MURKVALE_FIXTURES) + "/data/db";

// A fresh, empty directory removed again at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter
        // separates several directories within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("murkvale-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace flow_test
