#pragma once

#include <string_view>

// How the data and save files read numbers: a leading decimal number, with whatever follows it
// ignored and a field that does not start with a number reading 0 (the rules of atoi/atof, but
// locale-free, without hexadecimal, infinities or NaN, and saturating instead of overflowing).
class CTextNumber {
public:
    // Optional leading white space, an optional sign, decimal digits. Saturates at the int range.
    static int readInt(std::string_view text);
    // Optional leading white space, an optional sign, digits with an optional "." fraction.
    // The value is read as a double and kept as a float (as atof into a float field would),
    // saturating at the float range.
    static float readNumber(std::string_view text);
    // The same decimal reading truncated toward zero (from the double, not from the float),
    // saturating at the int range.
    static int readTruncated(std::string_view text);
    // An integer field where 0 is false and anything else true.
    static bool readBool(std::string_view text);
};
