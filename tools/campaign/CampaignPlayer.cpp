/*
 * Plays one whole campaign and returns its report. play() looks at the kind of screen now running,
 * hands control to the handler for it, and repeats until stopped() turns true. The handlers reach
 * the game through the tap and wait helpers kept here, which go through the one driver_ and count
 * successful taps in report_. A run stops when fail() has written report_.stuck or when the floor
 * code has set report_.finished. lastProgress_ is shared between this loop and the handlers, and a
 * run that leaves it unchanged for too long is ended as stuck.
 */
#include "CampaignPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/CGameDatabase.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Node.h"
#include "frontend/flow/CTitleSession.h"
#include "model/CUser.h"

namespace {
// A screen that does not move on for this long (game seconds) is where the player got stuck.
constexpr double kStuckSeconds = 600;
}  // namespace

// driver_ is built from o_, not from options, which has been moved from by then. This relies on o_
// being declared before driver_ in the class, because members are initialised in declaration
// order.
CampaignPlayer::CampaignPlayer(Options options)
    : o_(std::move(options)), driver_(o_.assets, o_.dataDir, o_.seed) {
    report_.job = o_.job;
    report_.seed = o_.seed;
}

// Needs a live session. Early in a run there may be none, so play() tests the session pointer
// before it gathers the closing figures.
CUser& CampaignPlayer::user() const { return driver_.session()->getUser(); }
const CGameDatabase& CampaignPlayer::db() const { return driver_.session()->getDatabase(); }

// Companions are stored without the hero, so index 2 reads element 1 of their array. An index
// outside the party gives null; loops that stay below partySize() use the result unchecked.
CPartyMember* CampaignPlayer::member(int index) const {
    if (index == 0) return &user();
    if (index < 1 || index > user().getUserHasCharactorCount()) return nullptr;
    return &user().getUserHasCharactor()[static_cast<std::size_t>(index - 1)];
}

int CampaignPlayer::partySize() const { return 1 + user().getUserHasCharactorCount(); }

// Fallen members are left out of both sums. One member at 50 of 100 beside a fallen one gives 0.5,
// not 0.25. With nobody standing the result is 0, which also avoids dividing by zero.
double CampaignPlayer::partyHealth() const {
    double hp = 0, max = 0;
    for (int i = 0; i < partySize(); ++i) {
        const CPartyMember* m = member(i);
        if (m->getHP() <= 0) continue;
        hp += m->getHP();
        max += m->getMHP();
    }
    return max <= 0 ? 0 : hp / max;
}

// A failed tap only returns false and does not end the run. The caller decides whether it matters,
// and the driver's lastError() still holds the cause.
bool CampaignPlayer::tapNode(const std::string& path) {
    if (!driver_.tapNode(path)) {
        if (std::getenv("MURKVALE_CAMPAIGN_TRACE")) {
            std::printf("trace: on %s: %s\n", driver_.runningKind().c_str(), driver_.lastError().c_str());
        }
        return false;
    }
    ++report_.taps;
    return true;
}

bool CampaignPlayer::tapAt(float x, float y) {
    if (!driver_.tap(x, y)) return false;
    ++report_.taps;
    return true;
}

// Polls in steps of 0.1 game seconds. The last check after the loop catches a condition that came
// true during the final wait, and a game that has ended cuts the wait short.
bool CampaignPlayer::waitFor(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        if (done()) return true;
        if (driver_.ended()) return false;
        driver_.wait(0.1);
    }
    return done();
}

// The kind alone is not enough: the director must also have finished its transition before the
// caller goes on to tap.
bool CampaignPlayer::waitForKind(const std::string& kind, double seconds) {
    return waitFor([&] { return driver_.runningKind() == kind && !engine::Director::get().isInTransition(); },
                   seconds);
}

void CampaignPlayer::fail(const std::string& where) {
    // The first reason wins, so failures that follow from it cannot overwrite it. Writing stuck is
    // also what makes stopped() true; nothing is thrown, so callers have to return by themselves.
    if (!report_.stuck.empty()) return;
    char at[160];
    std::snprintf(at, sizeof at, " (after %d floors, %.0f s of play)", report_.floors, driver_.gameSeconds());
    report_.stuck = where + at;
    if (auto* d = dynamic_cast<DungeonScene*>(driver_.runningScreen())) {
        std::snprintf(at, sizeof at, "; floor %dF state %d, room %d, boss room %d, hour %d", d->getFloorNumber(),
                      d->getScreenState(), d->getCurrentRoom(), d->getBossRoom(), d->getDuringHour());
        report_.stuck += at;
    }
    if (o_.progress) std::printf("  stuck: %s\n", report_.stuck.c_str());
    if (const char* dump = std::getenv("MURKVALE_CAMPAIGN_DUMP")) driver_.line(std::string("dump ") + dump);
}

void CampaignPlayer::noteGold(const std::string& moment) {
    report_.goldOverTime.emplace_back(moment, user().getUserInventory().getGold());
}

