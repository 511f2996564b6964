/*
 * Loads PNG files as 32-bit ARGB surfaces and saves surfaces as PNG. A build switch selects one of
 * two implementations of the same pair of functions, one on libpng's simplified API and one on
 * SDL_image. In both, a failed load returns null and a failed save returns false, and the surface
 * passed to save() still belongs to the caller.
 */
#include "frontend/engine/PngFile.h"

#include <SDL.h>
#if MURKVALE_HAVE_LIBPNG
#include <png.h>
#else
#include <SDL_image.h>
#endif

#include <cstring>

namespace engine::png_file {

#if MURKVALE_HAVE_LIBPNG
namespace {
// ARGB8888 is 0xAARRGGBB in a 32-bit word: bytes B, G, R, A in memory on a little-endian machine.
constexpr png_uint_32 kArgbLayout = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
}  // namespace

SDL_Surface* load(const std::string& path, bool* mayHaveAlpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    // Must be read before the next assignment: until then format describes the file, afterwards
    // the layout requested for the output, which has alpha for every file.
    if (mayHaveAlpha) *mayHaveAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = kArgbLayout;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                          static_cast<int>(image.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        // The begun read holds libpng's internal state, which must be released when the read is
        // abandoned.
        png_image_free(&image);
        return nullptr;
    }
    // Passing the surface's pitch as the row stride keeps rows aligned even if SDL pads them.
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        png_image_free(&image);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool save(SDL_Surface* surface, const std::string& path, std::string* error) {
    if (!surface) {
        if (error) *error = "no picture";
        return false;
    }
    // Converts only when the layout differs; the temporary copy is freed below, the caller's own
    // surface is not.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        if (error) *error = SDL_GetError();
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(argb->w);
    image.height = static_cast<png_uint_32>(argb->h);
    image.format = kArgbLayout;
    // Some surfaces expose valid pixels only while locked, so the lock spans the whole write.
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    // The row stride counts components, one byte each here.
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, argb->pixels, argb->pitch, nullptr) != 0;
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    if (!ok && error) *error = path + ": " + image.message;
    png_image_free(&image);
    if (argb != surface) SDL_FreeSurface(argb);
    return ok;
}
#else
SDL_Surface* load(const std::string& path, bool* mayHaveAlpha) {
    SDL_Surface* read = IMG_Load(path.c_str());
    if (!read) return nullptr;
    // The file's alpha is not examined here, so true means only that transparency cannot be ruled
    // out.
    if (mayHaveAlpha) *mayHaveAlpha = true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    // The first surface is released whether or not the conversion worked; a failed conversion
    // returns null.
    SDL_FreeSurface(read);
    return argb;
}

bool save(SDL_Surface* surface, const std::string& path, std::string* error) {
    if (surface && IMG_SavePNG(surface, path.c_str()) == 0) return true;
    if (error) *error = surface ? SDL_GetError() : "no picture";
    return false;
}
#endif

}  // namespace engine::png_file
