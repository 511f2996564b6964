/*
 * Sells services to the hero and the hired companions together. A purchase runs check, payment,
 * then effects, and that order matters because price() depends on who is fallen at that moment.
 * Healing and revival exclude each other, while debuff removal and a granted status reach the
 * fallen too.
 */
#include "village/CHospital.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/ModelMath.h"

namespace {

// HP and MP up by the amounts, never above the maxima and never below what the member had (a
// member above a maximum, through a status raise, is not pulled down by a heal).
void heal(CPartyMember& member, int hp, int mp) {
    const int healedHP = std::min(saturatingAdd(member.getHP(), hp), member.getMHP());
    const int healedMP = std::min(saturatingAdd(member.getMP(), mp), member.getMMP());
    // With 120 HP over a maximum of 100, the capped value is 100 and this keeps 120.
    member.setHP(std::max(member.getHP(), healedHP));
    member.setMP(std::max(member.getMP(), healedMP));
}

bool isFallen(const CPartyMember& member) { return member.getHP() < 1; }

}  // namespace

const CHospitalItem* CHospital::row(int r) const {
    if (r < 0 || r >= rowCount()) {
        return nullptr;
    }
    return &services_[static_cast<std::size_t>(r)];
}

int CHospital::price(const CHospitalItem& service) const {
    // True sums the levels of the whole party, false those of the fallen. Cost 10 with levels 5
    // and 3 makes 80.
    const long long levels = user_.getTotalLevel(!service.isRevive());
    return saturateToInt(static_cast<long long>(service.getCost()) * levels);
}

int CHospital::price(int r) const {
    const CHospitalItem* service = row(r);
    return service == nullptr ? 0 : price(*service);
}

CHospital::Answer CHospital::check(int r) const {
    const CHospitalItem* service = row(r);
    if (service == nullptr) {
        return Answer::NoSuchRow;
    }
    // Tested before the money: with nobody fallen the level sum is 0, so the price would be 0 and
    // the purchase would pass.
    if (service->isRevive()) {
        bool anyoneFallen = isFallen(user_);
        for (int i = 0; i < user_.getUserHasCharactorCount(); ++i) {
            anyoneFallen = anyoneFallen || isFallen(user_.getUserHasCharactor()[static_cast<std::size_t>(i)]);
        }
        if (!anyoneFallen) {
            return Answer::NobodyToRevive;
        }
    }
    return user_.getUserInventory().getGold() < price(*service) ? Answer::NotEnoughMoney : Answer::Done;
}

CHospital::Answer CHospital::buy(int r) {
    const Answer answer = check(r);
    if (answer != Answer::Done) {
        return answer;
    }
    // check() has ruled out a missing row, so row(r) is not null here.
    const CHospitalItem service = *row(r);
    CInventory& bag = user_.getUserInventory();
    // Paid first: the revival price counts the fallen before anyone stands up.
    bag.setGold(saturatingAdd(bag.getGold(), -static_cast<long long>(price(service))));

    std::vector<CPartyMember*> party{&user_};
    for (int i = 0; i < user_.getUserHasCharactorCount(); ++i) {
        party.push_back(&user_.getUserHasCharactor()[static_cast<std::size_t>(i)]);
    }
    for (CPartyMember* member : party) {
        if (service.isRevive()) {
            if (isFallen(*member)) {
                member->setHP(1);
            }
        } else if (!isFallen(*member)) {
            heal(*member, service.getHPHeal(), service.getMPHeal());
        }
    }
    // Debuffs go before the new status is given; the other way round, a service's own debuff
    // status would be removed at once.
    if (service.getDebufRecovery() != 0) {
        for (CPartyMember* member : party) {
            member->removeDebuf();
        }
    }
    if (service.getStatusID() != -1) {
        const CStatus status = statuses_.getStatusByID(service.getStatusID());
        // An id the catalogue does not know comes back as status -1 and is skipped, though the
        // service stays paid.
        if (status.getID() != -1) {
            for (CPartyMember* member : party) {
                member->insertStatus(status);
            }
        }
    }
    return Answer::Done;
}
