/*
 * Works out how hard a trap hits and applies it to the whole party. The caller obtains one factor
 * for the chosen room command, and text and spring both take that number, so message and damage
 * agree only if it is not drawn again. A factor of zero or less means avoided, and spring then
 * leaves the party untouched.
 */
#include "exploration/CTrapRules.h"

#include <cstdio>

#include "combat/CStatusTicker.h"
#include "core/Random.h"
#include "dungeon/CRoomEvent.h"
#include "model/CStatusList.h"
#include "model/CUser.h"

float CTrapRules::factor(const CRoomEvent& trap, int roomCommand) {
    float f = trap.getRoomCommandRate(roomCommand - 1);
    // The command is tested first, so other commands use up no random number and the shared
    // sequence stays in step.
    if (roomCommand == 4 && Random::lrand48() % 2 == 0) {
        f = 0.0f;
    }
    return f;
}

std::string CTrapRules::text(const std::string& name, float factor) {
    if (isAvoided(factor)) {
        return name + "!!";
    }
    char rate[32];
    std::snprintf(rate, sizeof rate, "%g", static_cast<double>(factor));
    return name + "!!(x" + rate + ")";
}

int CTrapRules::lose(int value, int maximum, int rate, float factor) {
    // With value 50, maximum 200, rate 20 and factor 1.5 the loss is -60, and the result of -10 is
    // raised to 0. A negative rate heals, up to the maximum.
    const float loss = static_cast<float>(maximum) * (static_cast<float>(rate) / -100.0f) * factor;
    int result = static_cast<int>(static_cast<float>(value) + loss);
    if (result < 0) {
        result = 0;
    }
    if (result > maximum) {
        result = maximum;
    }
    return result;
}

namespace {
void hurt(CPartyMember& member, const CRoomEvent& trap, float factor) {
    member.setHP(CTrapRules::lose(member.getHP(), member.getMHP(), trap.getDecreaseHPRate(), factor));
    member.setMP(CTrapRules::lose(member.getMP(), member.getMMP(), trap.getDecreaseMPRate(), factor));
}
}  // namespace

std::vector<CEffectCue> CTrapRules::spring(CUser& user, const CRoomEvent& trap, float factor,
                                           const CStatusList& statusCatalogue, float delay) {
    std::vector<CEffectCue> cues;
    if (isAvoided(factor)) {
        return cues;
    }
    const int companions = user.getUserHasCharactorCount();
    hurt(user, trap, factor);
    for (int i = 0; i < companions; ++i) {
        hurt(user.getUserHasCharactor()[static_cast<std::size_t>(i)], trap, factor);
    }
    if (trap.getStatusID() == -1) {
        return cues;
    }
    CStatus status = statusCatalogue.getStatusByID(trap.getStatusID());
    if (status.getID() == -1) {
        return cues;  // a status the catalogue does not know changes nothing
    }
    // The scaling is done once, before the status is handed out, so hero and companions get the
    // same strength; repeating it per member would compound the factor.
    status.increaseEffectRate(factor);
    user.insertStatus(status);
    for (CEffectCue& cue : CStatusTicker::applyOneStatusUser(user, status, delay)) {
        cues.push_back(std::move(cue));
    }
    for (int i = 0; i < companions; ++i) {
        CCharactor& companion = user.getUserHasCharactor()[static_cast<std::size_t>(i)];
        companion.insertStatus(status);
        for (CEffectCue& cue : CStatusTicker::applyOneStatusCharactor(companion, i, status, delay)) {
            cues.push_back(std::move(cue));
        }
    }
    return cues;
}
