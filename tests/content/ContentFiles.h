#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/CDatabaseLoader.h"

// The text of the thirteen data files, held in memory so that a test can change one line and
// hand the result to the game's own loader.
class ContentFiles {
public:
    // The names the loader reads, "DefaultData/<name>.dat", in load order.
    static const std::vector<std::string>& fileNames();

    // Reads every file from "<assetsDirectory>/DefaultData/". A missing file stays absent, so
    // the loader reports it.
    static ContentFiles fromDirectory(const std::string& assetsDirectory);

    bool has(const std::string& name) const { return texts_.count(name) != 0; }
    const std::string& text(const std::string& name) const { return texts_.at(name); }
    void setText(const std::string& name, std::string text) { texts_[name] = std::move(text); }

    // 1-based number of the first line of the file that starts with prefix; 0 when none does.
    int findLine(const std::string& name, const std::string& prefix) const;
    // The text of a line (1-based), without its line break; empty past the end.
    std::string line(const std::string& name, int lineNumber) const;
    // Replaces a line (1-based) by text, which may hold line breaks of its own; "" deletes it.
    void replaceLine(const std::string& name, int lineNumber, const std::string& text);

    // A file source for CDatabaseLoader that serves these texts.
    CDatabaseLoader::FileSource source() const;

private:
    std::map<std::string, std::string> texts_;  // by name ("item"), not by path
};
