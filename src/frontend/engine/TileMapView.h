#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/engine/Node.h"

struct SDL_Surface;

namespace engine {

class Texture;

// A tile map from a TMX file: orthogonal, the first tile layer, data base64 (uncompressed, 32-bit little
// endian gids) or csv, one tileset whose image is found beside the TMX file. Gid k shows tile k − 1 of
// the tileset (tiles counted left to right, top to bottom), 0 shows nothing; the flip bits are ignored.
// Content size = columns × tile width by rows × tile height (map pixels); anchor (0, 0). Children are
// placed in map pixels with y growing upward (row 0 of the file is the top row).
//
// The map is drawn in pieces of up to 1024 x 1024 map pixels. A piece's picture is composed from the
// tileset the first time any of it falls inside the window, so opening a floor costs only reading the file
// and the tileset, and parts of the map never seen are never composed; pieces without a tile have none.
class TileMapView : public Node {
public:
    // Null when the file cannot be read or is not such a map; the reason goes to *error.
    static std::shared_ptr<TileMapView> create(const std::string& tmxPath, std::string* error = nullptr);
    ~TileMapView() override;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int tileWidth() const { return tileW_; }
    int tileHeight() const { return tileH_; }
    // The gid at a cell (row 0 = top row of the file), 0 outside the map.
    std::uint32_t gidAt(int column, int row) const;
    const std::string& tilesetImagePath() const { return tilesetPath_; }
    const std::string& tmxPath() const { return tmxPath_; }

    const char* kindName() const override { return "TileMap"; }
    void describe(JsonWriter& out) const override;

protected:
    void draw(Canvas& canvas, const Transform& toWindow, float opacity) override;

private:
    struct Chunk {
        std::shared_ptr<Texture> texture;  // null until first seen
        int left, top;                     // top-left corner in map pixels, rows counted from the top of the file
        int w, h;
        float x, y;  // lower-left corner in map pixels (y up)
    };
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const;
    };
    bool loadTileset(SDL_Surface* image, std::string* error);
    // The cell's tile as an index into the tileset, or -1 when the cell shows nothing.
    int tileIndex(int column, int row) const;
    void planChunks();
    bool inWindow(const Chunk& chunk, const Transform& toWindow, Size window) const;
    void compose(Chunk& chunk);

    int columns_ = 0, rows_ = 0, tileW_ = 0, tileH_ = 0;
    std::uint32_t firstGid_ = 1;
    std::vector<std::uint32_t> gids_;
    std::string tilesetPath_;
    std::string tmxPath_;
    std::unique_ptr<SDL_Surface, SurfaceFree> tileset_;  // ARGB, kept for composing pieces when first seen
    int tilesPerRow_ = 0, tileCount_ = 0;
    std::vector<Chunk> chunks_;
};

}  // namespace engine
