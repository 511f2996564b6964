/*
 * Draws the party entries from the user's current values and later changes single parts of them.
 * No node pointers are kept: every later call finds an entry again by its tags, so a bar must have
 * been drawn on the screen first, and entries that are not found are skipped. The first build and
 * the gauge redraws share makeFill and makeNumber, which keeps both looking the same. Entry
 * contents are laid out in unscaled bar pixels, and the scale set on the entry's body fits them to
 * the window.
 */
#include "frontend/ui/CharactorBar.h"

#include <cstdio>
#include <string>

#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "model/CUser.h"

namespace {

constexpr const char* kBarImage = "Interface/Dungeon/charactor_bar.png";
constexpr const char* kBarSelectedImage = "Interface/Dungeon/charactor_bar_selected.png";
constexpr const char* kGaugeFrameImage = "Interface/Dungeon/void_point_bar.png";
constexpr const char* kHPFillImage = "Interface/Dungeon/hp_bar.png";
constexpr const char* kMPFillImage = "Interface/Dungeon/mp_bar.png";
constexpr const char* kSmallFont = "Font/10px.fnt";
constexpr const char* kFont = "Font/20px.fnt";
constexpr int kFillHeight = 4;
// Entry-local places (pixels of the 118 x 52 bar, origin bottom left).
constexpr float kHPGaugeX = 5;
// Must stay different from kHPGaugeX, because numberRoom and buildEntry tell the gauges apart by
// comparing x with it. This gauge ends at 63 + 53 = 116, inside the 118 pixels of the bar.
constexpr float kMPGaugeX = 63;
constexpr float kGaugeY = 6;  // bottom of the gauge frames
constexpr float kGaugeWidth = 53;
constexpr float kNumberY = 11;  // bottom of the "HP"/"MP" captions and the numbers
constexpr float kNameX = 5;
constexpr float kNameRoom = 118 - kNameX - 4;  // the name ends 4 pixels before the entry's right edge
constexpr float kCaptionGap = 2;                // between a caption and its number

// Scales a label down (never up) so that it is at most room pixels wide; every legal name and
// every int fits its place, smaller where it is long.
void fitWidth(engine::Label& label, float room) {
    // A name 218 pixels wide in a room of 109 gets scale 0.5. The second test keeps an empty label
    // from dividing by zero.
    const float width = label.getContentSize().width;
    label.setScale(width > room && width > 0 ? room / width : 1.0f);
}

// Null counts as no members, so loops bounded by this never dereference a null user.
int memberCount(const CUser* user) { return user == nullptr ? 0 : 1 + user->getUserHasCharactorCount(); }

// The hero is the user object itself and companion i sits at i - 1 in the hired list. The index is
// not checked here: callers keep it from 0 to below memberCount.
const CPartyMember& member(const CUser& user, int index) {
    if (index == 0) {
        return user;
    }
    return user.getUserHasCharactor()[static_cast<std::size_t>(index - 1)];
}

// The body of entry i: a button, or a sprite in the variant without callback.
engine::Node* entryBody(engine::Node* screen, int index) {
    // Holder and body carry the same tag, so the lookup goes one level at a time: first the
    // screen's child, then that child's child.
    engine::Node* holder = screen->getChildByTag(charactor_bar::kEntryTag + index);
    if (holder == nullptr) {
        return nullptr;
    }
    return holder->getChildByTag(charactor_bar::kEntryTag + index);
}

void setEntryImage(engine::Node* body, const char* image) {
    // A null body, from an entry that was not found, fails both casts and nothing happens.
    if (auto* button = dynamic_cast<engine::Button*>(body)) {
        button->setNormalImage(image);
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(body)) {
        sprite->setImage(image);
    }
}

// Pads to three places, so 7 becomes two spaces and a 7, while longer numbers keep all their
// digits.
std::string number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

// The fill of a gauge: its left edge one pixel inside the frame, its bottom one pixel up.
std::shared_ptr<engine::Sprite> makeFill(const char* image, float gaugeX, int value, int maximum) {
    // Only the width depends on the value. The height and the left edge stay fixed, so the gauge
    // empties from the right.
    const int width = charactor_bar::fillWidth(value, maximum);
    auto fill = engine::Sprite::create(image, engine::Rect(0, 0, static_cast<float>(width), kFillHeight));
    fill->setAnchorPoint({0, 0});
    fill->setPosition(gaugeX + 1, kGaugeY + 1);
    return fill;
}

// The room of a number: from just after its caption to the right end of its gauge.
float numberRoom(float gaugeX) {
    // This caption is never added to a node, it only measures the text. If it is 12 pixels wide,
    // the number has 53 - 12 - 2 = 39 pixels.
    auto caption = engine::Label::create(gaugeX == kHPGaugeX ? "HP" : "MP", kSmallFont);
    return kGaugeWidth - caption->getContentSize().width - kCaptionGap;
}

std::shared_ptr<engine::Label> makeNumber(float gaugeX, int value) {
    auto label = engine::Label::create(number(value), kFont);
    // Anchored at its lower right corner, so a longer or scaled-down number still ends at the
    // right end of its gauge.
    label->setAnchorPoint({1, 0});
    label->setPosition(gaugeX + kGaugeWidth, kNumberY - 3);
    fitWidth(*label, numberRoom(gaugeX));
    return label;
}

// Replaces the node of tag in parent by a fresh one at the same place.
void replaceAt(engine::Node* parent, int tag, std::shared_ptr<engine::Node> fresh) {
    // The old position is read before the node is removed, since the parent may hold its last
    // reference. Without an old node the fresh one keeps the position its maker gave it.
    if (engine::Node* old = parent->getChildByTag(tag)) {
        fresh->setPosition(old->getPosition());
        parent->removeChild(old);
    }
    parent->addChild(std::move(fresh), 1, tag);
}

void redrawGauge(engine::Node* screen, const CUser* user, bool hp) {
    if (screen == nullptr) {
        return;
    }
    for (int i = 0; i < memberCount(user); ++i) {
        engine::Node* button = entryBody(screen, i);
        if (button == nullptr) {
            continue;
        }
        const CPartyMember& m = member(*user, i);
        const int value = hp ? m.getHP() : m.getMP();
        const int maximum = hp ? m.getMHP() : m.getMMP();
        const float gaugeX = hp ? kHPGaugeX : kMPGaugeX;
        // Each kind of child has its own run of four tags, one per member: for member 2 the HP
        // fill is 6, the MP fill 10, the HP number 14 and the MP number 18. A fifth member would
        // run into the next kind.
        replaceAt(button, (hp ? charactor_bar::kHPFillTag : charactor_bar::kMPFillTag) + i,
                  makeFill(hp ? kHPFillImage : kMPFillImage, gaugeX, value, maximum));
        replaceAt(button, (hp ? charactor_bar::kHPNumberTag : charactor_bar::kMPNumberTag) + i,
                  makeNumber(gaugeX, value));
    }
}

void buildEntry(engine::Node* screen, const CUser& user, int i, const engine::Button::Callback& onTouch) {
    engine::Director& director = engine::Director::get();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const int tag = charactor_bar::kEntryTag + i;
    std::shared_ptr<engine::Node> button;
    // An empty callback gives a plain sprite here and a plain node as holder below, so the entry
    // has no button or menu at all.
    if (onTouch) {
        button = engine::Button::create(kBarImage, kBarSelectedImage, onTouch);
    } else {
        button = engine::Sprite::create(kBarImage);
    }
    button->setAnchorPoint({0, 0});
    button->setScale(sx, sy);
    // Entries start at 3, 122, 241 and 360 before scaling. Each is 118 wide, which leaves a
    // one-pixel gap, and the fourth ends at 478.
    button->setPosition((3 + 119 * static_cast<float>(i)) * sx, 5 * sy);
    button->setTag(tag);

    const CPartyMember& m = member(user, i);
    // Frames and captions get no tag because no redraw replaces them. Frames lie at depth 0, under
    // the fills at depth 1.
    for (float x : {kHPGaugeX, kMPGaugeX}) {
        auto frame = engine::Sprite::create(kGaugeFrameImage);
        frame->setAnchorPoint({0, 0});
        frame->setPosition(x, kGaugeY);
        button->addChild(frame, 0);
        auto caption = engine::Label::create(x == kHPGaugeX ? "HP" : "MP", kSmallFont);
        caption->setAnchorPoint({0, 0});
        caption->setPosition(x, kNumberY);
        button->addChild(caption, 1);
    }
    // The redraws leave the name alone, so a changed name shows only after drawCharactorBar builds
    // the entry again.
    auto name = engine::Label::create(m.getName(), kFont);
    name->setColor({255, 204, 204});
    name->setAnchorPoint({0, 1});
    name->setPosition(kNameX, 51);
    fitWidth(*name, kNameRoom);
    button->addChild(name, 1, charactor_bar::kNameTag + i);
    button->addChild(makeFill(kHPFillImage, kHPGaugeX, m.getHP(), m.getMHP()), 1, charactor_bar::kHPFillTag + i);
    button->addChild(makeFill(kMPFillImage, kMPGaugeX, m.getMP(), m.getMMP()), 1, charactor_bar::kMPFillTag + i);
    button->addChild(makeNumber(kHPGaugeX, m.getHP()), 1, charactor_bar::kHPNumberTag + i);
    button->addChild(makeNumber(kMPGaugeX, m.getMP()), 1, charactor_bar::kMPNumberTag + i);

    std::shared_ptr<engine::Node> holder;
    if (onTouch) {
        holder = engine::Menu::create();
    } else {
        holder = engine::Node::create();
    }
    holder->addChild(button, 0, tag);
    screen->addChild(holder, charactor_bar::kDepth, tag);
}

}  // namespace

