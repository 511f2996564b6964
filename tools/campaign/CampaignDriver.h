#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AssetFiles;
class Node;
}  // namespace engine
namespace platform {
class HeadlessBackend;
class ScriptRunner;
}  // namespace platform
class CTitleSession;

// The game as a player holds it: the real program's screens on the headless back end, from the title on.
// Every change goes through a script line (a tap on a node by its tag path, a tap at a point, a wait), the
// same lines a play script uses; the game's state may only be read.
//
// The clock the game seeds its generator from moves on with the game's own time (the fixed seed plus the
// seconds played), as a wall clock would: floors and fights differ from one to the next and a run replays.
class CampaignDriver {
public:
    CampaignDriver(const std::string& assets, const std::string& dataDir, std::int64_t seed);
    ~CampaignDriver();
    CampaignDriver(const CampaignDriver&) = delete;
    CampaignDriver& operator=(const CampaignDriver&) = delete;

    bool ok() const { return ok_; }

    // One script line; false (with the reason in lastError()) when it could not be done.
    bool line(const std::string& text);
    bool tapNode(const std::string& path) { return line("tap-node " + path); }
    bool tap(float x, float y);
    void wait(double seconds);
    bool drag(float x1, float y1, float x2, float y2, double seconds);
    const std::string& lastError() const { return error_; }

    // What is on screen.
    std::string runningKind() const;  // the running screen's class name ("VillageScene", ...); "" when none
    engine::Node* runningScreen() const;
    engine::Node* find(const std::string& path) const;  // a node by tag path below the running screen, or null
    bool exists(const std::string& path) const { return find(path) != nullptr; }
    bool ended() const;
    double gameSeconds() const;

    // The hero and the catalogues, owned by the start screen at the bottom of the stack (null before it).
    CTitleSession* session() const;

private:
    void syncClock();

    std::unique_ptr<engine::AssetFiles> files_;
    std::unique_ptr<platform::HeadlessBackend> backend_;
    std::unique_ptr<platform::ScriptRunner> runner_;
    std::int64_t seed_;
    std::string error_;
    bool ok_ = false;
};
