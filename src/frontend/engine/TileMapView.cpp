/*
 * Loads an orthogonal TMX tile map and draws it as a few large textures instead of one draw per
 * tile. create parses and checks the file, loads the tileset and then plans the pieces; draw
 * composes a piece's texture the first time it comes into the window and reuses it afterwards. Map
 * cells and pieces count from the top left with y down, while drawing uses y up from the bottom
 * left, and planChunks converts between the two.
 */
#include "frontend/engine/TileMapView.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Canvas.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/PngFile.h"
#include "frontend/engine/Texture.h"

namespace engine {

namespace {
// The top three bits of a cell's gid are flip flags in the TMX format, not part of the tile
// number.
constexpr std::uint32_t kFlipBits = 0xE0000000u;
constexpr int kChunkPixels = 1024;  // composed in pieces: a 75 x 75 floor of 32-pixel tiles is 2400 pixels wide
// A damaged or foreign file must not make the game compose gigabytes of tiles: far above any floor.
constexpr long kMaxMapPixels = 8192;

// Appends the decoded bytes to out: "AQAA" gives 1, 0, 0. Whitespace is skipped, since the data in
// a map file is usually indented, and any other foreign character fails the whole text.
bool decodeBase64(const std::string& in, std::vector<unsigned char>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    // Only the lowest bits of the buffer are still waiting for output; older ones are shifted out
    // of the top, which unsigned arithmetic allows.
    unsigned buffer = 0;
    int bits = 0;
    for (char c : in) {
        if (c == '=' ) break;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        int v = value(c);
        if (v < 0) return false;
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

// Callers may pass no error string; the message is then only returned.
std::string fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return why;
}
}  // namespace

TileMapView::~TileMapView() = default;

// Gives null on any failure, with the reason in error. Only the first tileset and the first layer
// of the map are read.
std::shared_ptr<TileMapView> TileMapView::create(const std::string& tmxPath, std::string* error) {
    Director& d = Director::get();
    std::string full = d.files().resolve(tmxPath);
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(full.c_str());
    if (!parsed) {
        fail(error, "cannot read the tile map " + full + ": " + parsed.description());
        return nullptr;
    }
    pugi::xml_node map = doc.child("map");
    pugi::xml_node tileset = map.child("tileset");
    pugi::xml_node layer = map.child("layer");
    pugi::xml_node data = layer.child("data");
    auto view = std::make_shared<TileMapView>();
    view->tmxPath_ = tmxPath;
    // A missing attribute reads as 0 and is refused by the size check below.
    view->columns_ = map.attribute("width").as_int();
    view->rows_ = map.attribute("height").as_int();
    view->tileW_ = map.attribute("tilewidth").as_int();
    view->tileH_ = map.attribute("tileheight").as_int();
    view->firstGid_ = tileset.attribute("firstgid").as_uint(1);
    std::string orientation = map.attribute("orientation").as_string("orthogonal");
    if (!map || orientation != "orthogonal" || view->columns_ <= 0 || view->rows_ <= 0 || view->tileW_ <= 0 ||
        view->tileH_ <= 0 || view->columns_ > 4096 || view->rows_ > 4096) {
        fail(error, full + ": not an orthogonal tile map with a size");
        return nullptr;
    }
    // Checked before any cell or surface is allocated. At 32 pixels a tile, 256 columns make
    // exactly 8192 and pass, 257 do not.
    if (static_cast<long>(view->columns_) * view->tileW_ > kMaxMapPixels ||
        static_cast<long>(view->rows_) * view->tileH_ > kMaxMapPixels) {
        fail(error, full + ": the map is larger than " + std::to_string(kMaxMapPixels) + " pixels a side");
        return nullptr;
    }
    if (!tileset || !layer || !data) {
        fail(error, full + ": no tileset or no layer data");
        return nullptr;
    }
    std::size_t cells = static_cast<std::size_t>(view->columns_) * static_cast<std::size_t>(view->rows_);
    std::string encoding = data.attribute("encoding").as_string();
    // The mere presence of the attribute is enough to refuse the file, whatever its value.
    if (data.attribute("compression")) {
        fail(error, full + ": compressed layer data is not supported");
        return nullptr;
    }
    if (encoding == "base64") {
        std::vector<unsigned char> bytes;
        // Four bytes a cell: a 75 x 75 map needs exactly 22500. The exact count is what lets gidAt
        // index without a further check against the vector.
        if (!decodeBase64(data.text().get(), bytes) || bytes.size() != cells * 4) {
            fail(error, full + ": layer data is not " + std::to_string(cells) + " base64 tiles");
            return nullptr;
        }
        // The gids are stored little-endian; putting them together by shifts gives the same result
        // on any host.
        view->gids_.resize(cells);
        for (std::size_t i = 0; i < cells; ++i)
            view->gids_[i] = static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
                             static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 |
                             static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    } else if (encoding == "csv") {
        std::stringstream in(data.text().get());
        std::string item;
        // strtoul skips leading whitespace, so line breaks between the rows do no harm.
        while (std::getline(in, item, ',')) {
            char* end = nullptr;
            unsigned long gid = std::strtoul(item.c_str(), &end, 10);
            view->gids_.push_back(static_cast<std::uint32_t>(gid));
        }
        if (view->gids_.size() != cells) {
            fail(error, full + ": layer data does not hold " + std::to_string(cells) + " tiles");
            return nullptr;
        }
    } else {
        fail(error, full + ": layer data encoding \"" + encoding + "\" is not supported");
        return nullptr;
    }
    // The tileset image beside the map file (its own folder part is not trusted).
    std::string source = tileset.child("image").attribute("source").as_string();
    std::filesystem::path dir = std::filesystem::path(full).parent_path();
    // Only the file name is kept: "../art/floor.png" is looked for as floor.png in the map's
    // folder.
    std::filesystem::path beside = dir / std::filesystem::path(source).filename();
    view->tilesetPath_ = beside.string();
    SDL_Surface* image = source.empty() ? nullptr : png_file::load(view->tilesetPath_);
    if (!image) {
        // The asset report is made in addition to the error text, so it happens even when the
        // caller passed no error string.
        d.reportMissingAsset(source.empty() ? tmxPath + " (tileset image)" : source, view->tilesetPath_);
        fail(error, "tileset image " + view->tilesetPath_ + " cannot be read");
        return nullptr;
    }
    bool ok = view->loadTileset(image, error);
    // loadTileset works on its own converted copy, so the loaded image is freed on success and
    // failure alike.
    SDL_FreeSurface(image);
    if (!ok) return nullptr;
    // Needs the gids and the tile count from loadTileset, since it asks tileIndex which pieces are
    // empty.
    view->planChunks();
    view->setAnchorPoint({0, 0});
    view->setContentSize({static_cast<float>(view->columns_ * view->tileW_), static_cast<float>(view->rows_ * view->tileH_)});
    return view;
}

// The raw value with its flip bits. Outside the map it is 0, the gid of an empty cell.
std::uint32_t TileMapView::gidAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return 0;
    return gids_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
}

void TileMapView::SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

bool TileMapView::loadTileset(SDL_Surface* image, std::string* error) {
    // compose copies four bytes a pixel straight into an ARGB piece, so the tileset must have that
    // same format.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) {
        fail(error, "cannot convert the tileset image");
        return false;
    }
    tileset_.reset(src);
    // Whole tiles only: an image 100 wide holds 3 tiles of 32. An image smaller than one tile
    // gives a count of 0, so tileIndex finds nothing and compose never divides by a zero
    // tilesPerRow_.
    tilesPerRow_ = src->w / tileW_;
    tileCount_ = tilesPerRow_ * (src->h / tileH_);
    return true;
}

