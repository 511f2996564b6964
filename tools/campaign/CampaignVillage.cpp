// The hub's errands: the hospital, the tavern, the shop, the status and skill screens, the dungeon choice.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "../balance/BalanceParty.h"
#include "CampaignPlayer.h"
#include "data/CGameDatabase.h"
#include "frontend/flow/CTitleSession.h"
#include "model/CUser.h"
#include "model/EquipPart.h"
#include "model/ItemAdditionalEffect.h"
#include "model/ItemType.h"
#include "village/CDungeonMenu.h"
#include "village/CHospital.h"
#include "village/CShopTrade.h"
#include "village/CSkillLearning.h"
#include "village/CTavern.h"

namespace {

// The level the hero should have before a dungeon is entered the first time, by catalogue order.
constexpr int kEntryLevel[] = {1, 6, 11, 16, 23};

// Path of a list row: row 3 is "1101/1113". The hospital, the tavern and both lists of the shop
// use the same numbering.
std::string row(int r) { return "1101/" + std::to_string(1110 + r); }

// The slot code a piece goes to: every weapon code is one slot.
int slotOf(int part) { return isWeaponPart(part) ? EQUIP_PART_WEAPON_FIRST : part; }

// A missing or empty slot counts as 0, so a piece of any positive value beats it.
int wornValue(const CPartyMember& m, int part) {
    const CUserHasItem* worn = m.getEquipmentItemList().getItemByPart(part);
    return worn == nullptr || worn->isEmpty() ? 0 : worn->getEquipmentData().value;
}

// True when this member can wear the item now and its value is strictly higher than that of the
// worn piece; an equal one is not worth a change. A null slot rules the piece out, while a slot
// that is present but empty counts as 0. The shop plan and the status screen both use this test,
// so what is bought for a member is also what gets worn.
bool better(const CItem& item, const CPartyMember& m) {
    if (item.getItemType() != ITEM_TYPE_EQUIPMENT || !isWearablePart(item.getEquipmentData().part)) return false;
    if (m.getEquipmentItemList().getItemByPart(item.getEquipmentData().part) == nullptr) return false;
    return item.isCanEquip(m.getLevel(), m.getJob()) &&
           item.getEquipmentData().value > wornValue(m, item.getEquipmentData().part);
}

// Bonus points with the class's lean, as the balance runs spend them.
int leanFor(Occupation job, int point) {
    // The lean list is walked round and round: with four entries, point 5 takes entry 1. The list
    // must not be empty, because its size is the divisor.
    const std::vector<int>& lean = BalanceParty::classStatLean(job);
    return lean[static_cast<std::size_t>(point) % lean.size()];
}

// The next skill along the class's plan: the first planned step the member has not taken yet; past the
// plan, the class skill it knows least (catalogue order among equals). -1 when no skill can be raised.
int nextSkillRow(const CPartyMember& m, const std::vector<CSkill>& skills) {
    // steps counts how often a name has come up in the plan, so its second mention asks for level
    // 2. With a plan of A, B, A and a member who knows A at level 1, the first A is already met
    // and B is chosen. A step that cannot be raised now is passed over, not waited for.
    std::map<std::string, int> steps;
    for (const std::string& name : BalanceParty::classSkillPlan(m.getJob())) {
        const int wanted = ++steps[name];
        for (std::size_t r = 0; r < skills.size(); ++r) {
            if (skills[r].getName() == name && CSkillLearning::ownLevel(m, skills[r].getID()) < wanted &&
                CSkillLearning::canLevelUp(m, skills[r])) {
                return static_cast<int>(r);
            }
        }
    }
    // Reached when no planned step can be raised, either because the plan is done or because its
    // open steps are blocked for now.
    int pick = -1;
    for (std::size_t r = 0; r < skills.size(); ++r) {
        if (!CSkillLearning::canLevelUp(m, skills[r])) continue;
        // The strict comparison keeps the earlier row when two skills are known equally well.
        if (pick < 0 || CSkillLearning::ownLevel(m, skills[r].getID()) <
                            CSkillLearning::ownLevel(m, skills[static_cast<std::size_t>(pick)].getID())) {
            pick = static_cast<int>(r);
        }
    }
    return pick;
}

}  // namespace

