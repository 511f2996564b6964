#pragma once

namespace engine {

// How the director changes from one scene to the next.
//  fade:       the old scene darkens to black in the first half, the new one appears from black in the second
//  crossFade:  the new scene becomes opaque over the old one
//  fadeUp:     the new scene is uncovered from the bottom of the window upward
// Touches are ignored while a transition runs.
struct Transition {
    enum class Kind { None, Fade, CrossFade, FadeUp };
    Kind kind = Kind::None;
    double seconds = 0;

    static Transition none() { return {}; }
    static Transition fade(double s) { return {Kind::Fade, s}; }
    static Transition crossFade(double s) { return {Kind::CrossFade, s}; }
    static Transition fadeUp(double s) { return {Kind::FadeUp, s}; }
};

}  // namespace engine