// Zero-based tile in the tileset, or -1 for nothing to draw. With firstGid_ 1 and 12 tiles, gid 1
// gives 0, 12 gives 11, and both 0 and 13 give -1. The flip bits are dropped, so a flipped cell
// shows the tile unflipped.
int TileMapView::tileIndex(int column, int row) const {
    std::uint32_t gid = gidAt(column, row) & ~kFlipBits;
    // Must come before the subtraction, which would wrap round in unsigned arithmetic.
    if (gid < firstGid_) return -1;
    std::uint32_t index = gid - firstGid_;
    return index < static_cast<std::uint32_t>(tileCount_) ? static_cast<int>(index) : -1;
}

void TileMapView::planChunks() {
    int mapW = columns_ * tileW_, mapH = rows_ * tileH_;
    for (int cy = 0; cy < mapH; cy += kChunkPixels) {
        for (int cx = 0; cx < mapW; cx += kChunkPixels) {
            // The last piece takes what is left: 2400 pixels split into 1024, 1024 and 352.
            int w = std::min(kChunkPixels, mapW - cx), h = std::min(kChunkPixels, mapH - cy);
            bool anyTile = false;
            // Rounding down starts at the tile that reaches into the piece from the one before.
            for (int row = cy / tileH_; row * tileH_ < cy + h && !anyTile; ++row)
                for (int col = cx / tileW_; col * tileW_ < cx + w && !anyTile; ++col) anyTile = tileIndex(col, row) >= 0;
            // A piece of bare rock would only ever draw clear pixels.
            if (!anyTile) continue;
            // The texture stays null until draw needs it. The last value turns the top edge into a
            // bottom edge: in a map 2400 high the top piece lies at 2400 - 0 - 1024 = 1376 and the
            // lowest at 0.
            chunks_.push_back({nullptr, cx, cy, w, h, static_cast<float>(cx), static_cast<float>(mapH - cy - h)});
        }
    }
}

