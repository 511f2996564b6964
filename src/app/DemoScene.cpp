/*
 * Builds a demo screen that exercises labels, sprites, actions, a menu, a scroll list, a tile map,
 * a text field and effects. scene() wraps the layer from create(), whose init() places the nodes
 * and starts the repeating actions, so the director must be installed beforehand. Panel pictures
 * and the small map are generated into the writable directory at run time and loaded back from
 * there. Integer tags tie the parts together: buttons report theirs to menuCallback(), which finds
 * the sprite and the label it changes by tag as well.
 */
#include "app/DemoScene.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/Utf8Text.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/PngFile.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/FrameCache.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/ProgressBar.h"
#include "frontend/engine/Scene.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TextField.h"
#include "frontend/engine/TileMapView.h"
#include "frontend/ui/Effects.h"
#include "frontend/ui/soundManager.h"

using namespace engine;

namespace {
constexpr const char* kBackground = "Effect/Skill/background.png";
// Tags looked up again later: menuCallback() finds the effect sprite by the first, onTouchEnded()
// the text field by the second.
constexpr int kTarget = 60;
constexpr int kField = 50;

// A screen that only says where it came from; a touch or the back key pops it.
class DemoSecondLayer : public Layer {
public:
    DemoSecondLayer() {
        setTouchHandling(0, true);
        setBackKeyEnabled(true);
    }
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { Director::get().popScene(Transition::crossFade(0.3)); }
    void onBackKey() override { Director::get().popScene(Transition::fadeUp(0.3)); }
    const char* kindName() const override { return "DemoSecondScene"; }
};
}  // namespace

std::shared_ptr<Scene> DemoScene::scene() { return Scene::wrap(create()); }

// init() runs after make_shared has finished, so a shared owner already exists when children and
// callbacks are attached.
std::shared_ptr<DemoScene> DemoScene::create() {
    auto layer = std::make_shared<DemoScene>();
    layer->init();
    return layer;
}

std::shared_ptr<Scene> DemoScene::secondScene() {
    Director& d = Director::get();
    auto layer = std::make_shared<DemoSecondLayer>();
    auto bg = Sprite::create(kBackground);
    bg->setPosition(d.getWinSize().width / 2, d.getWinSize().height / 2);
    // The picture is stretched by separate x and y factors, while the text below takes one uniform
    // factor and keeps its proportions.
    bg->setScale(d.scaleX(), d.scaleY());
    bg->setColor({120, 160, 255});
    layer->addChild(bg, 0, 1);
    auto label = Label::create("second screen\ntouch or back to return", "Font/30px.fnt");
    label->setAlignment(Label::Align::Center);
    label->setScale(d.screenScale());
    label->setPosition(d.getWinSize().width / 2, d.getWinSize().height / 2);
    layer->addChild(label, 1, 2);
    return Scene::wrap(layer);
}

namespace {
// A framed rectangle picture written into the writable directory (the demo ships no interface art).
std::string writePanel(const std::string& name, int w, int h, Uint32 frame, Uint32 fill) {
    // The path is returned even when no surface could be created, in which case nothing is
    // written.
    std::string path = Director::get().files().writableDirectory() + "/" + name;
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!img) return path;
    // The whole picture is filled with the frame colour and then all but a 2-pixel border is
    // painted over. A 62 x 22 button keeps a 58 x 18 inner area, the 181 x 7 gauge one of 177 x 3.
    // Colours are 0xAARRGGBB.
    SDL_FillRect(img, nullptr, frame);
    SDL_Rect inner{2, 2, w - 4, h - 4};
    SDL_FillRect(img, &inner, fill);
    engine::png_file::save(img, path);
    SDL_FreeSurface(img);
    return path;
}
}  // namespace

// Depends on s_, which init() sets. With s_ = 2 the design point (240, 296) becomes (480, 592).
Vec2 DemoScene::at(float x, float y) const { return {x * s_, y * s_}; }