// The order matters. Healing is paid for before anything else, companions are hired before the
// shop plans gear for the whole party, and the status screen comes after the shop so that new
// pieces can be worn. An errand that calls fail() makes stopped() true, which skips the rest.
void CampaignPlayer::village() {
    if (!waitForKind("VillageScene", 5)) return;
    driver_.wait(1.0);  // the menu slides in
    hospital();
    if (!stopped()) tavern();
    if (!stopped()) shop();
    if (!stopped()) statusAndSkills();
    if (!stopped()) enterDungeon();
}

void CampaignPlayer::hospital() {
    bool fallen = false, hurt = false, tired = false;
    for (int i = 0; i < partySize(); ++i) {
        const CPartyMember* m = member(i);
        fallen |= m->getHP() <= 0;
        hurt |= m->getHP() > 0 && m->getHP() < m->getMHP();
        tired |= m->getMP() < m->getMMP();
    }
    // A party in full health makes no visit, so the screen is not opened for nothing.
    if (!fallen && !hurt && !tired) return;
    if (!tapNode("40/42") || !waitForKind("HospitalScene", 5)) return fail("the hospital: " + driver_.lastError());
    driver_.wait(0.8);
    // rules is asked only for the rows and whether one can be bought; the purchase itself goes
    // through taps on the screen.
    CHospital rules(user(), db().hospitalItemList, db().statusList);
    // Buys row r once, or does nothing when the rules refuse it. The first tap selects the row,
    // the second brings up the question, and the button numbered after the row accepts it.
    auto buy = [&](int r) {
        if (rules.check(r) != CHospital::Answer::Done) return;
        if (!scrollIntoView("1101", row(r))) return;
        tapNode(row(r));
        tapNode(row(r));
        if (tapNode("2130/" + std::to_string(r))) driver_.wait(0.3);
    };
    for (int r = 0; r < rules.rowCount(); ++r) {
        if (rules.row(r)->getName() == "Revival" && fallen) {
            buy(r);
            // The party is looked at again after the purchase, and a revival is counted only when
            // nobody is left fallen. A refused purchase therefore adds nothing to the report.
            bool still = false;
            for (int i = 0; i < partySize(); ++i) still |= member(i)->getHP() <= 0;
            if (!still) ++report_.revivals;
        }
    }
    // The full rest when it can be paid, else the heal and the tea.
    int full = -1, heal = -1, tea = -1;
    // Rows are found by name, and an index stays at -1 when the list has no such row, which the
    // code below treats as not on offer.
    for (int r = 0; r < rules.rowCount(); ++r) {
        const std::string& name = rules.row(r)->getName();
        if (name == "Full Rest") full = r;
        if (name == "First Aid") heal = r;
        if (name == "Herb Tea") tea = r;
    }
    if (full >= 0 && rules.check(full) == CHospital::Answer::Done) {
        buy(full);
    } else {
        // The counts are upper limits. buy() checks the rules each time, so rounds after a refusal
        // do nothing.
        for (int times = 0; times < 4 && heal >= 0; ++times) buy(heal);
        for (int times = 0; times < 3 && tea >= 0; ++times) buy(tea);
    }
    tapNode("45/45");
    waitForKind("VillageScene", 5);
    driver_.wait(0.8);
}

