#pragma once

// The three derived abilities. Whole numbers in practice (every formula truncates before
// storing) but kept as single-precision floats, as the ability rules compute them.
struct AbillityPoints {
    float atk = 0.0f;   // "ATK": physical attack
    float def = 0.0f;   // "DEF": defence
    float matk = 0.0f;  // "MATK": magic attack

    friend bool operator==(const AbillityPoints&, const AbillityPoints&) = default;
};
