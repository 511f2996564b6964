#pragma once

#include <string>
#include <vector>

class CMap;

// The floor and minimap tile maps: tile lists (entry [x * size + y] for cell (x, y)) and the
// TMX files the tile-map view loads, each with its tileset image copied beside it.

// Return codes of createTMX and createTMXbyMiniMap.
constexpr int TMX_WRITE_OK = 0;
constexpr int TMX_IMAGE_UNREADABLE = 1;  // the TMX file is left in place
constexpr int TMX_FILE_UNWRITABLE = 2;

constexpr const char* kFloorTMXFileName = "currentTMXMap.tmx";
constexpr const char* kMinimapTMXFileName = "minimapTMX.tmx";
constexpr const char* kMinimapTilesetName = "checkmap_imgsource.png";

// Floor tile list: rooms, then corridors (doors and pieces), then "entrance" on the centres
// of the first and the last room. Rock stays 0.
void createMapList(const CMap& map, std::vector<int>& tiles);

// Minimap tile list: every room with roomMarks[id] != -1 gets 1 when it is currentRoom,
// else 2; then every walked corridor cell (visitedCells[x][y] != 0) gets 2. Rooms past the
// end of roomMarks count as never visited; visitedCells may be nullptr.
void createMapListbyMiniMap(const CMap& map, const std::vector<int>& roomMarks,
                            const int* const* visitedCells, int currentRoom,
                            std::vector<int>& tiles);

// The TMX text of a tile list (eleven lines, base64 layer data).
std::string buildTMXText(const std::vector<int>& tiles, int mapSize, int tileWidth,
                         const std::string& tilesetName, const std::string& imageSource,
                         int imageWidth, int imageHeight);

// Writes dir + "currentTMXMap.tmx" (tile width as given) and copies the tileset image at
// imagePath to dir + "imgsource<dungeonType>.png". dir is used as given (end it with a
// separator). On success returns 0 and appends "currentTMXMap.tmx" to dir; returns 2 when
// a file cannot be written, 1 when the image cannot be read, and leaves dir unchanged.
int createTMX(const CMap& map, int tileWidth, const std::string& imagePath, std::string& dir,
              int dungeonType);

// The same for the minimap: dir + "minimapTMX.tmx" with 4-pixel tiles and the image copied
// to dir + "checkmap_imgsource.png"; appends "minimapTMX.tmx" to dir on success.
int createTMXbyMiniMap(const CMap& map, const std::vector<int>& roomMarks,
                       const int* const* visitedCells, int currentRoom,
                       const std::string& imagePath, std::string& dir);
