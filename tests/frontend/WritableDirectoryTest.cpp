// Where the profile and the floor files go: the writable directory and its default.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/engine/AssetFiles.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and restores it afterwards.
class ScopedEnv {
public:
    // Stores the name as a pointer, so the string must outlive the object; the callers pass
    // literals. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because the text getenv points to may be
        // altered by setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist, which is different from existing
        // with an empty value.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a newer setting.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WritableDirectory, TheDefaultFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;   // null: unset
        const char* home;  // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/murkvale"},
        {nullptr, "/home/ann", "/home/ann/.local/share/murkvale"},
        {"", "/home/ann", "/home/ann/.local/share/murkvale"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/murkvale"},  // not absolute: ignored
        {nullptr, nullptr, "murkvale-data"},
    };
    for (const auto& c : cases) {
        // Both guards last for one pass of the loop, so the default is read while they are in
        // force and each case starts from the original environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::AssetFiles::defaultWritableDirectory(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

TEST(WritableDirectory, IsCreatedOnFirstUseWithoutATrailingSlash) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path base = fs::temp_directory_path() / ("murkvale-writable-" + std::to_string(getpid()));
    fs::remove_all(base);
    // Two levels that do not exist yet and two trailing slashes: the first request must create the
    // whole path and strip both slashes.
    engine::AssetFiles files("/nonexistent-assets", (base / "deep" / "murkvale").string() + "//");
    EXPECT_FALSE(fs::exists(base)) << "nothing is created before it is asked for";
    std::string dir = files.writableDirectory();
    EXPECT_EQ(dir, (base / "deep" / "murkvale").string());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(files.writableDirectory(), dir);
    fs::remove_all(base);
}

}  // namespace
