/*
 * Draws textured quads and filled boxes through an SDL renderer, taking content coordinates with y
 * up and flipping them to window pixels with y down. An image is uploaded when no kept copy is
 * found, and the copy is kept with the texture under the canvas's life_ token, so later draws can
 * skip the upload. A stack of clip boxes sets the renderer's clip rectangle; the drawing calls
 * return early when its top box is empty.
 */
#include "frontend/platform/sdl/GpuCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "frontend/engine/Texture.h"

namespace platform {

using engine::Color3;
using engine::Rect;
using engine::Size;
using engine::Transform;
using engine::Vec2;

namespace {
// Values outside 0 to 1 are clamped before scaling, and the result is rounded: 0.5 gives 127.5 and
// so 128.
Uint8 byteOf(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }
}  // namespace

GpuCanvas::GpuCanvas(SDL_Renderer* renderer, Size window)
    : renderer_(renderer), window_(window), life_(std::make_shared<int>(0)) {}

GpuCanvas::~GpuCanvas() { life_.reset(); }

void GpuCanvas::clear(Color3 c) {
    // Clips left over from earlier drawing are dropped, so a new frame starts with the whole
    // window.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

SDL_Texture* GpuCanvas::copyOf(const engine::Texture& texture) {
    if (SDL_Texture* kept = texture.gpuCopy(life_)) return kept;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                       texture.height());
    if (!t || SDL_UpdateTexture(t, nullptr, texture.surface()->pixels, texture.surface()->pitch) != 0) {
        // Warns once per canvas, because a failing image would otherwise print at each draw. A
        // failed upload keeps nothing, so the next draw tries again.
        if (!warned_) {
            std::cerr << "murkvale: cannot upload the image " << texture.path() << " (" << texture.width() << "x"
                      << texture.height() << "): " << SDL_GetError() << "\n";
            warned_ = true;
        }
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    // Nearest pixels and straight alpha, as the software canvas draws.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    texture.keepGpuCopy(t, life_);
    ++uploads_;
    return t;
}

bool GpuCanvas::clippedAway() const {
    return !clips_.empty() && (clips_.back().x0 >= clips_.back().x1 || clips_.back().y0 >= clips_.back().y1);
}

void GpuCanvas::drawTexture(const engine::Texture& texture, const Rect& source, Size size, const Transform& t,
                            float opacity, Color3 color, bool flipX) {
    if (opacity <= 0 || size.width <= 0 || size.height <= 0 || source.empty() || clippedAway()) return;
    // The same cut of the source rectangle as the software canvas.
    const int iw = texture.width(), ih = texture.height();
    // The start is clamped into the image and the size cut to what is left: at x 90 in an image
    // 100 wide, a width of 20 becomes 10. The quad below keeps its full size, so the cut part is
    // stretched over it.
    int sx = std::clamp(static_cast<int>(source.origin.x), 0, iw);
    int sy = std::clamp(static_cast<int>(source.origin.y), 0, ih);
    int sw = std::min(static_cast<int>(source.size.width), iw - sx);
    int sh = std::min(static_cast<int>(source.size.height), ih - sy);
    if (sw <= 0 || sh <= 0) return;
    SDL_Texture* gpu = copyOf(texture);
    if (!gpu) return;

    const float left = static_cast<float>(sx) / static_cast<float>(iw);
    const float right = static_cast<float>(sx + sw) / static_cast<float>(iw);
    const float top = static_cast<float>(sy) / static_cast<float>(ih);
    const float bottom = static_cast<float>(sy + sh) / static_cast<float>(ih);
    // Mirroring swaps only the texture coordinates; the corners stay in place.
    const float u0 = flipX ? right : left, u1 = flipX ? left : right;
    const SDL_Color tint{color.r, color.g, color.b, byteOf(opacity)};
    // Content corners (y up) to window pixels (y down); image rows run from the top.
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = t.apply({x, y});
        return SDL_Vertex{SDL_FPoint{p.x, window_.height - p.y}, tint, SDL_FPoint{u, v}};
    };
    const SDL_Vertex quad[4] = {corner(0, 0, u0, bottom), corner(size.width, 0, u1, bottom),
                                corner(size.width, size.height, u1, top), corner(0, size.height, u0, top)};
    static const int kTriangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, gpu, quad, 4, kTriangles, 6);
}

void GpuCanvas::fillRect(const Rect& r, Color3 color, float alpha) {
    const Uint8 a = byteOf(alpha);
    if (a == 0 || clippedAway()) return;
    // Full alpha replaces what is there, so blending is switched off for it.
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, a);
    // The top edge in window pixels comes from maxY: in a window 640 high, a box from y 100 to 150
    // starts at 490.
    const SDL_FRect box{r.minX(), window_.height - r.maxY(), r.size.width, r.size.height};
    SDL_RenderFillRectF(renderer_, &box);
}

void GpuCanvas::pushClip(const Rect& r) {
    PixelBox within = clips_.empty() ? PixelBox{0, 0, static_cast<int>(window_.width), static_cast<int>(window_.height)}
                                     : clips_.back();
    PixelBox b = engine::SoftwareCanvas::pixelsOf(r, window_.height, within);
    // An inverted box, such as x0 50 and x1 30, becomes 50 to 50: zero wide, which clippedAway()
    // recognises. It is pushed all the same, so that each pushClip has its popClip.
    if (b.x1 < b.x0) b.x1 = b.x0;
    if (b.y1 < b.y0) b.y1 = b.y0;
    clips_.push_back(b);
    applyClip();
}

void GpuCanvas::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void GpuCanvas::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelBox& b = clips_.back();
    // An empty clip draws nothing (the canvas skips it); the renderer only needs a rectangle.
    const SDL_Rect rect{b.x0, b.y0, std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace platform
