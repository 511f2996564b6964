/*
 * Builds an action record, leaving an id field its type does not use at -1.
 */
#include "combat/CTurnAction.h"

CTurnAction::CTurnAction(int attacker, int target, TurnType type, int id)
    : type_(type), attacker_(attacker), target_(target) {
    if (type == TURN_TYPE_SKILL) {
        skillID_ = id;
    } else if (type == TURN_TYPE_ITEM) {
        itemID_ = id;
    }
}
