// The minimap: the floor as far as the party has seen it, with an icon for what each room held.

#include <cstdio>

#include "dungeon/TileMapWriter.h"
#include "exploration/CFloorInput.h"
#include "exploration/CFloorRates.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Sprite.h"
#include "frontend/engine/TileMapView.h"
#include "frontend/ui/CMessageManager.h"

namespace {
// The icon of a room mark, or nullptr for none.
const char* iconOfMark(int mark) {
    // The numbers are those stored in roomMarks_. Unvisited rooms (-1) and empty ones (0) reach
    // the default and get no icon.
    switch (mark) {
        case 1:
            return "Interface/Dungeon/CheckingMapMobIcon.png";
        case 2:
            return "Interface/Dungeon/CheckingMapTrapIcon.png";
        case 3:
            return "Interface/Dungeon/CheckingMapItemBoxIcon.png";
        case 4:
            return "Interface/Dungeon/CheckingMapBossMobIcon.png";
        case 5:
            return "Interface/Dungeon/CheckingMapEscapeIcon.png";
        case 6:
            return "Interface/Dungeon/CheckingMapEntranceIcon.png";
        case 7:
            return "Interface/Dungeon/CheckingMapExitIcon.png";
        default:
            return nullptr;
    }
}

// Icon positions and the offset of the whole map are computed with this, so it must match the tile
// size of the map that createTMXbyMiniMap writes.
constexpr int kMinimapCell = 4;  // map pixels of one cell on the minimap

// Anchored at its lower left corner, so x and y tell where the text begins, not its middle.
std::shared_ptr<engine::Label> label(const std::string& text, float x, float y) {
    auto l = engine::Label::create(text, "Font/20px.fnt");
    l->setAnchorPoint({0, 0});
    l->setPosition(x, y);
    return l;
}
}  // namespace

// The one button both opens and closes. CFloorInput turns the current state into an action;
// anything but opening goes to closeOverlay, which ignores actions it does not know.
void DungeonScene::minimapButtonCallback(engine::Button*) {
    if (leaving_) {
        return;
    }
    switch (CFloorInput::minimapButton(screenState_)) {
        case CFloorInput::Action::OpenMinimap:
            drawMiniMap();
            break;
        default:
            closeOverlay(CFloorInput::minimapButton(screenState_));
            break;
    }
}

// True means the tap has been used up by an overlay, and the caller must not act on it again:
// itemBoxButtonCallback stops there, so closing the minimap does not also open a box beneath it.
bool DungeonScene::closeOverlay(CFloorInput::Action action) {
    switch (action) {
        case CFloorInput::Action::CloseMinimap:
            disappearMiniMap();
            return true;
        case CFloorInput::Action::LeaveFloorResult:
            touchInResultTable();
            return true;
        case CFloorInput::Action::LeaveCombatResult:
            touchInCombatResultTable();
            return true;
        default:
            return false;
    }
}

// The tile map, the icons and both text layers hang below the backdrop, so removing that one node
// clears them all.
void DungeonScene::disappearMiniMap() {
    removeChildByTag(kMinimapTag);
    screenState_ = CFloorInput::kExploring;
}

