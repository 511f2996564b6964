/*
 * Computes a monster's combat values and runs the statuses it holds. A status is appended first
 * and takes effect only when applied: its first application adds its stat changes to the
 * statpoint, and each application that finds time left changes HP and uses up duration. When it
 * has run out or is removed early, the same changes are subtracted again. Since getAbillity()
 * reads the current statpoint, these changes show in attack and defence at once.
 */
#include "model/CMonster.h"

#include <utility>

#include "model/ModelMath.h"

namespace {

// Net change per stat, widened to long long so that the subtraction cannot overflow before it is
// saturated.
Statpoint statChanges(const CStatus& s) {
    return Statpoint{saturateToInt(static_cast<long long>(s.getIncreaseStr()) - s.getDecreaseStr()),
                     saturateToInt(static_cast<long long>(s.getIncreaseVit()) - s.getDecreaseVit()),
                     saturateToInt(static_cast<long long>(s.getIncreaseDex()) - s.getDecreaseDex()),
                     saturateToInt(static_cast<long long>(s.getIncreaseInt()) - s.getDecreaseInt())};
}

// HP after one application: status 100 works on current HP, every other on maximum HP; the
// loss step uses the HP the gain step just computed.
int hpAfterStatus(const CStatus& s, int hp, int mhp) {
    // Status 100 with gain and loss of 50 takes 100 HP to 150, then to 75, because the loss is
    // based on the new HP. Any other id with a maximum of 200 goes from 100 to 200 and back to
    // 100.
    const bool onCurrent = s.getID() == CStatus::kCurrentHpStatusID;
    float base = static_cast<float>(onCurrent ? hp : mhp);
    hp = truncateToInt(static_cast<float>(hp) + base * (s.getIncreaseHpRate() / 100.0f));
    base = static_cast<float>(onCurrent ? hp : mhp);
    return truncateToInt(static_cast<float>(hp) + base * (s.getDecreaseHpRate() / -100.0f));
}

}  // namespace

CMonster::CMonster(int id, std::string name, int level, int exp, int MHP, Statpoint statpoint, int gold,
                   CSkillList skillList)
    : id_(id),
      name_(std::move(name)),
      level_(level),
      exp_(exp),
      MHP_(MHP),
      HP_(MHP),
      statpoint_(statpoint),
      gold_(gold),
      skillList_(std::move(skillList)) {}

// Strength 10 at level 5 gives 2 * 10 + 3 * 5 = 35 attack. The sums use long long so that large
// stats do not overflow an int.
AbillityPoints CMonster::getAbillity() const {
    const long long str = statpoint_.strength;
    const long long vit = statpoint_.vitality;
    const long long dex = statpoint_.dexterity;
    const long long intel = statpoint_.intelligence;
    const long long lv = level_;
    return AbillityPoints{static_cast<float>(2 * str + 3 * lv), static_cast<float>(2 * dex + vit),
                          static_cast<float>(3 * intel + 2 * lv)};
}

void CMonster::insetStatus(const CStatus& status) { statusList_.insertStatus(status); }

// A status removed before its first application has added nothing, so nothing may be subtracted.
// The amounts are recomputed from the status, so its stat fields must not change while it is in
// use.
void CMonster::takeBackStatChanges(const CStatus& status) {
    // Only what the fresh application put on.
    if (status.IsUsed()) {
        statpoint_ -= statChanges(status);
    }
}

bool CMonster::applyOnce(CStatus& status, bool shortenBossDebuff) {
    // Checked before anything else, so a status whose time has just reached 0 keeps its stat
    // changes until the next application, which removes it without touching HP.
    if (status.getDuringHour() <= 0) {
        takeBackStatChanges(status);
        return true;
    }
    if (status.isFresh()) {
        if (shortenBossDebuff && isBoss() && status.isDebuff()) {
            // ceil(maxDuringHour / 2) reductions: a debuff runs half as long on a boss.
            const int max = status.getMaxDuringHour();
            // With a maximum of 5 and 5 left, 2 + 1 = 3 comes off and 2 remain. The current
            // application still goes on even if this leaves 0.
            status.setDuringHour(status.getDuringHour() - (max / 2 + max % 2));
        }
        statpoint_ += statChanges(status);
        // Marks the stat changes as applied, so that they are added once and can be taken back
        // later.
        status.setUseState(true);
    }
    HP_ = hpAfterStatus(status, HP_, MHP_);
    if (HP_ < 0) {
        HP_ = 0;
    }
    status.reduceDuringTurn();
    return false;
}

void CMonster::applyStatus(int id) {
    auto it = statusList_.getStatusItByID(id);
    if (it == statusList_.end()) {
        return;
    }
    if (applyOnce(*it, true)) {
        // Erased here and not in applyOnce(), which still works on a reference to the entry.
        statusList_.erase(it);
    }
}

void CMonster::applyStatusies() {
    std::vector<std::size_t> ranOut;
    for (std::size_t i = 0; i < statusList_.size(); ++i) {
        // Positions are only collected here, because erasing during the loop would shift the next
        // status into this place and skip it.
        if (applyOnce(statusList_[i], false)) {
            ranOut.push_back(i);
        }
    }
    // Remove the very entries that ran out (back to front keeps the positions valid).
    for (auto it = ranOut.rbegin(); it != ranOut.rend(); ++it) {
        statusList_.erase(statusList_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void CMonster::removeStatus(int id) {
    auto it = statusList_.getStatusItByID(id);
    if (it == statusList_.end()) {
        return;
    }
    // Must come before the erase, which ends the life of the entry the iterator points to.
    takeBackStatChanges(*it);
    statusList_.erase(it);
}

void CMonster::insetSkill(const CSkill& skill) { skillList_.insertSkill(skill); }

void CMonster::removeSkill(int id) { skillList_.removeSkill(id); }