// Tests the bounding box of the four corners, so a turned piece may pass without being visible but
// a visible one is not left out.
bool TileMapView::inWindow(const Chunk& c, const Transform& at, Size window) const {
    Vec2 p0 = at.apply({0, 0}), p1 = at.apply({static_cast<float>(c.w), 0}), p2 = at.apply({0, static_cast<float>(c.h)}),
         p3 = at.apply({static_cast<float>(c.w), static_cast<float>(c.h)});
    float minX = std::min({p0.x, p1.x, p2.x, p3.x}), maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    float minY = std::min({p0.y, p1.y, p2.y, p3.y}), maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    // A pixel's worth of margin: the canvas decides coverage by pixel centres, this only has to never miss.
    return maxX > -1 && minX < window.width + 1 && maxY > -1 && minY < window.height + 1;
}

void TileMapView::compose(Chunk& c) {
    // A new surface comes cleared: cells without a tile stay transparent.
    SDL_Surface* chunk = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The texture stays null, so draw skips the piece and tries again the next time.
    if (!chunk) return;
    const SDL_Surface* src = tileset_.get();
    for (int row = c.top / tileH_; row * tileH_ < c.top + c.h; ++row) {
        for (int col = c.left / tileW_; col * tileW_ < c.left + c.w; ++col) {
            int index = tileIndex(col, row);
            if (index < 0) continue;
            // The tile's rows, cut where the piece ends (a tile may straddle two pieces).
            int fromX = (index % tilesPerRow_) * tileW_, fromY = (index / tilesPerRow_) * tileH_;
            // Negative when the tile begins in an earlier piece. With 48-pixel tiles and a piece
            // at 1024, column 21 begins at 1008: toX is -16, and x0 = 16 skips the part that the
            // earlier piece shows.
            int toX = col * tileW_ - c.left, toY = row * tileH_ - c.top;
            int x0 = std::max(0, -toX), x1 = std::min(tileW_, c.w - toX);
            int y0 = std::max(0, -toY), y1 = std::min(tileH_, c.h - toY);
            if (x0 >= x1) continue;
            for (int y = y0; y < y1; ++y) {
                const auto* in = static_cast<const Uint8*>(src->pixels) + (fromY + y) * src->pitch + (fromX + x0) * 4;
                auto* out = static_cast<Uint8*>(chunk->pixels) + (toY + y) * chunk->pitch + (toX + x0) * 4;
                std::memcpy(out, in, static_cast<std::size_t>(x1 - x0) * 4);
            }
        }
    }
    // The texture takes over the surface, so it is not freed here.
    c.texture = Texture::adopt(chunk, tmxPath_);
}

void TileMapView::draw(Canvas& canvas, const Transform& toWindow, float opacity) {
    if (opacity <= 0) return;
    const Size window = canvas.windowSize();
    for (auto& c : chunks_) {
        Transform at = toWindow;
        // The piece's own corner (c.x, c.y) put through toWindow; scale and turn stay those of the
        // node.
        at.tx = toWindow.a * c.x + toWindow.c * c.y + toWindow.tx;
        at.ty = toWindow.b * c.x + toWindow.d * c.y + toWindow.ty;
        if (!inWindow(c, at, window)) continue;
        // Composed only once it is in the window, so parts of a large map that are never seen cost
        // no pixels.
        if (!c.texture) compose(c);
        if (!c.texture) continue;
        float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
        canvas.drawTexture(*c.texture, Rect(0, 0, w, h), {w, h}, at, opacity, getColor(), false);
    }
}

void TileMapView::describe(JsonWriter& out) const {
    Node::describe(out);
    // The map file's path, not that of the tileset image.
    out.field("image", tmxPath_);
    out.pair("tiles", columns_, rows_);
}

}  // namespace engine
