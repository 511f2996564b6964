#pragma once

#include <string>
#include <vector>

#include "combat/CEffectCue.h"

class CRoomEvent;
class CStatusList;
class CUser;

// What a trap does to the party, scaled by the room command chosen at its door.
class CTrapRules {
public:
    // The trap's factor for a room command 1..5 (its rate at command - 1). "WELL" (4) draws
    // one lrand48(): on an even draw the trap is avoided (factor 0).
    static float factor(const CRoomEvent& trap, int roomCommand);
    static bool isAvoided(float factor) { return factor <= 0.0f; }
    // The message text: "<name>!!" when avoided, else "<name>!!(x<factor as %g>)".
    static std::string text(const std::string& name, float factor);
    // value + maximum x (rate / -100) x factor in single precision, truncated, kept in 0..maximum.
    static int lose(int value, int maximum, int rate, float factor);

    // Springs the trap on every member, the dead included: HP and MP loss, then its status
    // (when it has one) scaled by the factor given to the hero and each companion, each shown
    // at once. Returns the status animations to play.
    static std::vector<CEffectCue> spring(CUser& user, const CRoomEvent& trap, float factor,
                                          const CStatusList& statusCatalogue, float delay);
};
