// The command phase: turning a party member's commands and taps into its slot.
#include "combat/CCombat.h"
#include "combat/CombatantIndex.h"
#include "model/CItemList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"

namespace {

using Result = CCombat::Choice::Result;

CCombat::Choice make(Result result, std::string message = "") {
    CCombat::Choice choice;
    choice.result = result;
    choice.message = std::move(message);
    return choice;
}

}  // namespace

// Ends the current member's input. The slot must be fully written before this call, because
// selectNextTurnOrderTarget moves the combat on, and the last choice of a turn resolves it.
void CCombat::completeChoice() {
    targetMode_ = TargetMode::None;
    selectNextTurnOrderTarget();
}

// Only opens monster targeting; the slot's type and target are written together in
// userTurnToMonster, so a cancelled attack leaves nothing behind.
CCombat::Choice CCombat::chooseAttack() {
    if (getCurrentActor() < 0) {
        return make(Result::Ignored);
    }
    targetMode_ = TargetMode::AttackOnMonster;
    return make(Result::NeedsTarget);
}

CCombat::Choice CCombat::chooseDefence() {
    const int actor = getCurrentActor();
    if (actor < 0) {
        return make(Result::Ignored);
    }
    turnList_.at(currentPosition_).setType(TURN_TYPE_DEFENCE);
    const CStatus defence = statuses().getStatusByID(kStatusDefence);
    // A catalogue without the defence status gives nothing rather than a blank status.
    if (defence.getID() == kStatusDefence) {
        // The status goes on during the command phase, before completeChoice, so it is already in
        // place if this choice is the one that resolves the turn.
        member(actor)->insertStatus(defence);
    }
    completeChoice();
    return make(Result::Done);
}

CCombat::Choice CCombat::chooseEscape() {
    if (getCurrentActor() < 0) {
        return make(Result::Ignored);
    }
    // The refusal comes before the slot is touched, so the same member still has to choose.
    if (bossCombat_) {
        return make(Result::Shown, CMessageText::compose(MESSAGE_TYPE_NO_ESCAPE_BOSS));
    }
    turnList_.at(currentPosition_).setType(TURN_TYPE_ESCAPE);
    completeChoice();
    return make(Result::Done);
}

CCombat::Choice CCombat::chooseSkill(int skillID) {
    const int actor = getCurrentActor();
    if (actor < 0) {
        return make(Result::Ignored);
    }
    const CPartyMember* m = member(actor);
    // Looks in the actor's own list rather than the catalogue: a skill the member doesn't know, or
    // one that isn't active, is ignored.
    const auto it = m->getSkillList().getSkillItByID(skillID);
    if (it == m->getSkillList().end() || !it->isActive()) {
        return make(Result::Ignored);
    }
    const CSkillHasEffect effect = actorSkillEffect(actor, skillID);
    // MP is compared here but not deducted. A member with 12 MP may choose a skill costing 12,
    // while one costing 13 only shows the message.
    if (m->getMP() < effect.getMana()) {
        return make(Result::Shown, CMessageText::compose(MESSAGE_TYPE_NO_MANA));
    }
    // The skill ID is stored now, but the slot becomes a skill action only when a valid target is
    // tapped.
    turnList_.at(currentPosition_).setSkillID(skillID);
    targetMode_ = it->getType() == SKILL_TYPE_SUPPORT ? TargetMode::SkillOnParty : TargetMode::SkillOnMonster;
    return make(Result::NeedsTarget);
}

CCombat::Choice CCombat::chooseItem(int usablePosition) {
    if (getCurrentActor() < 0) {
        return make(Result::Ignored);
    }
    const std::vector<UsableItem> items = getUsableItems();
    if (usablePosition < 0 || usablePosition >= static_cast<int>(items.size())) {
        return make(Result::Ignored);
    }
    const UsableItem& item = items[static_cast<std::size_t>(usablePosition)];
    // Earlier members' picks count against the stock: with 2 owned and 1 reserved the item can
    // still be chosen, with 2 reserved it cannot.
    if (item.reserved >= item.count) {
        return make(Result::Shown, CMessageText::compose(MESSAGE_TYPE_ITEM_RESERVED, item.name));
    }
    // Remembered for userTurnToUser, which raises the reservation only once a target is accepted.
    chosenItemPosition_ = usablePosition;
    turnList_.at(currentPosition_).setItemID(item.itemID);
    targetMode_ = TargetMode::ItemOnParty;
    return make(Result::NeedsTarget);
}

