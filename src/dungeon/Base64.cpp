/*
 * Encodes whole groups of three bytes as four characters, then pads the one or two bytes left
 * over; null data gives an empty string.
 */
#include "dungeon/Base64.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

int base64_encode(const unsigned char* data, std::size_t length, std::string& out) {
    out.clear();
    if (data == nullptr) {
        length = 0;
    }
    // Sized up front because the code below writes by index: 7 bytes give 8 + 4 = 12 characters.
    out.resize(length / 3 * 4 + (length % 3 != 0 ? 4 : 0));
    std::size_t o = 0;
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        const unsigned v = (unsigned{data[i]} << 16) | (unsigned{data[i + 1]} << 8) | data[i + 2];
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = kAlphabet[(v >> 6) & 63];
        out[o++] = kAlphabet[v & 63];
    }
    const std::size_t rest = length - i;
    if (rest != 0) {
        // Missing bytes count as zero bits, so the single byte 'M' becomes "TQ==".
        const unsigned v = (unsigned{data[i]} << 16) | (rest == 2 ? unsigned{data[i + 1]} << 8 : 0u);
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out[o++] = '=';
    }
    return 0;
}
