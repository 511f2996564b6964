/*
 * Gives the data tests a database loaded once from the fixture files, byte-exact reading and
 * writing of whole files, and temporary directories that live as long as their object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data/CDatabaseLoader.h"

// Shared pieces of the data tests: the fixture database and throw-away directories.
namespace datatest {

inline const CGameDatabase& fixtureDatabase() {
    // Loaded on the first call and then shared by all callers, hence const: no test can change
    // what another one reads.
    static const CGameDatabase db = [] {
        CGameDatabase loaded;
        CDatabaseLoader loader(loaded, CDatabaseLoader::directorySource(std::string(MURKVALE_FIXTURES) + "/data/db"));
        if (!loader.loadDatabase()) {
            std::abort();
        }
        return loaded;
    }();
    return db;
}

inline std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps carriage returns as they are. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh, empty directory, removed again with the object.
class TempDirectory {
public:
    explicit TempDirectory(const std::string& tag) {
        static int counter = 0;
        // The process id separates test programs running at once, and the counter separates
        // directories within one program, even with equal tags.
        path_ = std::filesystem::temp_directory_path() /
                ("murkvale-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which in a destructor
        // would end the program.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace datatest
