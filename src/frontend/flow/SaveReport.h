#pragma once

#include "data/CFileResult.h"

namespace engine {
class Node;
}
class CUser;

// Every save moment of the game goes through here, so a failed save is always shown to the player:
// on failure the problem panel opens on the screen with the cause, and the hero in memory stays the
// truth (the next save moment tries again).
namespace save_report {

CFileResult saveProfile(engine::Node* screen, const CUser& user);

}  // namespace save_report