CampaignPlayer::Report CampaignPlayer::play() {
    if (!driver_.ok()) {
        fail("the headless back end could not start");
        return report_;
    }
    if (!startNewGame()) {
        fail("the new game: " + driver_.lastError());
        return report_;
    }
    noteGold("start");
    std::string lastKind;
    lastProgress_ = driver_.gameSeconds();
    while (!stopped()) {
        if (driver_.ended()) {
            fail("the game ended by itself on " + lastKind);
            break;
        }
        const std::string kind = driver_.runningKind();
        // Only a change of screen kind restarts the clock here. A handler that stays long on one
        // kind must move lastProgress_ forward itself.
        if (kind != lastKind) lastProgress_ = driver_.gameSeconds();
        lastKind = kind;
        if (kind == "VillageScene") village();
        else if (kind == "DungeonScene") floor();
        else if (kind == "CombatScene") fight();
        else if (kind == "GameOverScene") gameOver();
        else driver_.wait(0.2);
        // The test of stopped() keeps a campaign won on the last allowed floor from being reported
        // as stuck on the limit.
        if (report_.floors >= o_.maxFloors && !stopped()) {
            fail("the floor limit (" + std::to_string(o_.maxFloors) + ")");
        }
        if (driver_.gameSeconds() - lastProgress_ > kStuckSeconds) fail("no progress on " + kind);
    }
    report_.gameSeconds = driver_.gameSeconds();
    if (driver_.session() != nullptr) {
        report_.heroLevel = user().getLevel();
        for (int i = 1; i < partySize(); ++i) report_.companionLevels.push_back(member(i)->getLevel());
        noteGold("end");
        if (std::getenv("MURKVALE_CAMPAIGN_TRACE")) {
            for (int i = 0; i < partySize(); ++i) {
                std::printf("member %d %s:", i, member(i)->getName().c_str());
                for (const CSkill& k : member(i)->getSkillList().getList()) std::printf(" %d@%d", k.getID(), k.getLevel());
                std::printf("  points %d bonus %d lv %d HP %d MP %d atk %d def %d\n", member(i)->getSkillPoint(),
                            member(i)->getBonusStat(), member(i)->getLevel(), member(i)->getMHP(), member(i)->getMMP(),
                            static_cast<int>(member(i)->getAbillity().atk), static_cast<int>(member(i)->getAbillity().def));
                for (int part : {1, 7, 8, 9, 10, 11}) {
                    const CUserHasItem* worn = member(i)->getEquipmentItemList().getItemByPart(part);
                    std::printf("    part %d: %s\n", part, worn && !worn->isEmpty() ? worn->getName().c_str() : "-");
                }
            }
        }
    }
    return report_;
}

bool CampaignPlayer::startNewGame() {
    if (!waitForKind("IntroScene", 5)) return false;
    driver_.wait(1);
    if (!tapAt(240, 160) || !waitForKind("LoginScene", 5)) return false;
    driver_.wait(1);
    if (!tapNode("3/5")) return false;
    if (driver_.exists("6")) {  // a profile is there: the overwrite question
        if (!tapNode("6/7/8")) return false;
    }
    if (!tapNode("10/11") || !driver_.line("type Hero") || !tapNode("10/12/13")) return false;
    if (!waitForKind("JobSelectScene", 10)) return false;
    if (!tapNode("32/" + std::to_string(static_cast<int>(o_.job))) || !tapNode("30/31")) return false;
    if (!waitForKind("TutorialScene", 5)) return false;
    for (int page = 0; page < 11; ++page) {
        if (!tapAt(400, 160)) return false;
    }
    return waitForKind("VillageScene", 5);
}

void CampaignPlayer::gameOver() {
    ++report_.gameOvers;
    if (o_.progress) std::printf("  game over in dungeon %d\n", dungeonIndex_ + 1);
    driver_.wait(1);
    tapAt(240, 160);
    if (!waitForKind("VillageScene", 10)) fail("leaving the game-over picture");
    lastProgress_ = driver_.gameSeconds();
}

bool CampaignPlayer::scrollIntoView(const std::string& viewPath, const std::string& rowPath) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Both nodes are looked up and measured again on each attempt, since the previous drag has
        // moved the list.
        engine::Node* view = driver_.find(viewPath);
        engine::Node* row = driver_.find(rowPath);
        if (view == nullptr || row == nullptr) return false;
        const engine::Rect v = view->getWorldBoundingBox();
        const engine::Rect r = row->getWorldBoundingBox();
        const float top = v.origin.y + v.size.height, bottom = v.origin.y;
        const float rowTop = r.origin.y + r.size.height, rowBottom = r.origin.y;
        if (std::getenv("MURKVALE_CAMPAIGN_TRACE")) {
            std::printf("scroll %s: view %.0f..%.0f row %.0f..%.0f\n", rowPath.c_str(), bottom, top, rowBottom, rowTop);
        }
        if (rowTop <= top + 1 && rowBottom >= bottom - 1) return true;
        const engine::Vec2 scale{engine::Director::get().scaleX(), engine::Director::get().scaleY()};
        // Drag the list by at most most of the view's height, in the layout space of the script lines.
        float dy = rowBottom < bottom ? (bottom - rowBottom) + 4 : (top - rowTop) - 4;
        // With a view from 100 to 300 and a row from 60 to 90, dy is 40 + 4 = 44, aiming the row 4
        // inside the edge. The cap here is 160, so a row further away takes several attempts.
        dy = std::clamp(dy, -v.size.height * 0.8f, v.size.height * 0.8f);
        const float x = (v.origin.x + v.size.width / 2) / scale.x;
        // A drag that begins on the selected row is that row's second touch: the screen asks its question
        // and the list stands still. Then the question is cancelled and the next drag begins a row away.
        const float shift = static_cast<float>(attempt % 3 - 1) * r.size.height * (attempt % 2 == 0 ? 1.0f : -1.0f);
        // shift runs through -1, 0, 1, 1, 0, -1 row heights and then repeats. It is added to both
        // ends, so it moves the start of the drag without changing its length.
        const float y0 = (v.origin.y + v.size.height / 2 - dy / 2 + shift) / scale.y;
        const float y1 = (v.origin.y + v.size.height / 2 + dy / 2 + shift) / scale.y;
        driver_.drag(x, y0, x, y1, 0.6);
        driver_.wait(0.8);
        if (driver_.exists("2130/2131")) {
            ++report_.questionsFromDrags;
            tapNode("2130/2131");
        }
    }
    return false;
}
