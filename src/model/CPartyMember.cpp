/*
 * Keeps a member's maxima, option stats and option ability in step with worn pieces and held
 * statuses. Maxima are either recomputed in full by setStatpoint or moved by the amount a piece or
 * status brings, and both ways must agree. A status goes through applyOnce, which changes HP and
 * MP, puts on the one-time effects once and stores their amounts in the status; takeBack later
 * subtracts those stored amounts. Methods that take a status back then remove it and clamp HP and
 * MP. getAbillity combines base and option values whenever it is asked.
 */
#include "model/CPartyMember.h"

#include <utility>

#include "model/EquipPart.h"
#include "model/ModelMath.h"

namespace {

// Net change per stat, so +5 and -2 strength give 3. Applying and taking back both use this
// function, which is what makes them cancel out.
Statpoint statChanges(const CStatus& s) {
    return Statpoint{saturateToInt(static_cast<long long>(s.getIncreaseStr()) - s.getDecreaseStr()),
                     saturateToInt(static_cast<long long>(s.getIncreaseVit()) - s.getDecreaseVit()),
                     saturateToInt(static_cast<long long>(s.getIncreaseDex()) - s.getDecreaseDex()),
                     saturateToInt(static_cast<long long>(s.getIncreaseInt()) - s.getDecreaseInt())};
}

// value = int(value + base * (rate / divisor)) in single precision.
int changedByRate(int value, int base, float rate, float divisor) {
    // A negative divisor turns the rate into a loss: value 50, base 200 and rate 10 give 70 with
    // divisor 100, and 30 with divisor -100.
    return truncateToInt(static_cast<float>(value) + static_cast<float>(base) * (rate / divisor));
}

// The worn piece's numbers that count, all zero for an empty slot.
struct PieceNumbers {
    Statpoint option;
    int value = 0;
    int increaseMHP = 0;
    int increaseMMP = 0;
};

PieceNumbers numbersOf(const CUserHasItem& piece) {
    // Zeros for an empty slot let a piece be put on, swapped or taken off with the same
    // subtraction.
    if (piece.isEmpty()) {
        return {};
    }
    return {piece.getItemOption(), piece.getEquipmentData().value, piece.getIncreaseMHP(), piece.getIncreaseMMP()};
}

// The maxima sums and the loading step both walk the slots through here, so they count the same
// pieces.
template <typename Fn>
void forEachWorn(const CEquipmentItemList& slots, Fn fn) {
    // Order head, shoulder, armor, weapon, shield, foot.
    for (const CUserHasItem* piece : {&slots.getHeadItem(), &slots.getShoulderItem(), &slots.getArmorItem(),
                                      &slots.getWeaponItem(), &slots.getShieldItem(), &slots.getFootItem()}) {
        if (!piece->isEmpty()) {
            fn(*piece);
        }
    }
}

}  // namespace

CPartyMember::CPartyMember(std::string name, Occupation job, int bonusStat, int skillPoint, int exp, int level,
                           int defaultMHP, int HP, int defaultMMP, int MP, const Statpoint& statpoint)
    : name_(std::move(name)),
      job_(job),
      bonusStat_(bonusStat),
      skillPoint_(skillPoint),
      exp_(exp),
      level_(level),
      defaultMHP_(defaultMHP),
      defaultMMP_(defaultMMP),
      MHP_(defaultMHP),
      HP_(HP),
      MMP_(defaultMMP),
      MP_(MP) {
    // Replaces the plain maxima set above, once the defaults and lists it reads exist: defaultMHP
    // 100 with 10 vitality gives 150. HP and MP stay as passed in.
    setStatpoint(statpoint);
}

// ---- maxima -------------------------------------------------------------------------------

int CPartyMember::getWornMHPBonus() const {
    long long sum = 0;
    forEachWorn(equipmentItemList_, [&](const CUserHasItem& piece) { sum += piece.getIncreaseMHP(); });
    return saturateToInt(sum);
}

