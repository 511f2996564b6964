#pragma once

#include <string>

#include "model/CPartyMember.h"

// A hired companion; also a record of the tavern's catalogue.
class CCharactor : public CPartyMember {
public:
    // The default companion: id -1, empty name, numbers 0, empty slots and lists.
    CCharactor() = default;
    // MHP and MMP start at the defaults, then setStatpoint(statpoint) recomputes them;
    // option values 0. HP and MP are stored as given.
    CCharactor(int id, std::string name, Occupation job, int bonusStat, int skillPoint, int exp, int level,
               int defaultMHP, int HP, int defaultMMP, int MP, int cost, const Statpoint& statpoint);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getCost() const { return cost_; }
    void setCost(int cost) { cost_ = cost; }

private:
    int id_ = -1;   // companion id (row of the tavern catalogue, from 1; slot + 1 once hired)
    int cost_ = 0;  // hire price
};
