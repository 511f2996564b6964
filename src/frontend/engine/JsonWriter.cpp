/*
 * Builds indented JSON in one string as the calls arrive, with no tree in memory. first_ holds a
 * flag for each open container, true until its first element is written, and its depth gives the
 * indent. afterKey_ keeps the next value on the line of its key. Begin and end calls must balance,
 * because the end methods pop first_.
 */
#include "frontend/engine/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace engine {

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ",";
        first_.back() = false;
        out_ += "\n" + std::string(first_.size() * 2, ' ');
    }
}

void JsonWriter::beginObject() {
    separate();
    out_ += "{";
    first_.push_back(true);
}

void JsonWriter::endObject() {
    first_.pop_back();
    out_ += "\n" + std::string(first_.size() * 2, ' ') + "}";
    if (first_.empty()) out_ += "\n";
}

void JsonWriter::beginArray(const std::string& k) {
    key(k);
    separate();
    out_ += "[";
    first_.push_back(true);
}

void JsonWriter::endArray() {
    // Read before the pop; an array without elements closes as "[]" on one line.
    bool empty = first_.back();
    first_.pop_back();
    if (!empty) out_ += "\n" + std::string(first_.size() * 2, ' ');
    out_ += "]";
}

void JsonWriter::key(const std::string& k) {
    separate();
    out_ += "\"" + escape(k) + "\": ";
    afterKey_ = true;
}

void JsonWriter::value(const std::string& v) {
    separate();
    out_ += "\"" + escape(v) + "\"";
}

void JsonWriter::value(double v) {
    separate();
    // JSON has no NaN or infinity, so these are written as 0.
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    // Whole numbers are written without decimals: 12 gives "12", while 2.5 gives "2.500".
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.3f", v);
    out_ += buf;
}

void JsonWriter::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
}

void JsonWriter::pair(const std::string& k, double x, double y) {
    key(k);
    separate();
    out_ += "[";
    first_.push_back(true);
    afterKey_ = true;  // no line break inside the pair
    value(x);
    out_ += ", ";
    // Set again because value(x) has cleared it; 12 and 2.5 come out as [12, 2.500].
    afterKey_ = true;
    value(y);
    first_.pop_back();
    out_ += "]";
}

std::string JsonWriter::escape(const std::string& s) {
    std::string r;
    // Unsigned, so UTF-8 bytes from 0x80 up do not count as control characters and pass through
    // unchanged.
    for (unsigned char ch : s) {
        switch (ch) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\t': r += "\\t"; break;
            case '\r': r += "\\r"; break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    r += buf;
                } else {
                    r += static_cast<char>(ch);
                }
        }
    }
    return r;
}

}  // namespace engine
