/*
 * Builds a dungeon record by moving the by-value texts in; its drop list starts empty.
 */
#include "model/CDungeon.h"

#include <utility>

CDungeon::CDungeon(int id, std::string name, int type, int depth, std::string msg, int aheadDungeonID)
    : id_(id), name_(std::move(name)), type_(type), depth_(depth), msg_(std::move(msg)), aheadDungeonID_(aheadDungeonID) {}