void DemoScene::init() {
    Director& d = Director::get();
    // Must come before anything is placed, because at() and the build methods multiply by s_.
    s_ = d.screenScale();
    Size win = d.getWinSize();
    setTouchHandling(0, true);
    setBackKeyEnabled(true);

    auto bg = Sprite::create(kBackground, Rect(0, 0, 480, 320));
    bg->setPosition(win.width / 2, win.height / 2);
    bg->setScale(d.scaleX(), d.scaleY());
    addChild(bg, 0, 1);

    auto title = Label::create("Murkvale engine demo", "Font/40px.fnt");
    title->setPosition(at(240, 296));
    title->setScale(s_);
    title->setColor({255, 220, 140});
    addChild(title, 2, 2);

    const char* fonts[] = {"Font/10px.fnt", "Font/20px.fnt", "Font/30px.fnt", "Font/resul_table_10x10_font.fnt"};
    const char* samples[] = {"10px: the quick brown fox", "20px: Lv.12 HP 340", "30px: Dagger", "0123456789"};
    // Rows go down by 22 design units, y = 262, 240, 218 and 196, under tags 3 to 6.
    for (int i = 0; i < 4; ++i) {
        auto l = Label::create(samples[i], fonts[i]);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(at(12, 262 - 22.0f * static_cast<float>(i)));
        l->setScale(s_);
        addChild(l, 2, 3 + i);
    }

    buildTileMap();
    buildMenu();
    buildScrollList();

    // The effect target and two sprites that show the plain actions.
    d.frames().addSheet("Effect/Default/Slash.plist", "Effect/Default/Slash.png");
    // The frame names used from here on come from the sheet added just above, so that call has to
    // stay first.
    auto target = Sprite::createWithFrameName("Slash_04.png");
    target->setPosition(at(300, 175));
    target->setScale(s_ * 0.5f);
    addChild(target, 3, kTarget);

    auto spinner = Sprite::createWithFrameName("Slash_02.png");
    spinner->setPosition(at(300, 250));
    spinner->setScale(s_ * 0.3f);
    addChild(spinner, 3, 61);
    // Setting the angle back to 0 after every turn gives the next rotateTo a full 360 degrees to
    // cover; otherwise it would start at its own goal.
    spinner->runAction(repeatForever(sequence(rotateTo(2, 360), callWithNode([](Node* n) { n->setRotation(0); }))));

    auto pulse = Sprite::createWithFrameName("Slash_06.png");
    pulse->setPosition(at(360, 250));
    pulse->setScale(s_ * 0.3f);
    pulse->setFlippedX(true);
    addChild(pulse, 3, 62);
    // The first half moves by a relative 6 units, the second returns to fixed values for scale and
    // position, so rounding errors cannot make the sprite drift over many rounds.
    pulse->runAction(repeatForever(sequence(
        together(scaleTo(0.5, s_ * 0.4f), fadeTo(0.5, 160), moveBy(0.5, {0, 6 * s_})),
        together(scaleTo(0.5, s_ * 0.3f), fadeIn(0.5), moveTo(0.5, at(360, 250))))));

    // Experience bar (bar index 0 -> tag 86) and its level label.
    auto bar = ProgressBar::create(writePanel("demo_gauge.png", 181, 7, 0xFF204020u, 0xFF60E060u));
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(at(12, 160));
    bar->setScale(s_);
    bar->setPercentage(40);
    addChild(bar, 3, 86);
    auto level = Label::create("level-ups: 0", "Font/20px.fnt");
    level->setAnchorPoint({0, 0.5f});
    level->setPosition(at(12, 172));
    level->setScale(s_);
    addChild(level, 3, 30);

    // The scale is already in the font size, 30 for s_ = 1.5, so the node keeps scale 1; scaling
    // it too would enlarge the text twice.
    auto field = TextField::create("input name.", "Helvetica", static_cast<int>(20 * s_));
    field->setColor({255, 255, 255});
    field->setPosition(at(380, 60));
    field->setScale(1);
    // The test reads the field's current text and ignores the inserted string; it answers true
    // while the count is at most 8.
    field->setInsertFilter([](TextField* f, const std::string&) { return Utf8Text::countCharacters(f->getString()) <= 8; });
    addChild(field, 4, kField);

    loadingBarEffect(this, at(380, 30));

    // A slash every 1.5 s, with the dark backdrop every second time.
    runAction(repeatForever(sequence(delay(1.5), call([this] {
        animationEffect(0, "Default/Slash", "Slash", 7, 0.04, this, at(300, 175), nullptr, removeSelf());
    }))));

    soundManager sound;
    sound.playBGMusic("Title/title.mp3");
}

