#pragma once

#include <string>
#include <vector>

#include "data/CFileResult.h"
#include "frontend/engine/Button.h"

namespace engine {
class Node;
}

// The panel a title-flow screen shows when a file could not be read or written: what happened in
// player words, the file, line and reason for a bug report, and one button per way on. While it is
// shown it takes every touch (the yes/no popup still goes above it).
namespace problem_panel {

constexpr int kPanelTag = 40;  // child of the screen; its menu kMenuTag holds the buttons by their tags
constexpr int kMenuTag = 41;
constexpr int kTitleTag = 5;

struct Wording {
    std::string title;
    std::vector<std::string> lines;
};

struct Choice {
    std::string text;
    int tag;
    engine::Button::Callback callback;
};

constexpr const char* kProgressSaveTitle = "Your game could not be saved.";

// The words for a profile that could not be written: the title says which moment of play (a new
// game, the class just chosen, a save during play), the lines what went wrong by its cause (a full
// disk, no permission, a read-only disk, a file in place of the folder, ...) and what to do.
Wording saveFailed(const std::string& title, const CFileResult& result);
// The title of a save during play (kProgressSaveTitle) and no cause known; both are the same.
Wording saveFailed();
Wording progressSaveFailed();

// Replaces any panel the screen shows.
void draw(engine::Node* screen, const Wording& wording, const CFileResult& result, const std::vector<Choice>& choices);
void disappear(engine::Node* screen);
bool isShown(const engine::Node* screen);

}  // namespace problem_panel
