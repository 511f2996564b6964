/*
 * Builds a companion by handing the shared values to CPartyMember and keeping only the id and hire
 * price itself.
 */
#include "model/CCharactor.h"

#include <utility>

CCharactor::CCharactor(int id, std::string name, Occupation job, int bonusStat, int skillPoint, int exp, int level,
                       int defaultMHP, int HP, int defaultMMP, int MP, int cost, const Statpoint& statpoint)
    : CPartyMember(std::move(name), job, bonusStat, skillPoint, exp, level, defaultMHP, HP, defaultMMP, MP, statpoint),
      id_(id),
      cost_(cost) {}