// Builds the minimap in steps: backdrop, tile map written to disk and loaded back, room icons,
// then the name and rate layers. It is a snapshot, drawn afresh from the floor's state at each
// opening.
void DungeonScene::drawMiniMap() {
    engine::Director& director = engine::Director::get();
    const engine::Size window = director.getWinSize();
    const float sx = director.scaleX();
    const float sy = director.scaleY();
    const float s = director.screenScale();

    removeChildByTag(kMinimapTag);
    auto backdrop = engine::Node::create();
    auto background = engine::Sprite::create(backgroundPath(), engine::Rect(0, 0, 480, 320));
    background->setScale(sx, sy);
    background->setPosition(window.width / 2, window.height / 2);
    backdrop->addChild(background, 0);
    auto panel = engine::Sprite::create("Interface/Dungeon/minimap_background.png", engine::Rect(0, 0, 480, 320));
    panel->setScale(sx, sy);
    panel->setPosition(window.width / 2, window.height / 2);
    backdrop->addChild(panel, 1);
    auto side = engine::Sprite::create("Interface/Dungeon/minimap_side.png", engine::Rect(0, 0, 131, 184));
    side->setScale(s);
    side->setAnchorPoint({1, 0.5f});
    side->setPosition(window.width - 12 * sx, window.height / 2);
    backdrop->addChild(side, 2);
    addChild(backdrop, 99, kMinimapTag);

    engine::AssetFiles& files = director.files();
    std::string dir = files.writableDirectory() + "/";
    // The writer takes a vector while the floor keeps a fixed array, so the marks are copied.
    std::vector<int> marks(roomMarks_.begin(), roomMarks_.end());
    std::shared_ptr<engine::TileMapView> view;
    // The map must be written before the view is created, because the view loads it from disk. The
    // walked cells go in as row pointers into walked_, so those must still point at its current
    // storage.
    if (createTMXbyMiniMap(map_, marks, walkedRows_.data(), currentRoom_,
                           files.resolve("Map/CheckingMap/CheckingMapImageSource.png"), dir) == TMX_WRITE_OK) {
        view = engine::TileMapView::create(dir);
    }
    // The view is null both when writing failed and when the written map could not be loaded, so
    // one branch covers the two cases.
    if (!view) {
        // Nothing to show: take the backdrop away again so that the floor stays usable.
        std::fprintf(stderr, "murkvale: the minimap could not be written to %s\n",
                     files.writableDirectory().c_str());
        removeChildByTag(kMinimapTag);
        changeMessageSmart(this, "The minimap could not be drawn.");
        screenState_ = CFloorInput::kExploring;
        return;
    }
    const int size = map_.getMapSize();
    view->setScale(0.9f * s);
    // Moves the map down from the window's middle by half its cells, rounded up. With 51 cells
    // that is 51 - 25 = 26 cells, or 104 pixels times the screen scale.
    view->setPosition(15 * s, window.height / 2 - static_cast<float>((size - size / 2) * kMinimapCell) * s);
    backdrop->addChild(view, 100, kMinimapMapTag);
    // Set after the failure branch, so the minimap state is not entered without a map on show.
    screenState_ = CFloorInput::kMinimap;

    const auto& rooms = map_.getRoomList();
    // Room i goes with mark i. Both lengths are checked because the floor may have fewer rooms
    // than the 60 marks.
    for (std::size_t i = 0; i < rooms.size() && i < roomMarks_.size(); ++i) {
        const char* icon = iconOfMark(roomMarks_[i]);
        if (icon == nullptr) {
            continue;
        }
        const CRoom& room = rooms[i];
        auto sprite = engine::Sprite::create(icon, engine::Rect(0, 0, 20, 20));
        // A room's X counts rows and its Y columns, so they swap on screen, and rows are flipped
        // because they run down while node positions run up. On a map of 50 cells, a room at X 10,
        // Y 20 with sizes 4 and 6 gets x = (20 + 3) * 4 = 92 and y = (50 - 12) * 4 = 152.
        sprite->setPosition(
            (static_cast<float>(room.getY()) + static_cast<float>(room.getSizeY()) * 0.5f) * kMinimapCell,
            (static_cast<float>(size) - (static_cast<float>(room.getX()) + static_cast<float>(room.getSizeX()) * 0.5f)) *
                kMinimapCell);
        // The icon is a child of the map view, so it shares the map's scale and position. The
        // icons have one tag in common and cannot be told apart by it.
        view->addChild(sprite, 1, kMinimapIconTag);
    }

    auto nameLayer = engine::Sprite::create("Interface/Dungeon/minimap_dungeon_name_layer.png",
                                            engine::Rect(0, 0, 209, 24));
    nameLayer->setAnchorPoint({0, 1});
    nameLayer->setScale(s);
    nameLayer->setPosition(6 * sx, window.height - 6 * sy);
    char floorText[16];
    // The number is padded to two places: floor 3 reads "B 3F" and floor 12 reads "B12F".
    std::snprintf(floorText, sizeof floorText, "B%2dF", floorNumber_);
    auto name = label(dungeon_.getName(), 6, 5);
    name->setColor({102, 0, 0});
    nameLayer->addChild(name, 1, 1);
    auto floorLabel = label(floorText, 157, 5);
    floorLabel->setColor({102, 0, 0});
    nameLayer->addChild(floorLabel, 1, 2);
    backdrop->addChild(nameLayer, 101, kMinimapNameLayerTag);

    auto rateLayer = engine::Sprite::create("Interface/Dungeon/minimap_search_clear_layer.png",
                                            engine::Rect(0, 0, 144, 35));
    rateLayer->setAnchorPoint({0, 0});
    rateLayer->setScale(s);
    rateLayer->setPosition(332 * sx, 280 * sy);
    char discovery[16];
    char clear[16];
    // One decimal in at least four places, so 7.5 gets a leading space and lines up with 42.0;
    // 100.0 takes five.
    std::snprintf(discovery, sizeof discovery, "%4.1f%%", static_cast<double>(CFloorRates::discovery(
                                                             roomMarks_, static_cast<int>(rooms.size()))));
    // Compares the events counted right after generation with those still left in the map now, so
    // the map must be the live one. Escapes enter as a count of their own.
    std::snprintf(clear, sizeof clear, "%4.1f%%",
                  static_cast<double>(
                      CFloorRates::clear(eventCount_, escapeCount_, CFloorRates::remainingEvents(map_))));
    // The upper value sits low enough that its digits stay inside the 35-high panel, not on its border.
    rateLayer->addChild(label(discovery, 87, 15), 1, 1);
    rateLayer->addChild(label(clear, 87, 0), 1, 2);
    backdrop->addChild(rateLayer, 101, kMinimapRateLayerTag);
}