int CPartyMember::getWornMMPBonus() const {
    long long sum = 0;
    forEachWorn(equipmentItemList_, [&](const CUserHasItem& piece) { sum += piece.getIncreaseMMP(); });
    return saturateToInt(sum);
}

int CPartyMember::getStatusMHPBonus() const {
    long long sum = 0;
    // Adds the amounts stored when each status was applied, not its rates, so the sum matches what
    // takeBack will subtract even if the base stats have changed since.
    for (const CStatus& s : statusList_) {
        sum += s.getAppliedMHP();
    }
    return saturateToInt(sum);
}

int CPartyMember::getStatusMMPBonus() const {
    long long sum = 0;
    for (const CStatus& s : statusList_) {
        sum += s.getAppliedMMP();
    }
    return saturateToInt(sum);
}

void CPartyMember::setStatpoint(const Statpoint& s) {
    statpoint_ = s;
    // The 5LL and 6LL factors keep the arithmetic in long long until the final clamp. A maximum
    // set earlier through setMHP or setMMP is overwritten.
    MHP_ = saturateToInt(static_cast<long long>(defaultMHP_) + 5LL * s.vitality + getWornMHPBonus() +
                         getStatusMHPBonus());
    MMP_ = saturateToInt(static_cast<long long>(defaultMMP_) + 6LL * s.intelligence + getWornMMPBonus() +
                         getStatusMMPBonus());
}

// ---- abilities ----------------------------------------------------------------------------

AbillityPoints CPartyMember::getDefaultAbillity() const {
    const long long str = statpoint_.strength;
    const long long vit = statpoint_.vitality;
    const long long dex = statpoint_.dexterity;
    const long long intel = statpoint_.intelligence;
    const long long lv = level_;
    AbillityPoints d;
    switch (job_) {
        case OCCUPATION_FIGHTER:
        case OCCUPATION_MAGICIAN: d.atk = static_cast<float>(2 * str + 3 * lv); break;
        case OCCUPATION_ARCHER:
        case OCCUPATION_MEDIC: d.atk = static_cast<float>(str + dex + 2 * lv); break;
        default: d.atk = 0.0f; break;
    }
    d.def = static_cast<float>(vit + 2 * dex);
    d.matk = static_cast<float>(truncateToInt(static_cast<double>(2 * lv) + 1.3 * static_cast<double>(intel)));
    return d;
}

// Option stats pass through the same formulas as base stats, while the option ability is added
// afterwards, with a multiplier for an archer's atk and a fighter's def.
AbillityPoints CPartyMember::getAbillity() const {
    const Statpoint& s = statpoint_;
    const Statpoint& o = optionStatpoint_;
    const AbillityPoints& a = optionAbillity_;
    const long long str = static_cast<long long>(s.strength) + o.strength;
    const long long vit = static_cast<long long>(s.vitality) + o.vitality;
    const long long dex = static_cast<long long>(s.dexterity) + o.dexterity;
    const long long intel = static_cast<long long>(s.intelligence) + o.intelligence;
    const long long lv = level_;

    AbillityPoints r;
    switch (job_) {
        case OCCUPATION_FIGHTER:
        case OCCUPATION_MAGICIAN: r.atk = static_cast<float>(2 * str + 3 * lv) + a.atk; break;
        case OCCUPATION_ARCHER:
            // Truncated after the sum: strength 10, dexterity 12, level 4 and option atk 6 give 30
            // + 8.4, so 38.
            r.atk = static_cast<float>(
                truncateToInt(static_cast<double>(str + dex + 2 * lv) + 1.4 * static_cast<double>(a.atk)));
            break;
        case OCCUPATION_MEDIC: r.atk = static_cast<float>(str + dex + 2 * lv) + a.atk; break;
        default: r.atk = 0.0f; break;
    }
    if (job_ == OCCUPATION_FIGHTER) {
        // With vitality 10, dexterity 5 and option def 4, a fighter gets 20 + 6.4, cut to 26,
        // where other jobs get 24.
        r.def = static_cast<float>(truncateToInt(static_cast<double>(vit + 2 * dex) + 1.6 * static_cast<double>(a.def)));
    } else {
        r.def = static_cast<float>(vit + 2 * dex) + a.def;
    }
    r.matk = static_cast<float>(truncateToInt(static_cast<double>(2 * lv) + 1.3 * static_cast<double>(intel) +
                                              static_cast<double>(a.matk)));
    return r;
}

