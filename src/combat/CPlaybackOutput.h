#pragma once

#include <string>
#include <vector>

#include "combat/CEffectCue.h"
#include "combat/CTurnPlan.h"

// What one playback call did and what the screen should show for it.
struct CPlaybackOutput {
    struct PointChange {
        int combatant = -1;
        int before = 0;
        int after = 0;
    };
    struct StatusGiven {
        int combatant = -1;
        int statusID = -1;
        bool applied = false;  // false: the holder was dead, it only sits in the list
    };
    enum class Escape { None, Failed, Succeeded };

    CTurnPlan::Handler handler = CTurnPlan::Handler::Message;
    int position = -1;

    bool hasMessage = false;
    std::string message;          // for the combat's message lines
    std::string dungeonMessage;   // for the dungeon screen's lines (a successful escape)
    std::vector<CEffectCue> effects;
    std::vector<std::string> sounds;  // names under "sfx/", e.g. "attack_slash.wav"
    std::vector<PointChange> hpChanges;
    std::vector<PointChange> mpChanges;
    std::vector<StatusGiven> statuses;
    Escape escape = Escape::None;
    std::vector<int> monsterDeaths;  // monster positions that start fading now
    bool redrawPartyHP = false;
    bool redrawPartyMP = false;
    bool redrawMonsterHP = false;
};