void DemoScene::buildMenu() {
    std::string normalImage = writePanel("demo_button.png", 62, 22, 0xFF5A3A1Au, 0xFFC8A878u);
    std::string selectedImage = writePanel("demo_button_selected.png", 62, 22, 0xFF5A3A1Au, 0xFFFFE8A0u);
    auto menu = Menu::create();
    const char* names[] = {"shake", "sway", "blink", "slash", "exp", "fade", "next"};
    for (int i = 0; i < 7; ++i) {
        // The order of names fixes the tags: "shake" is 21 and "next" is 27. menuCallback()
        // switches on these numbers, so a name inserted in the middle would shift the later
        // buttons to other effects.
        int tag = 21 + i;
        auto button =
            Button::create(normalImage, selectedImage, [this](Button* b) { menuCallback(b->getTag()); });
        button->setScale(s_);
        // Four buttons to a row, 66 units apart, with rows 26 units apart. "fade" has i = 5, so it
        // sits in column 1 of the second row at (272, 94).
        button->setPosition(at(206 + 66.0f * static_cast<float>(i % 4), 120 - 26.0f * static_cast<float>(i / 4)));
        auto caption = Label::create(names[i], "Font/20px.fnt");
        // The middle of the 62 x 22 picture in the button's own coordinates; the caption is a
        // child and takes its scale from the button.
        caption->setPosition(31, 11);
        caption->setColor({40, 20, 10});
        button->addChild(caption);
        menu->addChild(button, 0, tag);
    }
    addChild(menu, 5, 20);
}

// Rows are laid out in design units inside a container scaled by s_, whereas the view and content
// sizes handed to the scroll view are multiplied by s_ here.
void DemoScene::buildScrollList() {
    const int rows = 12;
    auto container = Node::create();
    container->setScale(s_);
    for (int i = 0; i < rows; ++i) {
        auto row = Label::create("row " + std::to_string(i + 1), "Font/20px.fnt");
        row->setAnchorPoint({0, 0});
        // y grows upwards, so the first row gets the highest place: row 1 at 176, row 12 at 0.
        row->setPosition(4, static_cast<float>(16 * (rows - 1 - i)));
        container->addChild(row, 0, 100 + i);
    }
    Size view{80 * s_, 64 * s_};
    auto scroll = ScrollView::create(view, container);
    // Twelve rows of 16 make 192 units of content in a view 64 high. Starting with the top rows
    // visible therefore puts the container at 64 - 192 = -128, times s_.
    scroll->setScrollContentSize({80 * s_, 16.0f * rows * s_});
    scroll->setPosition(at(392, 150));
    // Show the first rows at the top of the view.
    container->setPosition(0, view.height - 16.0f * rows * s_);
    auto offset = Label::create("offset 0", "Font/10px.fnt");
    offset->setAnchorPoint({0, 0});
    offset->setPosition(at(392, 138));
    offset->setScale(s_);
    addChild(offset, 3, 41);
    // Read after the container has been placed, so the label counts from that starting position.
    // With s_ = 2 the start is -256, and an offset of -224 shows as 16, one row further.
    float start = container->getPosition().y;
    scroll->setListener([offset, start, this](ScrollView* v) {
        offset->setString("offset " + std::to_string(static_cast<int>((v->getContentOffset().y - start) / s_)));
    });
    addChild(scroll, 3, 40);
}

