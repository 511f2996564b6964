/*
 * Judges a finished name, and tells whether a name still being typed may grow.
 */
#include "model/HeroName.h"

#include "core/Utf8Text.h"

HeroName::Check HeroName::check(std::string_view name) {
    if (name.empty()) {
        return Check::Empty;
    }
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) {
            return Check::NotLettersOrDigits;
        }
    }
    // The loop let through ASCII alone, so the byte count is the character count.
    return name.size() > kMaxLength ? Check::TooLong : Check::Ok;
}

bool HeroName::acceptsAnotherCharacter(std::string_view current) {
    return Utf8Text::countCharacters(current) < kMaxLength;
}
