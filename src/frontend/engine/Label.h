#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/engine/Node.h"

namespace engine {

class BitmapFont;

// Text in a bitmap font (".fnt" under "Font/"). Content size = the laid-out text in font pixels (widest
// line × lines × line height); anchor (0.5, 0.5); colour multiplies the glyphs. "\n" breaks lines; each
// line is aligned left, centred or right within the widest one.
class Label : public Node {
public:
    enum class Align { Left, Center, Right };

    Label();
    static std::shared_ptr<Label> create(const std::string& text, const std::string& fntPath);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(Align a) { align_ = a; layout(); }
    const std::string& getFontPath() const { return fontPath_; }

    const char* kindName() const override { return "Label"; }
    void describe(JsonWriter& out) const override;

protected:
    void draw(Canvas& canvas, const Transform& toWindow, float opacity) override;

private:
    struct Placed {
        Rect source;
        Vec2 at;  // lower-left corner in content space
    };
    void layout();

    std::string text_;
    std::string fontPath_;
    std::shared_ptr<BitmapFont> font_;
    std::vector<Placed> glyphs_;
    Align align_ = Align::Left;
};

}  // namespace engine