// Returns the path of the map, or an empty string when the surface could not be made or the text
// stream failed; buildTileMap() then shows a message instead of a map.
std::string DemoScene::writeDemoMap() {
    // A 8 x 6 map of 32-pixel tiles with its own four-tile tileset, written into the writable directory
    // the way the floor generator writes a floor.
    std::string dir = Director::get().files().writableDirectory();
    std::string tiles = dir + "/demo_tiles.png";
    SDL_Surface* set = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!set) return {};
    const Uint32 colours[4] = {0xFF3A3A48u, 0xFF6B5B45u, 0xFF2F5F3Fu, 0xFF8A2F2Fu};
    for (int t = 0; t < 4; ++t) {
        // The four tiles form a 2 x 2 grid, so t = 3 lands at (32, 32).
        SDL_Rect r{(t % 2) * 32, (t / 2) * 32, 32, 32};
        SDL_FillRect(set, &r, colours[t]);
        SDL_Rect inner{r.x + 2, r.y + 2, 28, 28};
        // Lightens red, green and blue by 16 each in one addition. It works because the largest
        // channel in the table is 0x8A; one above 0xEF would carry into its neighbour.
        SDL_FillRect(set, &inner, colours[t] + 0x00101010u);
    }
    engine::png_file::save(set, tiles);
    SDL_FreeSurface(set);
    const int cols = 8, rows = 6;
    std::vector<unsigned char> bytes;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Tile numbers start at 1, matching firstgid below. The border gets 1, and inside it
            // every cell whose r + c divides by 3 gets 3 and the rest 2, so (2, 4) is 3.
            unsigned gid = (r == 0 || r == rows - 1 || c == 0 || c == cols - 1) ? 1u : ((r + c) % 3 == 0 ? 3u : 2u);
            if (r == 2 && c == 5) gid = 4;
            // A base64 TMX layer holds each tile number as four bytes, lowest first, row by row;
            // 48 cells give 192 bytes.
            for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>((gid >> (8 * k)) & 0xFF));
        }
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    // Base64 by hand: three bytes become four characters of six bits. The first cell's 1, 0, 0
    // gives "AQAA". 192 bytes divide evenly by 3 and need no padding; a 7 x 5 map with 140 bytes
    // would end in one '='.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        b64 += alphabet[(v >> 18) & 63];
        b64 += alphabet[(v >> 12) & 63];
        b64 += i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=';
        b64 += i + 2 < bytes.size() ? alphabet[v & 63] : '=';
    }
    std::string tmx = dir + "/demo.tmx";
    std::ofstream out(tmx);
    // The image source is a bare file name, read relative to the map, so the tile picture has to
    // lie in the same directory. The sizes given here must agree with the 64 x 64 surface and the
    // cell count.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.0\" orientation=\"orthogonal\" width=\"" << cols << "\" height=\"" << rows
        << "\" tilewidth=\"32\" tileheight=\"32\">\n"
        << " <tileset firstgid=\"1\" name=\"demo\" tilewidth=\"32\" tileheight=\"32\">\n"
        << "  <image source=\"demo_tiles.png\" width=\"64\" height=\"64\"/>\n </tileset>\n"
        << " <layer name=\"floor\" width=\"" << cols << "\" height=\"" << rows << "\">\n"
        << "  <data encoding=\"base64\">" << b64 << "</data>\n </layer>\n</map>\n";
    return out ? tmx : std::string();
}

