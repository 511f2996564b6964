/*
 * Gives back ends a ready screenshot: the surface from renderer() goes through SDL_image, and
 * error may be null.
 */
#include "frontend/platform/Backend.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

bool Backend::saveScreenshot(const std::string& path, std::string* error) {
    SDL_Surface* frame = renderer();
    if (!frame || IMG_SavePNG(frame, path.c_str()) != 0) {
        if (error) *error = frame ? SDL_GetError() : "no frame";
        return false;
    }
    return true;
}

}  // namespace platform