void CampaignPlayer::tavern() {
    if (user().getUserHasCharactorCount() >= 3) return;
    CTavern rules(user(), db().charactorList);
    // The companion to hire: of a class the party lacks, the highest level the gold allows while a
    // third of the gold stays for gear; none above the hero's level.
    auto pick = [&]() {
        // pick() returns the best row to hire or -1. It reads the party and the purse anew on each
        // call, so it can be asked again after a hire.
        int best = -1;
        for (int r = 0; r < rules.hireRowCount(); ++r) {
            const CCharactor* c = rules.hireRow(r);
            if (c->getLevel() > std::max(1, user().getLevel())) continue;
            // Whole-number form of "at most two thirds of the gold": with 900 gold a price of 600
            // passes and 601 does not.
            if (rules.hirePrice(r) * 3 > user().getUserInventory().getGold() * 2) continue;
            // sameClass starts with the hero's own class, since the loop below covers companions
            // only.
            bool sameName = false, sameClass = c->getJob() == user().getJob();
            for (int i = 1; i < partySize(); ++i) {
                sameName |= member(i)->getName() == c->getName();
                sameClass |= member(i)->getJob() == c->getJob();
            }
            if (sameName || sameClass) continue;
            // Only a higher level replaces the choice, so the first listed wins among equals.
            if (best < 0 || c->getLevel() > rules.hireRow(best)->getLevel()) best = r;
        }
        return best;
    };
    // Asked once before leaving the village, so the tavern is not opened when there is nobody to
    // hire.
    if (pick() < 0) return;
    if (!tapNode("40/43") || !waitForKind("TavernScene", 5)) return fail("the tavern: " + driver_.lastError());
    driver_.wait(0.8);
    // Each hire changes both the gold and the classes present, so the choice is made afresh every
    // time round.
    for (int hires = 0; hires < 3 && user().getUserHasCharactorCount() < 3; ++hires) {
        const int r = pick();
        if (r < 0) break;
        if (!scrollIntoView("1101", row(r))) break;
        tapNode(row(r));
        tapNode(row(r));
        if (!tapNode("2130/" + std::to_string(r))) break;
        driver_.wait(0.5);
        noteGold("hired " + rules.hireRow(r)->getName());
    }
    tapNode("45/45");
    waitForKind("VillageScene", 5);
    driver_.wait(0.8);
}

