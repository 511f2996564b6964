#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
}  // namespace engine

// Small pieces the title-flow screens share.
namespace flow_widgets {

// Breaks text into lines of at most width characters (code points), at spaces where it can; a word
// longer than a line is cut between characters.
std::vector<std::string> wrapText(const std::string& text, std::size_t width);

// Scales a label down (never up) so that it is at most maxWidth wide in its parent's space.
void fitWidth(engine::Label& label, float maxWidth);

// The loading indicator at the centre of a full-screen page (480 x 320 content).
void addLoadingIndicator(engine::Node& page);

}  // namespace flow_widgets
