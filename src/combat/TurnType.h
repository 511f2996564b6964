#pragma once

// What one combatant does in one turn. The numbers are fixed.
enum TurnType : int {
    TURN_TYPE_NONE = 0,     // nothing chosen
    TURN_TYPE_ATTACK = 1,   // plain attack on one target
    TURN_TYPE_DEFENCE = 2,  // defend
    TURN_TYPE_SKILL = 3,    // use an active skill
    TURN_TYPE_ITEM = 4,     // use a consumable item
    TURN_TYPE_ESCAPE = 5,   // try to run away
};
