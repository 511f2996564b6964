/*
 * Runs status ticks on combatants and turns the statuses involved into animation cues. One path
 * ticks the whole field, the other applies a single status that was just given. Both leave the HP
 * and status changes to the holder and return cues for the caller to show, and both skip a holder
 * without HP. The class keeps no state between calls.
 */
#include "combat/CStatusTicker.h"

#include "model/CMonsterList.h"
#include "model/CUser.h"

namespace {

// The cues are moved out one by one, so the source vector is not to be read afterwards.
void append(std::vector<CEffectCue>& into, std::vector<CEffectCue>&& more) {
    for (auto& cue : more) {
        into.push_back(std::move(cue));
    }
}

}  // namespace

std::vector<CEffectCue> CStatusTicker::statusApplyEffect(const CStatus& status, int nodeTag, float delay) {
    if (status.getEffectImageCount() == 0) {
        return {};
    }
    return {CEffectCue::animation(nodeTag, "Status/" + status.getName(), status.getName(),
                                  status.getEffectImageCount(), kSecondsPerFrame, false, delay)};
}

std::vector<CEffectCue> CStatusTicker::statusApplyEffect(const CStatusList& list, int nodeTag, float delay) {
    std::vector<CEffectCue> cues;
    for (const CStatus& status : list) {
        append(cues, statusApplyEffect(status, nodeTag, delay));
    }
    return cues;
}

std::vector<CEffectCue> CStatusTicker::applyStatusUser(CUser& user, float delay) {
    if (user.getHP() <= 0) {
        return {};
    }
    // The tick comes before the list is read, so the cues show the statuses as the tick left them.
    // Swapping the two would animate the list from before the tick.
    user.applyStatusies();
    return statusApplyEffect(user.getStatusList(), heroTag(), delay);
}

std::vector<CEffectCue> CStatusTicker::applyStatusCharactor(CCharactor& companion, int k, float delay) {
    if (companion.getHP() <= 0) {
        return {};
    }
    companion.applyStatusies();
    return statusApplyEffect(companion.getStatusList(), companionTag(k), delay);
}

std::vector<CEffectCue> CStatusTicker::applyStatusMonster(CMonster& monster, int i, float delay) {
    if (monster.getHP() <= 0) {
        return {};
    }
    monster.applyStatusies();
    return statusApplyEffect(monster.getStatusList(), monsterTag(i), delay);
}

std::vector<CEffectCue> CStatusTicker::applyStatusList(CUser& user, CMonsterList* monsters, float delay) {
    std::vector<CEffectCue> cues;
    if (monsters != nullptr) {
        for (std::size_t i = 0; i < monsters->size(); ++i) {
            CMonster& monster = (*monsters)[i];
            // HP is tested here as well as in the callee because the dead branch has work of its
            // own. The test precedes the tick, so a monster whose HP runs out during it is cleared
            // by the next call, not this one.
            if (monster.getHP() > 0) {
                append(cues, applyStatusMonster(monster, static_cast<int>(i), delay));
            } else {
                monster.setStatusList(CStatusList());
            }
        }
    }
    if (user.getHP() > 0) {
        append(cues, applyStatusUser(user, delay));
    } else {
        user.clearStatusList();
    }
    // k counts companions from 0, so the second one has k = 1 and its cues go to node tag 48.
    for (int k = 0; k < user.getUserHasCharactorCount(); ++k) {
        CCharactor& companion = user.getUserHasCharactor()[static_cast<std::size_t>(k)];
        if (companion.getHP() > 0) {
            append(cues, applyStatusCharactor(companion, k, delay));
        } else {
            companion.clearStatusList();
        }
    }
    return cues;
}

std::vector<CEffectCue> CStatusTicker::applyOneStatusUser(CUser& user, const CStatus& status, float delay) {
    if (user.getHP() <= 0) {
        return {};
    }
    // The holder gets only the ID, while the cue is built from the status passed in. Other
    // statuses it holds are neither applied nor animated by this call.
    user.applyStatus(status.getID());
    return statusApplyEffect(status, heroTag(), delay);
}

std::vector<CEffectCue> CStatusTicker::applyOneStatusCharactor(CCharactor& companion, int k, const CStatus& status,
                                                               float delay) {
    if (companion.getHP() <= 0) {
        return {};
    }
    companion.applyStatus(status.getID());
    return statusApplyEffect(status, companionTag(k), delay);
}

std::vector<CEffectCue> CStatusTicker::applyOneStatusMonster(CMonster& monster, int i, const CStatus& status,
                                                             float delay) {
    if (monster.getHP() <= 0) {
        return {};
    }
    monster.applyStatus(status.getID());
    return statusApplyEffect(status, monsterTag(i), delay);
}