// ---- level, equipment, skills -------------------------------------------------------------

void CPartyMember::increaseLevel(int levels, int restExp) {
    exp_ = restExp;
    level_ = saturatingAdd(level_, levels);
    bonusStat_ = saturatingAdd(bonusStat_, 3LL * levels);
    skillPoint_ = saturatingAdd(skillPoint_, levels);
}

// The option values are added to, not reset, so a second run would count every piece twice; the
// maxima would still come out right because they are recomputed.
void CPartyMember::applyEquipmentItemOption() {
    forEachWorn(equipmentItemList_, [&](const CUserHasItem& piece) {
        optionStatpoint_ += piece.getItemOption();
        const int part = piece.getEquipmentData().part;
        const float value = static_cast<float>(piece.getEquipmentData().value);
        if (isWeaponPart(part)) {
            optionAbillity_.atk += value;
        } else if (isArmourPart(part)) {
            optionAbillity_.def += value;
        }
    });
    // The worn maxima bonuses count again after loading.
    setStatpoint(statpoint_);
}

void CPartyMember::changeEquipmentItem(const CUserHasItem& owned, CInventory& bag) {
    const int part = owned.getEquipmentData().part;
    CUserHasItem* slot = equipmentItemList_.getItemByPart(part);
    if (slot == nullptr) {
        return;
    }
    // Copied before the slot is overwritten, since slot points at the stored piece itself.
    CUserHasItem old = *slot;
    *slot = owned.isEmpty() ? CUserHasItem() : owned;

    // Both sets of numbers are read before bag changes, because owned may refer to an entry in bag
    // that an insertion could move. Nothing here takes owned out of bag.
    const PieceNumbers now = numbersOf(owned);
    const PieceNumbers before = numbersOf(old);
    if (!old.isEmpty()) {
        old.setEquipCharactor(-1);
        bag.insertItem(old);
    }

    optionStatpoint_ += now.option;
    optionStatpoint_ -= before.option;

    // HP follows the maximum by the same amount, also from 0: taking a piece off can bring a
    // member down to 0 and putting it on again brings the member back.
    const long long mhpChange = static_cast<long long>(now.increaseMHP) - before.increaseMHP;
    // Swapping a +50 piece for a +20 one moves HP 80 of 150 to 50 of 120.
    MHP_ = saturatingAdd(MHP_, mhpChange);
    HP_ = saturatingAdd(HP_, mhpChange);
    if (HP_ < 0) {
        HP_ = 0;
    }
    const long long mmpChange = static_cast<long long>(now.increaseMMP) - before.increaseMMP;
    MMP_ = saturatingAdd(MMP_, mmpChange);
    MP_ = saturatingAdd(MP_, mmpChange);
    if (MP_ < 0) {
        MP_ = 0;
    }

    // Parts without a slot have already returned above, so whatever is not a weapon counts towards
    // def.
    if (isWeaponPart(part)) {
        optionAbillity_.atk = optionAbillity_.atk - static_cast<float>(before.value) + static_cast<float>(now.value);
    } else {
        optionAbillity_.def = optionAbillity_.def - static_cast<float>(before.value) + static_cast<float>(now.value);
    }
}

void CPartyMember::setSkillList(const CSkillList& list) { setSkillList(list, {}); }

void CPartyMember::setSkillList(const CSkillList& list, const std::vector<int>& levels) {
    skillList_ = list;
    for (std::size_t i = 0; i < skillList_.size(); ++i) {
        // Surplus levels are ignored. Three skills with levels 4 and 2 end up at 4, 2 and 1.
        skillList_[i].setLevel(i < levels.size() ? levels[i] : 1);
    }
}

