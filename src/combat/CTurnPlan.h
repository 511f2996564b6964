#pragma once

#include <vector>

#include "combat/CEffectCue.h"

// The schedule of one turn's playback, built when the turn is resolved. Times are seconds from
// the start of the turn's playback. The screen schedules the moments and calls
// CCombat::playMoment for each; the real HP, MP, statuses and the escape change only then.
class CTurnPlan {
public:
    // The six step handlers, in the order their calls run when they fall in the same moment.
    enum class Handler { Message = 0, Effect = 1, Sound = 2, HP = 3, MP = 4, Deaths = 5 };

    // One acting slot.
    struct Step {
        int position = -1;        // turn-list position
        float time = 0.0f;        // when its message, effect, sound and bar changes play
        float duration = 0.0f;    // what its resolver returned: 0, 0.1, 0.3 or 1.0
        float pause = 0.0f;       // 0.5 after an attack or skill with a monster predicted dead
        float deathTime = 0.0f;   // time + duration: when its monster deaths are shown
    };

    struct Call {
        float time = 0.0f;
        Handler handler = Handler::Message;
        int position = -1;
    };

    // Calls that run together, in handler order and then slot order.
    struct Moment {
        float time = 0.0f;
        std::vector<Call> calls;
    };

    int turn = 0;                            // the turn counter of this turn (from 1)
    std::vector<CEffectCue> turnStartTicks;  // status animations of the turn-start tick
    std::vector<Step> steps;                 // acting slots in turn order
    std::vector<Moment> moments;             // ascending time
    float endTime = 0.0f;  // the final sequence starts here (game-over check, then 0.5 s, then removal)

    void clear() { *this = CTurnPlan(); }
};
