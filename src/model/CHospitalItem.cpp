/*
 * Builds one hospital service from its full set of values. The two texts are taken by value and
 * moved in, so a caller's temporaries are not copied again.
 */
#include "model/CHospitalItem.h"

#include <utility>

CHospitalItem::CHospitalItem(int id, std::string name, int cost, std::string effectDescription, int HPHeal, int MPHeal,
                             int debufRecovery, int revive, int statusID)
    : id_(id),
      name_(std::move(name)),
      cost_(cost),
      effectDescription_(std::move(effectDescription)),
      HPHeal_(HPHeal),
      MPHeal_(MPHeal),
      debufRecovery_(debufRecovery),
      revive_(revive),
      statusID_(statusID) {}
