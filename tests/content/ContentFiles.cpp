/*
 * Keeps data files as text in memory and lets a test edit them by line before handing them to the
 * loader. Files are read once by fromDirectory(), edited through findLine() and replaceLine(), and
 * then served by source(), which takes a snapshot. Line numbers count from 1, and every lookup
 * splits the current text again, so numbers found before an insertion or deletion may no longer
 * fit.
 */
#include "content/ContentFiles.h"

#include <fstream>
#include <sstream>

namespace {

// Blank lines inside the text are kept so that numbers match the file, but a final line break adds
// no extra line: "a\n\nb\n" gives three lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        lines.push_back(current);
    }
    return lines;
}

}  // namespace

const std::vector<std::string>& ContentFiles::fileNames() {
    static const std::vector<std::string> names = {
        "skill",   "skillhaseffect", "item",      "exptable",     "roomevent",
        "dungeon", "dungeonhasdropitem", "dungeonhasmonster", "monster", "status",
        "charactor", "hospitalItem", "item_equip_condition"};
    return names;
}

ContentFiles ContentFiles::fromDirectory(const std::string& assetsDirectory) {
    ContentFiles files;
    for (const std::string& name : fileNames()) {
        // Binary mode keeps the bytes as they are, without line-break translation.
        std::ifstream in(assetsDirectory + "/" + CDatabaseLoader::dataFilePath(name), std::ios::binary);
        if (!in) {
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        files.texts_[name] = text.str();
    }
    return files;
}

int ContentFiles::findLine(const std::string& name, const std::string& prefix) const {
    const std::vector<std::string> lines = splitLines(text(name));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line shorter than the prefix does not match, and an empty prefix matches the first
        // line. Asking for an absent file throws, because text() uses at().
        if (lines[i].compare(0, prefix.size(), prefix) == 0) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::string ContentFiles::line(const std::string& name, int lineNumber) const {
    const std::vector<std::string> lines = splitLines(text(name));
    if (lineNumber < 1 || lineNumber > static_cast<int>(lines.size())) {
        return "";
    }
    return lines[static_cast<std::size_t>(lineNumber - 1)];
}

// Numbers outside the file leave the text unchanged. Otherwise it is rebuilt with a break after
// each line, even if the last one had none.
void ContentFiles::replaceLine(const std::string& name, int lineNumber, const std::string& text) {
    std::vector<std::string> lines = splitLines(this->text(name));
    if (lineNumber < 1 || lineNumber > static_cast<int>(lines.size())) {
        return;
    }
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<int>(i) + 1 == lineNumber) {
            if (!text.empty()) {
                result += text + "\n";
            }
        } else {
            result += lines[i] + "\n";
        }
    }
    texts_[name] = result;
}

CDatabaseLoader::FileSource ContentFiles::source() const {
    // The copy lets the returned function outlive this object; edits made afterwards are not seen
    // by it.
    const std::map<std::string, std::string> texts = texts_;
    return [texts](const std::string& path, std::string& content) {
        for (const auto& [name, text] : texts) {
            // The loader asks by path while the map is keyed by name, so each name is turned into
            // its path for the comparison.
            if (CDatabaseLoader::dataFilePath(name) == path) {
                content = text;
                return CFileResult::success();
            }
        }
        content.clear();
        return CFileResult::failure(path, 0, "is missing");
    };
}
