#pragma once

#include <string>

// The floor tileset's 32 tiles, 8 per row: index -> name (" " for tiles without a picture).
constexpr int kTileIndexCount = 32;
const char* getTileNameByIndex(int index);  // nullptr outside 0..31
// Exact comparison, first match; -1 when no tile has the name.
int getTileIndexByTileName(const std::string& name);
