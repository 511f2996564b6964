#include "data/CTextNumber.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    return i;
}

// Ten to the power n for 0 <= n <= 22: every one of them is exact in a double.
double exactPowerOfTen(int n) {
    double value = 1.0;
    for (int i = 0; i < n; ++i) {
        value *= 10.0;
    }
    return value;
}

double readDouble(std::string_view text) {
    std::size_t i = skipSpace(text);
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const bool negative = i > start && text[start] == '-';
    std::uint64_t mantissa = 0;
    int significant = 0;  // digits kept in mantissa, leading zeros not counted
    int fractionDigits = 0;
    bool anyDigit = false;
    std::size_t end = i;
    for (; end < text.size() && isDigit(text[end]); ++end) {
        anyDigit = true;
        if (mantissa != 0 || text[end] != '0') {
            ++significant;
        }
        if (significant <= 18) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[end] - '0');
        }
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        for (; end < text.size() && isDigit(text[end]); ++end) {
            anyDigit = true;
            if (mantissa != 0 || text[end] != '0') {
                ++significant;
            }
            if (significant <= 18) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[end] - '0');
                ++fractionDigits;
            }
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    double value = 0.0;
    if (significant <= 15 && fractionDigits <= 22) {
        // Both operands are exact, so the one division is correctly rounded, as strtod would be.
        value = static_cast<double>(mantissa) / exactPowerOfTen(fractionDigits);
    } else {
        // Long numbers are rare in the files; let the standard library round them, without the locale.
        std::istringstream stream(std::string(text.substr(start, end - start)));
        stream.imbue(std::locale::classic());
        stream >> value;
        if (stream.fail()) {
            // Only a range error can fail on a validated digit string. Some standard libraries
            // also fail on underflow, so tell the two apart by the digits before the ".": a
            // number with a non-zero whole part is at least 1 and cannot have underflowed.
            bool wholePart = false;
            for (std::size_t k = start; k < end && text[k] != '.'; ++k) {
                wholePart = wholePart || (isDigit(text[k]) && text[k] != '0');
            }
            value = wholePart ? DBL_MAX : 0.0;
        }
        return negative && value > 0 ? -value : value;
    }
    return negative ? -value : value;
}

}  // namespace

int CTextNumber::readInt(std::string_view text) {
    std::size_t i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<std::int64_t>(INT_MAX) + 1) {
            value = static_cast<std::int64_t>(INT_MAX) + 1;  // saturate; keep reading past the digits
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

float CTextNumber::readNumber(std::string_view text) {
    double value = readDouble(text);
    if (value > FLT_MAX) {
        value = FLT_MAX;
    } else if (value < -FLT_MAX) {
        value = -FLT_MAX;
    }
    return static_cast<float>(value);
}

int CTextNumber::readTruncated(std::string_view text) {
    // Truncated straight from the decimal reading (as atof into an int field would), not from
    // the float: "2.99999999" is 2 and "16777217" is 16777217, though both round in a float.
    const double value = readDouble(text);
    if (value >= 2147483648.0) {
        return INT_MAX;
    }
    if (value <= -2147483649.0) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

bool CTextNumber::readBool(std::string_view text) { return readInt(text) != 0; }