// ---- statuses -----------------------------------------------------------------------------

void CPartyMember::insertStatus(const CStatus& status) {
    // The held entry is kept rather than replaced because it stores the amounts takeBack needs.
    // Nothing is applied here; effects start with the next applyStatus or applyStatusies.
    auto it = statusList_.getStatusItByID(status.getID());
    if (it != statusList_.end()) {
        it->initDuringTurn();
        return;
    }
    statusList_.insertStatus(status);
}

void CPartyMember::applyOneTimeEffects(CStatus& s) {
    optionStatpoint_ += statChanges(s);
    const AbillityPoints d = getDefaultAbillity();
    // Worn pieces and other statuses are left out of this base, so the order in which statuses
    // arrive does not change their amounts. A base of 150 at rate 20 raises the maximum by 30.
    const long long baseMHP = static_cast<long long>(defaultMHP_) + 5LL * statpoint_.vitality;
    const long long baseMMP = static_cast<long long>(defaultMMP_) + 6LL * statpoint_.intelligence;
    s.setAppliedMHP(truncateToInt(static_cast<float>(baseMHP) * (s.getMhpIncreaseRate() / 100.0f)));
    s.setAppliedMMP(truncateToInt(static_cast<float>(baseMMP) * (s.getMmpIncreaseRate() / 100.0f)));
    // The truncated result is what gets stored: atk 35 at rate 10 gives 3, and the same 3 is
    // subtracted later.
    s.setAppliedAtkUp(truncateToInt(d.atk * s.getAtkIncreaseRate() / 100.0f));
    s.setAppliedMatkUp(truncateToInt(d.matk * s.getMatkIncreaseRate() / 100.0f));
    s.setAppliedAtkDown(truncateToInt(d.atk * s.getAtkDecreaseRate() / 100.0f));
    s.setAppliedMatkDown(truncateToInt(d.matk * s.getMatkDecreaseRate() / 100.0f));
    s.setAppliedDefUp(truncateToInt(d.def * s.getDefIncreaseRate() / 100.0f));
    s.setAppliedDefDown(truncateToInt(d.def * s.getDefDecreaseRate() / 100.0f));

    MHP_ = saturatingAdd(MHP_, s.getAppliedMHP());
    MMP_ = saturatingAdd(MMP_, s.getAppliedMMP());
    optionAbillity_.atk += static_cast<float>(s.getAppliedAtkUp() - static_cast<long long>(s.getAppliedAtkDown()));
    optionAbillity_.matk += static_cast<float>(s.getAppliedMatkUp() - static_cast<long long>(s.getAppliedMatkDown()));
    optionAbillity_.def += static_cast<float>(s.getAppliedDefUp() - static_cast<long long>(s.getAppliedDefDown()));
    // Keeps later applications from adding the effects again, and tells takeBack that the stat
    // changes are there to undo.
    s.setUseState(true);
}

// The stored amounts are not cleared, so the status must be removed afterwards; a second call
// would subtract them again. HP and MP may exceed the lowered maxima until clampHPMP runs.
void CPartyMember::takeBack(const CStatus& s) {
    // Only what the first application put on: a status that never applied its one-time
    // effects takes nothing back.
    if (s.IsUsed()) {
        optionStatpoint_ -= statChanges(s);
    }
    // Widened before negating, since the lowest int has no positive counterpart.
    MHP_ = saturatingAdd(MHP_, -static_cast<long long>(s.getAppliedMHP()));
    MMP_ = saturatingAdd(MMP_, -static_cast<long long>(s.getAppliedMMP()));
    optionAbillity_.atk =
        optionAbillity_.atk - static_cast<float>(s.getAppliedAtkUp()) + static_cast<float>(s.getAppliedAtkDown());
    optionAbillity_.matk =
        optionAbillity_.matk - static_cast<float>(s.getAppliedMatkUp()) + static_cast<float>(s.getAppliedMatkDown());
    optionAbillity_.def =
        optionAbillity_.def - static_cast<float>(s.getAppliedDefUp()) + static_cast<float>(s.getAppliedDefDown());
}