// Works in two stages. First the purchases are planned against a local copy of the gold and the
// bag is searched for loot, all without opening the shop. Then, if there is something to do, the
// shop is opened, loot is sold, and the planned rows are bought. Income from the sales is not part
// of the plan.
void CampaignPlayer::shop() {
    const CItemList& catalogue = db().itemList;
    const int rows = CShopTrade::shopItemCount(catalogue);
    // What to buy: for every member and slot the best piece it may wear now that beats its own, then HP
    // and MP potions up to a few of each; a fifth of the gold stays for the hospital.
    std::vector<int> wanted;  // shop rows, one unit each
    int gold = user().getUserInventory().getGold();
    // The reserve is fixed before planning and does not shrink as gold is spent: 5000 gold keeps
    // 1000, and 500 gold keeps the minimum of 200.
    const int keep = std::max(200, gold / 5);
    std::vector<int> claimed;  // catalogue ids already planned for a member
    for (int i = 0; i < partySize(); ++i) {
        const CPartyMember& m = *member(i);
        std::vector<int> slots;
        for (int r = 0; r < rows; ++r) {
            const CItem* item = CShopTrade::shopItemByOrder(catalogue, r);
            if (item == nullptr || !better(*item, m)) continue;
            const int slot = slotOf(item->getEquipmentData().part);
            // One piece per slot and member. Since slotOf() folds the weapon codes together, a
            // member never gets two kinds of weapon planned.
            if (std::find(slots.begin(), slots.end(), slot) != slots.end()) continue;
            // The best piece of that slot the gold allows.
            int best = r;
            // The search starts from row r even if that piece costs too much. The first piece
            // within the budget then replaces it, and from there only a higher value does.
            for (int q = 0; q < rows; ++q) {
                const CItem* other = CShopTrade::shopItemByOrder(catalogue, q);
                if (other == nullptr || !better(*other, m) || slotOf(other->getEquipmentData().part) != slot) continue;
                if (other->getCost() > gold - keep) continue;
                const CItem* chosen = CShopTrade::shopItemByOrder(catalogue, best);
                if (chosen->getCost() > gold - keep ||
                    other->getEquipmentData().value > chosen->getEquipmentData().value) best = q;
            }
            const CItem* chosen = CShopTrade::shopItemByOrder(catalogue, best);
            // Still too dear after the search means that nothing for this slot is within the
            // budget.
            if (chosen->getCost() > gold - keep) continue;
            slots.push_back(slot);
            wanted.push_back(best);
            // The planned price leaves the local gold at once, so earlier members in party order
            // get first call on the money.
            gold -= chosen->getCost();
        }
    }
    // Potions: the strongest HP and MP potions the purse carries by the handful.
    auto owned = [&](int id) {
        // Adds up the counts of all entries with this id, since a potion may be spread over
        // several stacks.
        int n = 0;
        for (const CUserHasItem& e : user().getUserInventory().getItemList().getList()) n += e.getID() == id ? e.getCount() : 0;
        return n;
    };
    // HP potions are planned first, and the MP pass works with the gold that is left.
    for (const bool mana : {false, true}) {
        int best = -1;
        for (int r = 0; r < rows; ++r) {
            const CItem* item = CShopTrade::shopItemByOrder(catalogue, r);
            if (item == nullptr || item->getItemType() != ITEM_TYPE_USE || item->getIsUseableToDieTarget() ||
                item->getAdditionalEffect() != ITEM_EFFECT_NONE) {
                continue;
            }
            const int points = mana ? item->getManaPoint() : item->getHealthPoint();
            // Only potions of a single kind are considered; one that restores both HP and MP is
            // skipped in either pass.
            if (points <= 0 || (mana ? item->getHealthPoint() : item->getManaPoint()) > 0) continue;
            // The price may be at most a twentieth of the gold left, so 1000 gold allows potions
            // of up to 50.
            if (item->getCost() * 20 > gold) continue;
            const CItem* b = best < 0 ? nullptr : CShopTrade::shopItemByOrder(catalogue, best);
            if (b == nullptr || points > (mana ? b->getManaPoint() : b->getHealthPoint())) best = r;
        }
        if (best < 0) continue;
        const CItem* potion = CShopTrade::shopItemByOrder(catalogue, best);
        // n starts from the number already owned, so this only fills up to 8 HP or 4 MP potions.
        // With 5 owned, a price of 50 and 1000 gold, three are added and 850 remains. Here the
        // floor is 100 gold, not the larger reserve used for gear.
        for (int n = owned(potion->getID()); n < (mana ? 4 : 8) && potion->getCost() <= gold - 100; ++n) {
            wanted.push_back(best);
            gold -= potion->getCost();
        }
    }
    // Loot to sell: what is no use (etc. items), and pieces nobody would wear over their own.
    auto sellable = [&](const CUserHasItem& e) {
        if (e.getItemType() == ITEM_TYPE_ETC) return true;
        if (e.getItemType() != ITEM_TYPE_EQUIPMENT) return false;
        for (int i = 0; i < partySize(); ++i) {
            // Kept when at least one member could wear it now and would gain from it.
            if (e.isCanEquip(member(i)->getLevel(), member(i)->getJob()) &&
                e.getEquipmentData().value > wornValue(*member(i), e.getEquipmentData().part)) return false;
            // Kept for a member who cannot wear it yet but could within five levels, whatever its
            // value. For a level 8 member, a piece for level 12 stays and one for level 14 does
            // not count as soon.
            if (!e.isCanEquip(member(i)->getLevel(), member(i)->getJob()) &&
                e.isCanEquip(member(i)->getLevel() + 5, member(i)->getJob())) return false;  // soon
        }
        return true;
    };
    bool anyToSell = false;
    for (const CUserHasItem& e : user().getUserInventory().getItemList().getList()) anyToSell |= sellable(e);
    if (std::getenv("MURKVALE_CAMPAIGN_TRACE")) {
        std::printf("shop: gold %d, bag %zu, wants", user().getUserInventory().getGold(),
                    user().getUserInventory().getItemList().size());
        for (int r : wanted) std::printf(" %s", CShopTrade::shopItemByOrder(catalogue, r)->getName().c_str());
        std::printf("\n");
    }
    // Skips the trip when there is nothing to buy or sell.
    if (wanted.empty() && !anyToSell) return;

    if (!tapNode("40/41") || !waitForKind("ShopScene", 5)) return fail("the shop: " + driver_.lastError());
    driver_.wait(0.8);
    if (anyToSell) {
        // Switches the shop to its selling list. The same button is tapped again after the sales,
        // because the purchases below count rows in the buying list.
        tapNode("2140/2140");
        driver_.wait(0.3);
        for (int sales = 0; sales < 60; ++sales) {
            // The bag is searched from the start after each sale, as its entries may have moved.
            // In the selling list the row number is the index in the bag. The limit of 60 ends the
            // loop even if a sale does not go through.
            const auto& bag = user().getUserInventory().getItemList().getList();
            int b = -1;
            for (std::size_t k = 0; k < bag.size(); ++k) {
                if (sellable(bag[k])) {
                    b = static_cast<int>(k);
                    break;
                }
            }
            if (b < 0 || !scrollIntoView("1101", row(b))) break;
            tapNode(row(b));
            tapNode(row(b));
            if (!tapNode("2130/" + std::to_string(b))) break;
            driver_.wait(0.2);
        }
        tapNode("2140/2140");
        driver_.wait(0.3);
    }
    for (int r : wanted) {
        const CItem* item = CShopTrade::shopItemByOrder(catalogue, r);
        // The real purse is checked again before each purchase. A row that cannot be paid for is
        // skipped, and the cheaper ones after it still get their turn.
        if (item == nullptr || !CShopTrade::canAfford(user(), *item)) continue;
        if (!scrollIntoView("1101", row(r))) continue;
        const int gold = user().getUserInventory().getGold();
        tapNode(row(r));
        tapNode(row(r));
        if (!tapNode("2130/" + std::to_string(r)) && driver_.exists("2130/2131")) {
            // The question of another row (the one still selected): cancel, select this one again.
            tapNode("2130/2131");
            tapNode(row(r));
            // One tap may already have brought up the question if this row was selected, so the
            // second tap is made only when no question is open.
            if (!driver_.exists("2130")) tapNode(row(r));
            tapNode("2130/" + std::to_string(r));
        }
        driver_.wait(0.2);
        if (std::getenv("MURKVALE_CAMPAIGN_TRACE")) {
            std::printf("buy row %d %s: gold %d -> %d, layer %d\n", r, item->getName().c_str(), gold,
                        user().getUserInventory().getGold(), driver_.exists("2130") ? 1 : 0);
        }
        if (driver_.exists("2130")) tapNode("2130/2131");  // refused (a full bag)
    }
    tapNode("45/45");
    waitForKind("VillageScene", 5);
    driver_.wait(0.8);
    noteGold("after the shop");
}

