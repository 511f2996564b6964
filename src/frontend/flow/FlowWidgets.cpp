/*
 * Fits text and labels into limited widths and puts the loading effect on a page. Wrapping
 * measures in characters but cuts at byte offsets, so a letter of several bytes stays whole.
 */
#include "frontend/flow/FlowWidgets.h"

#include "core/Utf8Text.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Node.h"
#include "frontend/ui/Effects.h"

std::vector<std::string> flow_widgets::wrapText(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    // A width of zero must stop here, since the cutting loop below could never shorten a word.
    if (width == 0) {
        return lines;
    }
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string word = text.substr(at, end - at);
        at = end;
        while (Utf8Text::countCharacters(word) > width) {  // longer than a line: cut it
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            const std::size_t cut = Utf8Text::offsetOfCharacter(word, width);
            lines.push_back(word.substr(0, cut));
            // The rest stays in word and can share a line with the next word: at width 5, "abcdefg
            // hi" gives "abcde" and "fg hi".
            word.erase(0, cut);
        }
        // Trailing spaces end in an empty word, which must not add a space to the line.
        if (word.empty()) {
            continue;
        }
        if (line.empty()) {
            line = word;
        } else if (Utf8Text::countCharacters(line) + 1 + Utf8Text::countCharacters(word) <= width) {
            line += " " + word;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

void flow_widgets::fitWidth(engine::Label& label, float maxWidth) {
    const float width = label.getContentSize().width;
    // A label 200 wide with maxWidth 150 gets scale 0.75; one that already fits keeps its scale.
    if (width > maxWidth && width > 0) {
        label.setScale(maxWidth / width);
    }
}

void flow_widgets::addLoadingIndicator(engine::Node& page) { loadingBarEffect(&page, {240, 160}); }
