#pragma once

#include <string>
#include <utility>

// One visual effect the screen should run: a sprite-sheet animation or a move/fade of a node.
// The rules only say what to play and where; the screen turns it into timed actions.
struct CEffectCue {
    enum class Kind {
        Animation,  // frames "<framePrefix>_NN.png" of sheet "Effect/<sheet>.plist"
        Shake,      // the node shakes (it was hit)
        Sway,       // the node sways aside (it dodged)
        Blink,      // the node blinks
        FadeOut,    // the node fades out over 0.5 s (a monster died) and stays, invisible
    };

    // Node that locates the effect: monster sprite 28..30, party bar 46..49; kScreenCentre for a
    // range-all animation in the middle of the screen.
    static constexpr int kScreenCentre = -1;

    Kind kind = Kind::Animation;
    int nodeTag = kScreenCentre;
    float delay = 0.0f;          // seconds after the moment the cue is given
    std::string sheet;           // e.g. "Default/Slash", "Skill/Fire", "Status/Poison"
    std::string framePrefix;     // e.g. "Slash"
    int frameCount = 0;
    float secondsPerFrame = 0.0f;
    bool backdrop = false;       // with the skill backdrop behind the animation

    static CEffectCue animation(int nodeTag, std::string sheet, std::string framePrefix, int frameCount,
                                float secondsPerFrame, bool backdrop = false, float delay = 0.0f) {
        CEffectCue cue;
        cue.kind = Kind::Animation;
        cue.nodeTag = nodeTag;
        cue.sheet = std::move(sheet);
        cue.framePrefix = std::move(framePrefix);
        cue.frameCount = frameCount;
        cue.secondsPerFrame = secondsPerFrame;
        cue.backdrop = backdrop;
        cue.delay = delay;
        return cue;
    }
    static CEffectCue move(Kind kind, int nodeTag) {
        CEffectCue cue;
        cue.kind = kind;
        cue.nodeTag = nodeTag;
        return cue;
    }
};