// Visits each member's status screen in turn to wear better gear, then spend bonus points, then
// skill points. The village must be showing again before the next member, as each visit starts
// from there.
void CampaignPlayer::statusAndSkills() {
    for (int i = 0; i < partySize(); ++i) {
        CPartyMember* m = member(i);
        bool gear = false;
        for (const CUserHasItem& e : user().getUserInventory().getItemList().getList()) gear |= better(e, *m);
        // A member with no better gear in the bag and no points to spend is passed over without
        // opening the screen.
        if (!gear && m->getBonusStat() <= 0 && m->getSkillPoint() <= 0) continue;
        const std::string entry = std::to_string(46 + i) + "/" + std::to_string(46 + i);
        if (!tapNode(entry) || !waitForKind("StatusScene", 5)) return fail("the status screen: " + driver_.lastError());
        driver_.wait(0.8);
        m = member(i);
        // Wear every better piece of the bag.
        for (int pieces = 0; pieces < 8; ++pieces) {
            // Each worn piece changes the bag, so the list is read again every round. Only the
            // first 30 entries are looked at, and entry b is the slot with number 92 + b.
            const auto& bag = user().getUserInventory().getItemList().getList();
            int b = -1;
            for (std::size_t k = 0; k < bag.size() && k < 30; ++k) {
                if (better(bag[k], *m)) {
                    b = static_cast<int>(k);
                    break;
                }
            }
            if (b < 0) break;
            const std::string slot = std::to_string(92 + b);
            // Taken as a copy, because the trace below reads the piece after it has been put on,
            // when the bag entry may be another item.
            const CUserHasItem piece = user().getUserInventory().getItemList().getList()[static_cast<std::size_t>(b)];
            const std::string wanted = piece.getName();
            if (!tapNode("0/" + slot + "/" + slot) || !tapNode("150/1/" + std::to_string(200 + b))) {
                // A panel left open is closed here before going on to the points.
                if (driver_.exists("150")) tapNode("150/1/231");
                break;
            }
            driver_.wait(0.4);
            if (std::getenv("MURKVALE_CAMPAIGN_TRACE")) {
                const CUserHasItem* worn = m->getEquipmentItemList().getItemByPart(
                    piece.getEquipmentData().part);
                std::printf("equip %s on %s: wears %s, panel %d\n", wanted.c_str(), m->getName().c_str(),
                            worn ? worn->getName().c_str() : "?", driver_.exists("150") ? 1 : 0);
            }
        }
        // Bonus points with the class's lean.
        if (m->getBonusStat() > 0 && tapNode("0/59/61")) {
            driver_.wait(0.3);
            // point is both the limit and the position in the class's lean. It starts at 0 on each
            // visit, so the lean is followed from its beginning every time.
            for (int point = 0; m->getBonusStat() > 0 && point < 400; ++point) {
                if (!tapNode("1000/0/1024/" + std::to_string(1024 + leanFor(m->getJob(), point)))) break;
            }
            tapNode("1000/0/1060/1061");
            driver_.wait(0.3);
        }
        // Skill points: always the class skill the member knows least (catalogue order among equals).
        if (m->getSkillPoint() > 0 && tapNode("0/59/62") && waitForKind("SkillConfScene", 5)) {
            driver_.wait(0.8);
            m = member(i);
            // Row numbers on the screen are taken from positions in this list, so it has to be in
            // the same order as the rows shown: position 2 is tapped as 65.
            const std::vector<CSkill> skills = CSkillLearning::classSkills(db().skillList, m->getJob());
            for (int points = 0; m->getSkillPoint() > 0 && points < 100; ++points) {
                // Chosen again for every point, since each raise changes which step of the plan
                // comes next.
                const int pickRow = nextSkillRow(*m, skills);
                if (pickRow < 0) break;
                const std::string rowPath = "1000/" + std::to_string(63 + pickRow);
                if (!scrollIntoView("1000", rowPath) || !tapNode(rowPath)) break;
                driver_.wait(0.5);
                const int before = m->getSkillPoint();
                tapNode("0/1020/1026/1025");
                driver_.wait(0.1);
                // An unchanged count means that the tap raised nothing, and trying the same skill
                // again would only repeat that.
                if (m->getSkillPoint() == before) break;
            }
            // Two steps lead back: this tap returns from the skills to the status screen, and the
            // next one to the village.
            tapNode("45/45");
            waitForKind("StatusScene", 5);
            driver_.wait(0.5);
        }
        tapNode("45/45");
        if (!waitForKind("VillageScene", 5)) return fail("back from the status screen: " + driver_.lastError());
        driver_.wait(0.8);
    }
}