bool CPartyMember::applyOnce(CStatus& s) {
    // Tested before the reduction at the end, so a status stays held after its last effect and the
    // next application only takes it back. HP and MP do not change on that call.
    if (s.getDuringHour() <= 0) {
        takeBack(s);
        return true;
    }
    const bool onCurrent = s.getID() == CStatus::kCurrentHpStatusID;
    // With HP 80 of 200 and a decrease rate of 10, an ordinary status takes 20 and leaves 60,
    // while kCurrentHpStatusID takes 8 and leaves 72.
    HP_ = changedByRate(HP_, onCurrent ? HP_ : MHP_, s.getIncreaseHpRate(), 100.0f);
    HP_ = changedByRate(HP_, onCurrent ? HP_ : MHP_, s.getDecreaseHpRate(), -100.0f);
    MP_ = changedByRate(MP_, MMP_, s.getIncreaseMpRate(), 100.0f);
    MP_ = changedByRate(MP_, MMP_, s.getDecreaseMpRate(), -100.0f);
    // Comes after the HP and MP changes, so the first application still works with the maxima from
    // before this status raised them.
    if (s.isFresh() && !s.IsUsed()) {
        applyOneTimeEffects(s);
    }
    s.reduceDuringTurn();
    return false;
}

// Needed after a maximum drops as well as after damage: HP 180 becomes 150 when the maximum falls
// from 200 to 150.
void CPartyMember::clampHPMP() {
    if (HP_ < 0) {
        HP_ = 0;
    }
    if (HP_ > MHP_) {
        HP_ = MHP_;
    }
    if (MP_ < 0) {
        MP_ = 0;
    }
    if (MP_ > MMP_) {
        MP_ = MMP_;
    }
}

void CPartyMember::applyStatus(int id) {
    auto it = statusList_.getStatusItByID(id);
    if (it == statusList_.end()) {
        return;
    }
    if (applyOnce(*it)) {
        statusList_.erase(it);
    }
    clampHPMP();
}

// Clamping once lets gains and losses offset each other: HP 190 of 200 with +20 and then -30 ends
// at 180, where a clamp in between would give 170. Removal waits too, so the loop does not skip an
// entry.
void CPartyMember::applyStatusies() {
    std::vector<std::size_t> ranOut;
    for (std::size_t i = 0; i < statusList_.size(); ++i) {
        if (applyOnce(statusList_[i])) {
            ranOut.push_back(i);
        }
    }
    clampHPMP();
    // Remove the very entries that ran out (back to front keeps the positions valid).
    for (auto it = ranOut.rbegin(); it != ranOut.rend(); ++it) {
        statusList_.erase(statusList_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void CPartyMember::removeDebuf() {
    for (auto it = statusList_.begin(); it != statusList_.end();) {
        if (it->isDebuff()) {
            // Must precede the erase, which destroys the amounts being read; erase then returns
            // the next entry, so the loop does not advance by itself.
            takeBack(*it);
            it = statusList_.erase(it);
        } else {
            ++it;
        }
    }
    clampHPMP();
}

void CPartyMember::removeStatus(int id) {
    auto it = statusList_.getStatusItByID(id);
    if (it == statusList_.end()) {
        return;
    }
    takeBack(*it);
    statusList_.erase(it);
    clampHPMP();
}

void CPartyMember::clearStatusList() {
    for (const CStatus& s : statusList_) {
        takeBack(s);
    }
    statusList_.clear();
    clampHPMP();
}

// Summed on demand instead of being kept in a running total, so takeBack has nothing to undo for
// it. Without statuses the result is 0.
float CPartyMember::getIncreaseEscapeRate() const {
    float sum = 0.0f;
    for (const CStatus& s : statusList_) {
        sum += s.getEscapeRateIncreaseRate();
    }
    return sum;
}
