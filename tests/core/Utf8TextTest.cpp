/*
 * Checks how Utf8Text divides a byte string into characters, and the counts, prefixes, offsets and
 * code points that rest on that division. Malformed bytes are the main subject: each must count as
 * one character, so that every function agrees on where characters begin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utf8Text.h"

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> characters;
};

// Every byte that begins no well-formed sequence is a character of its own and never takes the
// byte after it along.
TEST(Utf8Text, SplitsIntoCharacters) {
    // Literals such as "\xC3" "A" are written in two parts because a hex escape would otherwise
    // swallow the following "A" as another digit.
    const SplitCase cases[] = {
        {"ascii", "Ann2", {"A", "n", "n", "2"}},
        {"two-byte letters", "\xC3\xA9\xC3\xA9", {"\xC3\xA9", "\xC3\xA9"}},
        {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x98\x80x", {"\xE2\x82\xAC", "\xF0\x9F\x98\x80", "x"}},
        {"a lone lead byte keeps the next letter apart", "\xC3" "A", {"\xC3", "A"}},
        {"a four-byte lead before ascii", "\xF0" "abc", {"\xF0", "a", "b", "c"}},
        {"a stray continuation byte", "a\x80" "b", {"a", "\x80", "b"}},
        {"an invalid byte", "\xFF" "A", {"\xFF", "A"}},
        {"an overlong slash", "\xC0\xAF", {"\xC0", "\xAF"}},
        {"a surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
        {"a sequence cut off at the end", "ab\xE2\x82", {"a", "b", "\xE2", "\x82"}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Utf8Text::characters(c.text), c.characters) << c.name;
        // The count must agree with the split, malformed input included.
        EXPECT_EQ(Utf8Text::countCharacters(c.text), c.characters.size()) << c.name;
    }
}

TEST(Utf8Text, PrefixOffsetsAndLastCharacter) {
    const std::string text = "\xC3\xA9" "a\xE2\x82\xAC";
    EXPECT_EQ(Utf8Text::prefix(text, 0), "");
    EXPECT_EQ(Utf8Text::prefix(text, 1), "\xC3\xA9");
    EXPECT_EQ(Utf8Text::prefix(text, 2), "\xC3\xA9" "a");
    // Asking for more characters than exist returns the whole text.
    EXPECT_EQ(Utf8Text::prefix(text, 9), text);
    // Two bytes for the first letter plus one for "a" put the third character at offset 3.
    EXPECT_EQ(Utf8Text::offsetOfCharacter(text, 2), 3u);
    EXPECT_EQ(Utf8Text::lastCharacterStart(text), 3u);
    // A stray continuation byte is its own last character and is not joined to the "a".
    EXPECT_EQ(Utf8Text::lastCharacterStart("a\x80"), 1u);
    EXPECT_EQ(Utf8Text::lastCharacterStart(""), 0u);
}

TEST(Utf8Text, CodePointsReplaceInvalidBytes) {
    // The lone lead byte becomes kReplacement, and the "A" after it survives.
    const std::vector<std::uint32_t> expected = {0xE9, Utf8Text::kReplacement, 'A', 0x1F600};
    EXPECT_EQ(Utf8Text::codePoints("\xC3\xA9\xC3" "A\xF0\x9F\x98\x80"), expected);
}

}  // namespace
