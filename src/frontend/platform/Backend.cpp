/*
 * Saves the frame surface as a PNG by default, so a back end whose renderer() returns null reports
 * "no frame".
 */
#include "frontend/platform/Backend.h"

#include <SDL.h>

#include "frontend/engine/PngFile.h"

namespace platform {

bool Backend::saveScreenshot(const std::string& path, std::string* error) {
    SDL_Surface* frame = renderer();
    if (!frame) {
        if (error) *error = "no frame";
        return false;
    }
    return engine::png_file::save(frame, path, error);
}

}  // namespace platform
