#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frontend/engine/Node.h"

namespace engine {

class Texture;

// The one editable text line, in the system font (Liberation Sans standing in for "Helvetica"). Shows the
// placeholder (grey) while empty. Before each inserted character the screen is asked through the insert
// filter and may refuse it. attachKeyboard() focuses the field (and opens the on-screen keyboard / desktop
// text input); typed text then arrives one character at a time. Anchor (0.5, 0.5); content size = the
// rendered text.
class TextField : public Node {
public:
    // (field, the character about to be inserted) -> true to accept
    using InsertFilter = std::function<bool(TextField*, const std::string&)>;

    TextField();
    ~TextField() override;
    static std::shared_ptr<TextField> create(const std::string& placeholder, const std::string& fontName, int fontSize);

    void setInsertFilter(InsertFilter f) { filter_ = std::move(f); }
    void attachKeyboard();
    void detachKeyboard();
    bool isAttached() const;
    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholder(const std::string& p);

    // Called by the director for keyboard input.
    void insertText(const std::string& utf8);
    void deleteBackward();

    const char* kindName() const override { return "TextField"; }
    void describe(JsonWriter& out) const override;

protected:
    void draw(Canvas& canvas, const Transform& toWindow, float opacity) override;

private:
    void render();
    // The text rendered again at the size it is drawn at, when the screen scales the field up or down.
    const Texture& sharpFor(float drawnScale);
    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    int fontSize_ = 20;
    InsertFilter filter_;
    std::shared_ptr<Texture> rendered_;  // at the field's own size: its content size comes from it
    std::shared_ptr<Texture> sharp_;
    int sharpPixelSize_ = 0;
};

}  // namespace engine
