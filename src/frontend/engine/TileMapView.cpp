/*
 * Turns a TMX file into a few large textures once, so that drawing costs one call per chunk
 * instead of one per tile. create() checks the map's shape and size first, then decodes the layer
 * into gids_, loads the tileset image and hands it to compose(), which blits the tiles into
 * chunks_. A failure at any of these checks gives null with a reason, so a caller does not receive
 * a half-built view. After that draw() needs only chunks_, while gids_ stays for cell queries
 * through gidAt().
 */
#include "frontend/engine/TileMapView.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <sstream>

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Canvas.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/JsonWriter.h"
#include "frontend/engine/Texture.h"

namespace engine {

namespace {
// The top three bits of a gid. compose() clears them before the tile lookup, so 0x80000005 draws
// the same tile as 5.
constexpr std::uint32_t kFlipBits = 0xE0000000u;
constexpr int kChunkPixels = 1024;  // composed in pieces: a 75 x 75 floor of 32-pixel tiles is 2400 pixels wide
// A damaged or foreign file must not make the game compose gigabytes of tiles: far above any floor.
constexpr long kMaxMapPixels = 8192;

// Gathers six bits per character and emits a byte whenever eight are held: "AQAAAA==" gives the
// bytes 1, 0, 0, 0, which is gid 1. Bytes are appended to out, which may be partly filled when a
// bad character returns false. Cut-off input still returns true, so the caller has to check the
// length.
bool decodeBase64(const std::string& in, std::vector<unsigned char>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    unsigned buffer = 0;
    int bits = 0;
    for (char c : in) {
        // Padding ends the data; the two or four bits still held are filler and are dropped.
        if (c == '=' ) break;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        int v = value(c);
        if (v < 0) return false;
        // Used bits are never cleared. They shift out at the top of the unsigned buffer, and the
        // mask below keeps them out of the result.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

std::string fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return why;
}
}  // namespace

TileMapView::~TileMapView() = default;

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
    view->columns_ = map.attribute("width").as_int();
    view->rows_ = map.attribute("height").as_int();
    view->tileW_ = map.attribute("tilewidth").as_int();
    view->tileH_ = map.attribute("tileheight").as_int();
    view->firstGid_ = tileset.attribute("firstgid").as_uint(1);
    std::string orientation = map.attribute("orientation").as_string("orthogonal");
    // These checks come before any use of the sizes: compose() divides by the tile size, and the
    // cell count needs positive factors.
    if (!map || orientation != "orthogonal" || view->columns_ <= 0 || view->rows_ <= 0 || view->tileW_ <= 0 ||
        view->tileH_ <= 0 || view->columns_ > 4096 || view->rows_ > 4096) {
        fail(error, full + ": not an orthogonal tile map with a size");
        return nullptr;
    }
    // The limit itself is allowed: 256 columns of 32 pixels make 8192 and pass, 257 make 8224 and
    // are refused.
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
    if (data.attribute("compression")) {
        fail(error, full + ": compressed layer data is not supported");
        return nullptr;
    }
    if (encoding == "base64") {
        std::vector<unsigned char> bytes;
        // Each cell takes four bytes, so a 2 x 2 map must decode to exactly 16. gidAt() relies on
        // gids_ holding one entry per cell.
        if (!decodeBase64(data.text().get(), bytes) || bytes.size() != cells * 4) {
            fail(error, full + ": layer data is not " + std::to_string(cells) + " base64 tiles");
            return nullptr;
        }
        view->gids_.resize(cells);
        // Built byte by byte, low byte first, so the result does not depend on the machine's byte
        // order: 5, 1, 0, 0 gives 5 + 256 = 261.
        for (std::size_t i = 0; i < cells; ++i)
            view->gids_[i] = static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
                             static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 |
                             static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    } else if (encoding == "csv") {
        std::stringstream in(data.text().get());
        std::string item;
        // strtoul skips leading white space, so the line break before each row's first number does
        // no harm.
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
    // Only the file name of the source is kept: "../art/floor.png" named by a map in "maps" is
    // looked for as "maps/floor.png".
    std::filesystem::path beside = dir / std::filesystem::path(source).filename();
    view->tilesetPath_ = beside.string();
    SDL_Surface* image = source.empty() ? nullptr : IMG_Load(view->tilesetPath_.c_str());
    if (!image) {
        d.reportMissingAsset(source.empty() ? tmxPath + " (tileset image)" : source, view->tilesetPath_);
        fail(error, "tileset image " + view->tilesetPath_ + " cannot be read");
        return nullptr;
    }
    // compose() works on a converted copy, so the loaded image can be freed right after it, on
    // success and on failure alike.
    bool ok = view->compose(image, error);
    SDL_FreeSurface(image);
    if (!ok) return nullptr;
    view->setAnchorPoint({0, 0});
    view->setContentSize({static_cast<float>(view->columns_ * view->tileW_), static_cast<float>(view->rows_ * view->tileH_)});
    return view;
}

// Cells are stored row by row: in a map 10 columns wide, column 2 of row 1 is entry 12. The range
// check lets callers probe beyond the edges and get 0.
std::uint32_t TileMapView::gidAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return 0;
    return gids_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
}

// Draws the layer into chunks of at most 1024 pixels a side. Needs the sizes, firstGid_ and gids_
// filled in by create(). False means the tileset could not be converted.
bool TileMapView::compose(SDL_Surface* tileset, std::string* error) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(tileset, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) {
        fail(error, "cannot convert the tileset image");
        return false;
    }
    // Copy pixels with their alpha unchanged. Blending onto the cleared chunk would darken the
    // colours of half-transparent pixels.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    // Only whole tiles count. An image smaller than one tile gives a tileCount of 0, so every cell
    // is skipped below before anything is divided by perRow.
    int perRow = src->w / tileW_;
    int tileCount = perRow * (src->h / tileH_);
    int mapW = columns_ * tileW_, mapH = rows_ * tileH_;
    for (int cy = 0; cy < mapH; cy += kChunkPixels) {
        for (int cx = 0; cx < mapW; cx += kChunkPixels) {
            // The last chunk on each axis is cut to the map: 2400 pixels become 1024, 1024 and
            // 352.
            int w = std::min(kChunkPixels, mapW - cx), h = std::min(kChunkPixels, mapH - cy);
            SDL_Surface* chunk = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!chunk) continue;
            SDL_FillRect(chunk, nullptr, 0);
            // Starts at the tile that covers the chunk's edge, so a tile across a border is drawn
            // into both chunks. With 48-pixel tiles the chunk at 1024 starts with column 21 at
            // -16, and SDL clips the rest.
            for (int row = cy / tileH_; row * tileH_ < cy + h; ++row) {
                for (int col = cx / tileW_; col * tileW_ < cx + w; ++col) {
                    std::uint32_t gid = gidAt(col, row) & ~kFlipBits;
                    // Must precede the subtraction, which would wrap round for a gid below the
                    // first one.
                    if (gid < firstGid_) continue;
                    int index = static_cast<int>(gid - firstGid_);
                    if (index >= tileCount) continue;
                    // With 8 tiles of 32 pixels per row, index 10 is column 2 of row 1, so it is
                    // cut from (64, 32).
                    SDL_Rect from{(index % perRow) * tileW_, (index / perRow) * tileH_, tileW_, tileH_};
                    SDL_Rect to{col * tileW_ - cx, row * tileH_ - cy, tileW_, tileH_};
                    SDL_BlitSurface(src, &from, chunk, &to);
                }
            }
            auto texture = Texture::fromSurface(chunk, tmxPath_);
            SDL_FreeSurface(chunk);
            if (!texture) continue;
            // Chunks are addressed from the top of the file; the view's y grows upward.
            chunks_.push_back({texture, static_cast<float>(cx), static_cast<float>(mapH - cy - h), static_cast<float>(w),
                               static_cast<float>(h)});
        }
    }
    SDL_FreeSurface(src);
    return true;
}

// Each chunk keeps the view's scale and rotation; only the origin moves, to where toWindow puts
// the chunk's lower-left corner.
void TileMapView::draw(Canvas& canvas, const Transform& toWindow, float opacity) {
    for (const auto& c : chunks_) {
        Transform at = toWindow;
        at.tx = toWindow.a * c.x + toWindow.c * c.y + toWindow.tx;
        at.ty = toWindow.b * c.x + toWindow.d * c.y + toWindow.ty;
        canvas.drawTexture(*c.texture, Rect(0, 0, c.w, c.h), {c.w, c.h}, at, opacity, getColor(), false);
    }
}

void TileMapView::describe(JsonWriter& out) const {
    Node::describe(out);
    out.field("image", tmxPath_);
    out.pair("tiles", columns_, rows_);
}

}  // namespace engine
