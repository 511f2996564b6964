#pragma once

#include <cstddef>
#include <string_view>

// The rules of the hero's name, shared by the name bar and the save reader: ASCII letters and
// digits only, at least one, and at most kMaxLength characters (the field refuses typing once it
// holds more than 8). A save whose hero name breaks them was not written by the game.
class HeroName {
public:
    enum class Check {
        Ok,
        Empty,
        NotLettersOrDigits,
        TooLong,
    };

    static constexpr std::size_t kMaxLength = 9;  // characters (code points), not bytes

    static Check check(std::string_view name);
    // The name field asks before each inserted character: refused once it holds more than 8.
    static bool acceptsAnotherCharacter(std::string_view current);
};