CCombat::Choice CCombat::userTurnToMonster(int monsterIndex) {
    if (getCurrentActor() < 0 ||
        (targetMode_ != TargetMode::AttackOnMonster && targetMode_ != TargetMode::SkillOnMonster)) {
        return make(Result::Ignored);
    }
    // Refusing an index outside the list leaves the target mode as it is, so another monster can
    // still be tapped.
    if (monsterIndex < 0 || monsterIndex >= monsterCount()) {
        return make(Result::Ignored);
    }
    CTurnAction& slot = turnList_.at(currentPosition_);
    slot.setTarget(monsterIndex);
    slot.setType(targetMode_ == TargetMode::AttackOnMonster ? TURN_TYPE_ATTACK : TURN_TYPE_SKILL);
    completeChoice();
    return make(Result::Done);
}

CCombat::Choice CCombat::userTurnToUser(int combatantIndex) {
    if (getCurrentActor() < 0 ||
        (targetMode_ != TargetMode::SkillOnParty && targetMode_ != TargetMode::ItemOnParty)) {
        return make(Result::Ignored);
    }
    if (!CombatantIndex::isPartySide(combatantIndex) || !exists(combatantIndex)) {
        return make(Result::Ignored);
    }
    CTurnAction& slot = turnList_.at(currentPosition_);
    const bool isSkill = targetMode_ == TargetMode::SkillOnParty;
    // The flag is read from the catalogues by the ID that chooseSkill or chooseItem left in the
    // slot, so one of them must have run first.
    const bool usableOnDead = isSkill ? skills().getSkillByID(slot.getSkillID()).getIsUseableToDieTarget()
                                      : items().getItemByID(slot.getItemID()).getIsUseableToDieTarget();
    // A fallen member is accepted only for a skill or item marked usable on the dead. Otherwise
    // the tap is ignored and targeting stays open.
    if (realHP(combatantIndex) < 1 && !usableOnDead) {
        return make(Result::Ignored);
    }
    if (isSkill) {
        slot.setType(TURN_TYPE_SKILL);
    } else {
        // Counted after every check, so a refused tap reserves nothing. The position came from
        // getUsableItems, which keeps it below kReservationCounters.
        ++reservations_[static_cast<std::size_t>(chosenItemPosition_)];
        slot.setType(TURN_TYPE_ITEM);
    }
    slot.setTarget(combatantIndex);
    completeChoice();
    return make(Result::Done);
}

// Undoes only the unfinished choice of the current member; slots completed earlier in the turn
// stay. No reservation has to be given back, because one is made only when the choice completes.
void CCombat::cancelChoice() {
    if (getCurrentActor() < 0) {
        return;
    }
    targetMode_ = TargetMode::None;
    chosenItemPosition_ = -1;
    turnList_.resetKeepingAttacker(currentPosition_);
}

std::vector<CCombat::UsableItem> CCombat::getUsableItems() const {
    std::vector<UsableItem> usable;
    for (const CUserHasItem& owned : user_->getUserInventory().getItemList()) {
        if (owned.getItemType() != ITEM_TYPE_USE) {
            continue;
        }
        // Each listed position also indexes reservations_, so the list must not grow past the
        // number of counters.
        if (static_cast<int>(usable.size()) >= kReservationCounters) {
            break;  // the item list has 30 cells
        }
        UsableItem item;
        // Positions count usable items only: if the bag holds a potion, a sword and a herb, and
        // only the sword is not of the use type, the herb gets position 1. Reservations therefore
        // match their items only while the usable items keep their order.
        item.position = static_cast<int>(usable.size());
        item.itemID = owned.getID();
        item.name = owned.getName();
        item.count = owned.getCount();
        item.reserved = reservations_[static_cast<std::size_t>(item.position)];
        usable.push_back(item);
    }
    return usable;
}

int CCombat::getReservation(int usablePosition) const {
    if (usablePosition < 0 || usablePosition >= kReservationCounters) {
        return 0;
    }
    return reservations_[static_cast<std::size_t>(usablePosition)];
}

// Serves monsters as well as party members and returns copies in list order. An index that belongs
// to neither gives an empty list.
std::vector<CSkill> CCombat::getActiveSkills(int combatantIndex) const {
    std::vector<CSkill> skills;
    const CSkillList* list = nullptr;
    if (const CMonster* m = monster(combatantIndex)) {
        list = &m->getSkillList();
    } else if (const CPartyMember* p = member(combatantIndex)) {
        list = &p->getSkillList();
    }
    if (list != nullptr) {
        for (const CSkill& skill : *list) {
            if (skill.isActive()) {
                skills.push_back(skill);
            }
        }
    }
    return skills;
}

int CCombat::getSkillCost(int combatantIndex, int skillID) const {
    return actorSkillEffect(combatantIndex, skillID).getMana();
}
