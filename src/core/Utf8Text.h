#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Lengths of text in characters. Typed names and catalogue texts are UTF-8; every rule that
// counts text (the name limit, the message lines, description lines) counts characters, that
// is code points, never bytes. A byte that does not begin a well-formed sequence (a stray
// continuation byte, a cut-off or overlong sequence, a surrogate) is one character of its own,
// so it can never swallow the character after it.
class Utf8Text {
public:
    static constexpr std::uint32_t kReplacement = 0xFFFD;

    // Bytes of the character that starts at byte at (0 at or past the end).
    static std::size_t characterLength(std::string_view text, std::size_t at);
    static std::size_t countCharacters(std::string_view text);
    // The byte offset where character number index begins (the size when there are fewer).
    static std::size_t offsetOfCharacter(std::string_view text, std::size_t index);
    // The first count characters.
    static std::string_view prefix(std::string_view text, std::size_t count);
    // The text cut into its characters, each as its bytes.
    static std::vector<std::string> characters(std::string_view text);
    // The byte offset of the last character (0 for an empty text).
    static std::size_t lastCharacterStart(std::string_view text);
    // The code point of each character; an invalid byte gives kReplacement.
    static std::vector<std::uint32_t> codePoints(std::string_view text);
};
