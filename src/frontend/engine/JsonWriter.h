#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Builds the scene dump as JSON: objects, arrays, strings, numbers, booleans, in the order written.
// Text from the game (labels, typed names) need not be valid UTF-8: a byte that is not is written
// as U+FFFD, so the dump is always valid JSON.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject();
    void endObject();
    void beginArray(const std::string& key);
    void endArray();
    void key(const std::string& k);
    void value(const std::string& v);
    void value(const char* v) { value(std::string(v)); }
    void value(double v);  // whole numbers as integers, others to 3 decimals; not finite: 0
    void value(int v) { value(static_cast<double>(v)); }
    void value(bool v);
    template <class T>
    void field(const std::string& k, const T& v) {
        key(k);
        value(v);
    }
    void pair(const std::string& k, double x, double y);  // "k": [x, y]

    // The document, indented by two spaces, with a final line break.
    const std::string& text() const;
    // s as the inside of a JSON string (quotes, control characters and invalid bytes escaped).
    static std::string escape(const std::string& s);

private:
    void insert(nlohmann::ordered_json v, bool open);

    std::unique_ptr<nlohmann::ordered_json> root_;
    std::vector<nlohmann::ordered_json*> open_;  // the containers being written, innermost last
    std::string key_;
    bool hasKey_ = false;
    mutable std::string out_;
};

}  // namespace engine