// Takes the first dungeon not yet cleared, where a clear rate of 0 or more counts as cleared, and
// steps back one if the hero's level is too low for it. With two dungeons cleared, next is 2 and
// its entry level is 11, so a level 9 hero gets index 1.
int CampaignPlayer::chooseDungeon() const {
    const CDungeonList& dungeons = db().dungeonList;
    // The option can shorten the catalogue but not lengthen it.
    const int count = std::min(static_cast<int>(dungeons.size()), o_.lastDungeon);
    int next = 0;
    while (next < count && user().getClearDungeonList().getDungeonClearRateByDungeonID(
                               dungeons.getList()[static_cast<std::size_t>(next)].getID()) >= 0.0f) {
        ++next;
    }
    if (next >= count) next = count - 1;  // everything cleared: the last again
    // Back to the one before while the hero is too weak for the next.
    const int level = user().getLevel();
    // The step back is one dungeon at most, and the first has none before it. The index is held at
    // 4, the last entry of the level table, for longer catalogues.
    if (next > 0 && level < kEntryLevel[std::min(next, 4)]) return next - 1;
    return next;
}

void CampaignPlayer::enterDungeon() {
    // Set before the first tap and kept for the whole stay: the floor code looks up the dungeon by
    // it, and the report and the game-over line use it too.
    dungeonIndex_ = chooseDungeon();
    if (!tapNode("40/44") || !waitForKind("DungeonSelectScene", 5)) return fail("the dungeon menu: " + driver_.lastError());
    driver_.wait(0.8);
    if (!tapNode("210/" + std::to_string(211 + dungeonIndex_))) return fail("the dungeon entry: " + driver_.lastError());
    if (!waitForKind("DungeonScene", 8)) return fail("entering the dungeon " + std::to_string(dungeonIndex_ + 1));
    driver_.wait(0.5);
}
