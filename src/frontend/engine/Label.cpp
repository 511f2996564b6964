/*
 * Turns a string into positioned glyphs of a bitmap font and draws them. Changing the text or the
 * alignment runs layout(), which rebuilds glyphs_ and the content size together; draw() then
 * reuses those placements for each frame, moving them into the window with the node's transform.
 */
#include "frontend/engine/Label.h"

#include <algorithm>

#include "core/Utf8Text.h"
#include "frontend/engine/BitmapFont.h"
#include "frontend/engine/Canvas.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/FontCache.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/Texture.h"

namespace engine {


Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fntPath) {
    auto l = std::make_shared<Label>();
    l->fontPath_ = fntPath;
    l->font_ = Director::get().fonts().bitmapFont(fntPath);
    // Must follow the font lookup, since layout() without a font leaves no glyphs and an empty
    // size.
    l->setString(text);
    return l;
}

void Label::setString(const std::string& text) {
    text_ = text;
    layout();
}

void Label::layout() {
    glyphs_.clear();
    if (!font_) {
        setContentSize({});
        return;
    }
    // First pass: lines of pen positions.
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };
    // Starting with one line gives empty text a height of one line and a width of 0.
    std::vector<Line> lines(1);
    unsigned previous = 0;
    float pen = 0;
    for (unsigned cp : Utf8Text::codePoints(text_)) {  // an invalid byte shows as one '?'
        if (cp == '\n') {
            lines.back().width = pen;
            lines.emplace_back();
            pen = 0;
            previous = 0;
            continue;
        }
        const BitmapFont::Glyph* g = font_->glyph(cp);
        if (!g) g = font_->glyph('?');
        // With no '?' in the font either, the character is dropped and takes no width.
        if (!g) continue;
        if (previous) pen += font_->kerning(previous, cp);
        // y of the glyph's top, measured down from the line's top
        lines.back().glyphs.push_back({g->source, {pen + g->xOffset, g->yOffset}});
        pen += g->xAdvance;
        previous = cp;
    }
    lines.back().width = pen;
    float width = 0;
    for (auto& l : lines) width = std::max(width, l.width);
    float lh = font_->lineHeight();
    float height = lh * static_cast<float>(lines.size());
    // Alignment has to wait until the widest line is known. With widths 100 and 60, the second
    // line shifts by 20 when centred and 40 when right-aligned. Here y grows upward: two lines of
    // height 20 have their tops at 40 and 20, so a glyph 12 high with offset 3 on the first line
    // sits at 40 - 3 - 12 = 25.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float shift = align_ == Align::Left ? 0 : align_ == Align::Center ? (width - lines[i].width) / 2 : width - lines[i].width;
        float lineTop = height - lh * static_cast<float>(i);
        for (auto& p : lines[i].glyphs)
            glyphs_.push_back({p.source, {p.at.x + shift, lineTop - p.at.y - p.source.size.height}});
    }
    setContentSize({width, height});
}

void Label::draw(Canvas& canvas, const Transform& toWindow, float opacity) {
    if (!font_ || !font_->page()) return;
    for (const auto& g : glyphs_) {
        // Scale and rotation are kept and only the origin moves: with a = d = 2, b = c = 0 and tx
        // = 10, a glyph at x = 5 gets tx = 20.
        Transform at = toWindow;
        at.tx = toWindow.a * g.at.x + toWindow.c * g.at.y + toWindow.tx;
        at.ty = toWindow.b * g.at.x + toWindow.d * g.at.y + toWindow.ty;
        canvas.drawTexture(*font_->page(), g.source, g.source.size, at, opacity, getColor(), false);
    }
}

void Label::describe(JsonWriter& out) const {
    Node::describe(out);
    out.field("text", text_);
    out.field("font", fontPath_);
    Color3 c = getColor();
    if (!(c == Color3{})) {
        out.key("color");
        out.value(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
}

}  // namespace engine