// The result is cut to whole pixels: 30 of 40 gives 38.25, so 38, and 1 of 100 gives 0. Values
// above the maximum, such as 120 of 100, stop at the full width.
int charactor_bar::fillWidth(int value, int maximum) {
    if (maximum <= 0 || value <= 0) {
        return 0;
    }
    if (value >= maximum) {
        return kFillWidth;
    }
    return static_cast<int>(static_cast<float>(value) / static_cast<float>(maximum) * kFillWidth);
}

void drawCharactorBar(engine::Node* screen, const CUser* user, engine::Button::Callback onTouch) {
    if (screen == nullptr) {
        return;
    }
    // Clears every possible place and not just the current members, so the entry of a companion
    // who is gone disappears too. With a null user the bar is only removed.
    for (int i = 0; i <= CUser::kMaxCompanions; ++i) {
        screen->removeChildByTag(charactor_bar::kEntryTag + i);
    }
    for (int i = 0; i < memberCount(user); ++i) {
        buildEntry(screen, *user, i, onTouch);
    }
}

void drawCharactorBar(engine::Node* screen, const CUser* user) { drawCharactorBar(screen, user, nullptr); }

void redrawCharactorHP(engine::Node* screen, const CUser* user) { redrawGauge(screen, user, true); }

void redrawCharactorMP(engine::Node* screen, const CUser* user) { redrawGauge(screen, user, false); }

// Other highlights stay as they are, so a screen that wants just one calls unselectedCharactorAll
// first.
void selectedCharactor(engine::Node* screen, int index) {
    if (screen == nullptr) {
        return;
    }
    setEntryImage(entryBody(screen, index), kBarSelectedImage);
}

void unselectedCharactorAll(engine::Node* screen, const CUser* user) {
    if (screen == nullptr) {
        return;
    }
    // The user serves only for the member count, and with a null user no picture changes.
    for (int i = 0; i < memberCount(user); ++i) {
        setEntryImage(entryBody(screen, i), kBarImage);
    }
}
