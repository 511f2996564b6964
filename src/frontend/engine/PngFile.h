#pragma once

#include <string>

struct SDL_Surface;

namespace engine::png_file {

// Reads a PNG into a new ARGB8888 surface (the caller frees it); null when the file cannot be read.
// mayHaveAlpha, when given, tells whether the file has an alpha channel or see-through palette colours.
// Every picture of the game is a PNG, so on the desktop the PNG library reads them directly and the
// image library (and the dozen image codecs it loads with the program) is not needed at all; the browser
// build, which has no PNG library, reads them through the image library's built-in reader.
SDL_Surface* load(const std::string& path, bool* mayHaveAlpha = nullptr);

// Writes a surface as an 8-bit RGBA PNG; false with the reason in *error.
bool save(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

}  // namespace engine::png_file
