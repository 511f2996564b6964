#pragma once

#include <string>
#include <vector>

namespace engine {

// A small streaming JSON writer for the scene dump: objects, arrays, strings (escaped), numbers, booleans.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray(const std::string& key);
    void endArray();
    void key(const std::string& k);
    void value(const std::string& v);
    void value(const char* v) { value(std::string(v)); }
    void value(double v);
    void value(int v) { value(static_cast<double>(v)); }
    void value(bool v);
    template <class T>
    void field(const std::string& k, const T& v) {
        key(k);
        value(v);
    }
    void pair(const std::string& k, double x, double y);  // "k": [x, y]

    const std::string& text() const { return out_; }
    static std::string escape(const std::string& s);

private:
    void separate();
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace engine
