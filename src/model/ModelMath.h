#pragma once

#include <cmath>
#include <limits>

// int(x) of the rules: truncation toward zero. Values beyond the int range (only reachable
// with damaged data) saturate instead of being undefined; NaN reads 0.
inline int truncateToInt(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (x <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(x);
}

// Sums of loaded numbers (stats, maxima) saturate at the int range instead of overflowing:
// damaged files must not make the arithmetic undefined. Normal values are unaffected.
inline int saturateToInt(long long x) {
    if (x > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (x < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(x);
}
inline int saturatingAdd(int a, long long b) { return saturateToInt(static_cast<long long>(a) + b); }