void DemoScene::buildTileMap() {
    std::string path = writeDemoMap();
    std::string error;
    auto map = path.empty() ? nullptr : TileMapView::create(path, &error);
    // The replacement label takes the map's tag 10. The error text is empty when writeDemoMap()
    // already failed, as no map was loaded then.
    if (!map) {
        auto l = Label::create("no tile map: " + error, "Font/10px.fnt");
        l->setPosition(at(80, 60));
        l->setScale(s_);
        addChild(l, 2, 10);
        return;
    }
    // At half scale the 256 x 192 pixel map covers 128 x 96 design units.
    map->setScale(s_ * 0.5f);
    map->setPosition(at(12, 12));
    addChild(map, 1, 10);
    // A trap animation over the map when the assets have trap images (their names come from the catalogue).
    std::vector<std::string> traps;
    // With an error code the iterator for a missing trap directory is simply at its end instead of
    // throwing, and the list stays empty.
    std::error_code ec;
    std::string trapDir = Director::get().files().resolve("Effect/Trap");
    for (const auto& e : std::filesystem::directory_iterator(trapDir, ec))
        if (e.path().extension() == ".png") traps.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting makes traps.front() the same picture on every run
    // with the same assets.
    std::sort(traps.begin(), traps.end());
    if (traps.empty()) return;
    // The demo map has 6 rows; the trap rule places rows as on a 75-row floor, so shift it up.
    auto layer = Node::create();
    // 69 rows of 32 pixels, or -2208, in the map's own pixels: the layer is a child of the map and
    // is scaled along with it.
    layer->setPosition(0, -32.0f * (75 - 6));
    map->addChild(layer, 5);
    ui::TrapRoomCells room{0, 0, 6, 8};
    Node* mapNode = map.get();
    // The layer and the names are captured by value because the action goes on repeating long
    // after this method has returned.
    map->runAction(repeatForever(sequence(delay(3.0), call([layer, room, traps] {
        trapEffect(0, traps.front(), 1, layer.get(), room, [](Node* n) { n->removeFromParent(); });
    }))));
    (void)mapNode;
}

void DemoScene::menuCallback(int tag) {
    // May be null if no child has this tag; the fade case below tests it before starting an
    // action.
    Node* target = getChildByTag(kTarget);
    soundManager sound;
    sound.playSFX(tag == 24 ? "attack_slash.wav" : "Village/menu_touch.wav");
    switch (tag) {
        case 21: shakeEffect(0, target); break;
        case 22: feelEffect(0, target); break;
        case 23: blankEffect(0, target); break;
        case 24:
            animationEffect(0, "Default/Slash", "Slash", 7, 0.04, this, at(300, 175),
                            [](Node* n) { n->removeFromParent(); }, nullptr, true);
            break;
        case 25:
            // The counter goes up in the callback, not at the press. The label is looked up by tag
            // each time, so a missing one costs only the text, not the count.
            expBarEffect(this, nullptr, 0, 40, 30, 0, 1, [this](Node*, CUser*) {
                ++levelUps_;
                if (auto* l = dynamic_cast<Label*>(getChildByTag(30)))
                    l->setString("level-ups: " + std::to_string(levelUps_));
            });
            break;
        case 26:
            removeEffect(0.1, target);
            // Brings the sprite back so that the other buttons have something to act on: the
            // fade-in starts 0.8 s after the press and lasts 0.3 s.
            if (target) target->runAction(sequence(delay(0.8), fadeIn(0.3)));
            break;
        // The demo stays on the director's stack beneath the new scene, which returns to it by
        // popping itself.
        case 27: Director::get().pushScene(secondScene(), Transition::fade(0.5)); break;
        default: break;
    }
}

bool DemoScene::onTouchBegan(const Touch&) { return true; }

void DemoScene::onTouchEnded(const Touch& touch) {
    // A touch ending on the text field opens the keyboard; anywhere else closes it.
    auto* field = dynamic_cast<TextField*>(getChildByTag(kField));
    if (!field) return;
    Rect box = field->getWorldBoundingBox();
    // Widens the field's box by 10 units at the sides and 6 above and below, and counts its width
    // as at least 100, so a field with little or no text can still be hit. With s_ = 1 a 40 x 20
    // box gives a 120 x 32 area.
    Rect area(box.minX() - 10 * s_, box.minY() - 6 * s_, std::max(box.size.width, 100 * s_) + 20 * s_,
              box.size.height + 12 * s_);
    if (area.containsPoint(touch.location))
        field->attachKeyboard();
    else
        field->detachKeyboard();
}

// Ends the whole game, not just this screen: the frame loop in Application stops once the director
// is ending.
void DemoScene::onBackKey() { Director::get().end(); }
