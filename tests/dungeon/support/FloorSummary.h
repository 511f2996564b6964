#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMap;

// Text forms of a generated floor for comparisons and the golden catalogue.

// Everything the generator decides: rooms, every corridor record with its cells, and every
// cell's value and door data. Two floors are the same floor when these are equal.
std::string describeFloor(const CMap& map);
// The golden catalogue entry: room rectangles, corridor count, door cells.
std::string goldenEntry(const CMap& map);
std::uint64_t fnv1a(const std::string& text);

// Rooms that can reach each other over the corridor records, as a component label per room.
std::vector<int> componentsByRecords(const CMap& map);
bool everyRoomJoined(const CMap& map);
