/*
 * Cuts UTF-8 text into characters and decodes them, giving damaged bytes a place of their own.
 * wellFormedLength() is the one judge of what forms a character; characterLength() turns its 0
 * into a step of one byte, and the counting and cutting functions advance by that step.
 * codePoints() asks wellFormedLength() directly, because it must tell a bad byte from a one-byte
 * character. No state is kept, and each call scans from the start of the text.
 */
#include "core/Utf8Text.h"

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at text[at], or 0 when the byte there begins none.
std::size_t wellFormedLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // allowed range of the second byte (rules out overlongs and surrogates)
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms, and leads above F4
    // because they would pass the last code point, 10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test must come first: byte(1) may only be read once the whole sequence is known to
    // lie inside the text.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::size_t Utf8Text::characterLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const std::size_t length = wellFormedLength(text, at);
    // At least 1 inside the text, which is what guarantees that the loops below come to an end.
    return length == 0 ? 1 : length;
}

std::size_t Utf8Text::countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
        ++count;
    }
    return count;
}

std::size_t Utf8Text::offsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i) {
        at += characterLength(text, at);
    }
    return at;
}

std::string_view Utf8Text::prefix(std::string_view text, std::size_t count) {
    return text.substr(0, offsetOfCharacter(text, count));
}

std::vector<std::string> Utf8Text::characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        out.emplace_back(text.substr(at, length));
        at += length;
    }
    return out;
}

std::size_t Utf8Text::lastCharacterStart(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
        last = at;
    }
    return last;
}

std::vector<std::uint32_t> Utf8Text::codePoints(std::string_view text) {
    std::vector<std::uint32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = wellFormedLength(text, at);
        if (length == 0) {
            out.push_back(kReplacement);
            ++at;
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[at]);
        // The mask keeps the payload bits of the lead byte, 0x0F for length 3. E2 82 AC starts as
        // 2, becomes 0x82 and ends as 0x20AC.
        std::uint32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
        }
        out.push_back(cp);
        at += length;
    }
    return out;
}
