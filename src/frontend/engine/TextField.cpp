#include "frontend/engine/TextField.h"

#include <SDL.h>

#include <cmath>

#include "core/Utf8Text.h"
#include "frontend/engine/Canvas.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/FontCache.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/Texture.h"
#include "frontend/engine/TtfLibrary.h"

namespace engine {

TextField::TextField() {
    setAnchorPoint({0.5f, 0.5f});
    setColor({0, 0, 0});
}

TextField::~TextField() = default;

std::shared_ptr<TextField> TextField::create(const std::string& placeholder, const std::string& fontName,
                                             int fontSize) {
    auto f = std::make_shared<TextField>();
    f->placeholder_ = placeholder;
    f->fontName_ = fontName;
    // Zero or negative sizes fall back to 20.
    f->fontSize_ = fontSize > 0 ? fontSize : 20;
    f->render();
    return f;
}

void TextField::attachKeyboard() {
    Director& d = Director::get();
    d.setFocusedTextField(this);
    if (d.keyboardHook) d.keyboardHook(true);
}

void TextField::detachKeyboard() {
    Director& d = Director::get();
    // A field without focus must not close the keyboard another field has opened.
    if (d.focusedTextField() != this) return;
    d.setFocusedTextField(nullptr);
    if (d.keyboardHook) d.keyboardHook(false);
}

bool TextField::isAttached() const { return Director::get().focusedTextField() == this; }

void TextField::setString(const std::string& text) {
    // The insert filter is not asked here; it guards only insertText.
    text_ = text;
    render();
}

void TextField::setPlaceholder(const std::string& p) {
    placeholder_ = p;
    render();
}

void TextField::insertText(const std::string& utf8) {
    // One character at a time, so the screen can refuse each one (UTF-8 sequences stay whole; an
    // invalid byte is a character of its own and never takes the next one along).
    for (const std::string& ch : Utf8Text::characters(utf8)) {
        if (ch == "\n" || ch == "\r") {
            detachKeyboard();
            continue;
        }
        auto keep = shared_from_this();
        if (filter_ && !filter_(this, ch)) continue;
        text_ += ch;
    }
    render();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    text_.erase(Utf8Text::lastCharacterStart(text_));
    render();
}

void TextField::render() {
    rendered_.reset();
    sharp_.reset();
    sharpPixelSize_ = 0;
    const std::string& shown = text_.empty() ? placeholder_ : text_;
    TTF_Font* font = Director::get().fonts().systemFont(fontSize_);
    if (!font) return;
    if (shown.empty()) {
        setContentSize({0, static_cast<float>(TtfLibrary::get()->FontHeight(font))});
        return;
    }
    // White glyphs: the node colour (or grey for the placeholder) tints them when drawn.
    SDL_Surface* s = TtfLibrary::get()->RenderUTF8_Blended(font, shown.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    rendered_ = Texture::fromSurface(s, "system font");
    setContentSize({static_cast<float>(s->w), static_cast<float>(s->h)});
    SDL_FreeSurface(s);
}

const Texture& TextField::sharpFor(float drawnScale) {
    // The layout (the content size) stays that of the field's own size; only the glyphs' pixels are made
    // at the size they cover, so a field on a phone's screen is as sharp as its labels.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * drawnScale));
    if (pixelSize <= 0 || pixelSize == fontSize_) return *rendered_;
    if (sharpPixelSize_ != pixelSize) {
        sharpPixelSize_ = pixelSize;
        sharp_.reset();
        const std::string& shown = text_.empty() ? placeholder_ : text_;
        if (TTF_Font* font = Director::get().fonts().systemFont(pixelSize)) {
            if (SDL_Surface* s = TtfLibrary::get()->RenderUTF8_Blended(font, shown.c_str(), SDL_Color{255, 255, 255, 255})) {
                sharp_ = Texture::fromSurface(s, "system font");
                SDL_FreeSurface(s);
            }
        }
    }
    return sharp_ ? *sharp_ : *rendered_;
}

void TextField::draw(Canvas& canvas, const Transform& toWindow, float opacity) {
    if (!rendered_) return;
    Color3 tint = text_.empty() ? Color3{150, 150, 150} : getColor();
    const float drawnScale = std::sqrt(toWindow.a * toWindow.a + toWindow.b * toWindow.b);
    const Texture& glyphs = sharpFor(drawnScale);
    canvas.drawTexture(glyphs, Rect(0, 0, static_cast<float>(glyphs.width()), static_cast<float>(glyphs.height())),
                       getContentSize(), toWindow, opacity, tint, false);
}

void TextField::describe(JsonWriter& out) const {
    Node::describe(out);
    out.field("text", text_);
    out.field("placeholder", placeholder_);
    out.field("focused", isAttached());
}

}  // namespace engine
