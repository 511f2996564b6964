/*
 * Collects a document as a tree in memory and turns it into text when text() is called. A name
 * given to key() waits for the next insert(), through which values and containers enter the tree.
 * The top of open_, a stack of pointers into that tree, decides whether a value is appended to an
 * array or stored as a member, so begin and end calls must pair up.
 */
#include "frontend/engine/JsonWriter.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
std::string dump(const Json& j, int indent) { return j.dump(indent, ' ', false, Json::error_handler_t::replace); }

// Two spaces per level, one member or element per line; a list of numbers (a position, a size) stays on
// one line ("position": [240, 320]). Strings and numbers are written by the library, which replaces
// bytes that are not UTF-8.
void writeValue(const Json& j, std::size_t depth, std::string& out) {
    const std::string inner((depth + 1) * 2, ' ');
    if (j.is_object()) {
        if (j.empty()) {
            out += "{}";
            return;
        }
        out += "{";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out += first ? "\n" : ",\n";
            first = false;
            // Dumping the key as a JSON string adds its quotes and escapes.
            out += inner + dump(Json(key), -1) + ": ";
            writeValue(value, depth + 1, out);
        }
        out += "\n" + std::string(depth * 2, ' ') + "}";
        return;
    }
    if (j.is_array()) {
        bool numbers = true;
        for (const Json& element : j) numbers = numbers && element.is_number();
        if (j.empty() || numbers) {
            out += "[";
            for (std::size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + dump(j[i], -1);
            out += "]";
            return;
        }
        out += "[";
        for (std::size_t i = 0; i < j.size(); ++i) {
            out += (i ? ",\n" : "\n") + inner;
            writeValue(j[i], depth + 1, out);
        }
        out += "\n" + std::string(depth * 2, ' ') + "]";
        return;
    }
    out += dump(j, -1);
}

// NaN and infinity have no JSON form, hence 0. 240.0 becomes the integer 240, while 0.12345 is
// scaled to 123.45, rounded to 123 and stored as 0.123. The 1e15 bound keeps the cast inside the
// 64-bit range.
Json number(double v) {
    if (!std::isfinite(v)) return 0;
    if (v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<std::int64_t>(v);
    return std::round(v * 1000) / 1000;
}
}  // namespace

// Defined here because destroying root_ needs the complete JSON type, which the header only
// forward-declares.
JsonWriter::JsonWriter() = default;
JsonWriter::~JsonWriter() = default;

// The raw pointers in open_ stay valid because only the innermost container grows; an outer one,
// whose elements may move as it grows, gets new ones after the inner is popped.
void JsonWriter::insert(Json v, bool open) {
    Json* placed = nullptr;
    if (open_.empty()) {
        root_ = std::make_unique<Json>(std::move(v));
        placed = root_.get();
    } else if (open_.back()->is_array()) {
        open_.back()->push_back(std::move(v));
        placed = &open_.back()->back();
    } else {
        // An object member; a value written without a key keeps its place under "".
        Json& slot = (*open_.back())[hasKey_ ? key_ : std::string()];
        // A repeated key overwrites the earlier value and keeps its place in the order.
        slot = std::move(v);
        placed = &slot;
    }
    hasKey_ = false;
    if (open) open_.push_back(placed);
}

void JsonWriter::beginObject() { insert(Json::object(), true); }

void JsonWriter::endObject() {
    if (!open_.empty()) open_.pop_back();
}

void JsonWriter::beginArray(const std::string& k) {
    key(k);
    insert(Json::array(), true);
}

void JsonWriter::endArray() {
    if (!open_.empty()) open_.pop_back();
}

void JsonWriter::key(const std::string& k) {
    key_ = k;
    hasKey_ = true;
}

void JsonWriter::value(const std::string& v) { insert(v, false); }
void JsonWriter::value(double v) { insert(number(v), false); }
void JsonWriter::value(bool v) { insert(v, false); }

void JsonWriter::pair(const std::string& k, double x, double y) {
    key(k);
    insert(Json::array({number(x), number(y)}), false);
}

const std::string& JsonWriter::text() const {
    out_.clear();
    if (root_) {
        writeValue(*root_, 0, out_);
        out_ += "\n";
    }
    return out_;
}

// Dumps s as a quoted string and cuts off the outer quotes: a"b is dumped as "a\"b", six
// characters, of which the middle four are returned.
std::string JsonWriter::escape(const std::string& s) {
    const std::string quoted = dump(Json(s), -1);
    return quoted.substr(1, quoted.size() - 2);
}

}  // namespace engine
