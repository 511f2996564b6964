/*
 * Rasterises images and filled rectangles on the CPU into a 32-bit ARGB surface. Callers use
 * window coordinates with y up while surface rows go down; coveredPixels converts between them and
 * cuts the result to the current clip. drawTexture takes that box of target pixels and maps them
 * back into the image through the inverse transform, going by the texture's alpha runs when the
 * image is not turned. The clip stack is shared by both drawing calls and emptied by clear.
 */
#include "frontend/engine/SoftwareCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/engine/Texture.h"

namespace engine {

namespace {

// dst * (255 - a) + src * a, per channel, divided by 255 exactly (rounded); the result is opaque.
inline std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    // Red and blue are worked on together in one word. Each sum is at most 255 * 255 + 128 =
    // 65153, so it stays in its 16 bits and cannot spill into the other channel; this needs a <=
    // 255.
    std::uint32_t ia = 255 - a;
    std::uint32_t rb = (src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t g = (src & 0x00FF00u) * a + (dst & 0x00FF00u) * ia + 0x008000u;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// x * k / 255 rounded, without a division, for values up to 255: 200 and 128 give 25728, then
// (25728 + 100) >> 8 = 100.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t k) {
    std::uint32_t v = x * k + 128;
    return (v + (v >> 8)) >> 8;
}

// Source pixel with the node's colour and opacity multiplied in; alpha in the top byte.
inline std::uint32_t modulate(std::uint32_t p, std::uint32_t alpha, Color3 c) {
    std::uint32_t a = mul255(p >> 24, alpha);
    std::uint32_t r = mul255((p >> 16) & 0xFF, c.r), g = mul255((p >> 8) & 0xFF, c.g), b = mul255(p & 0xFF, c.b);
    return a << 24 | r << 16 | g << 8 | b;
}

// The pitch is in bytes and may be more than four per pixel of width, so the offset is added
// before the cast.
inline std::uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

inline const std::uint32_t* rowOf(const SDL_Surface* s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

}  // namespace

// The canvas keeps the pointer but never frees the surface, which must outlive it.
SoftwareCanvas::SoftwareCanvas(SDL_Surface* target)
    : target_(target), window_(static_cast<float>(target->w), static_cast<float>(target->h)) {}

// The top box alone is enough, because pushClip has already cut it to the ones below.
SoftwareCanvas::PixelBox SoftwareCanvas::clipBox() const {
    return clips_.empty() ? PixelBox{0, 0, target_->w, target_->h} : clips_.back();
}

void SoftwareCanvas::clear(Color3 c) {
    // Clips left from an unfinished frame would otherwise still cut the next one.
    clips_.clear();
    SDL_FillRect(target_, nullptr, 0xFF000000u | static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
}

namespace {
// The target pixels whose centres lie in a window rectangle (y up), cut to a box.
template <class Box>
Box coveredPixels(float minX, float minY, float maxX, float maxY, float height, const Box& within) {
    // The lower edge is included and the upper one excluded, so rectangles that touch never share
    // a pixel. With x from 0.5 to 2.5 the columns are 0 and 1; with height 10 and y from 0 to 4
    // the rows are 6 to 9. An empty result may have its ends crossed.
    Box b{static_cast<int>(std::ceil(minX - 0.5f)), static_cast<int>(std::floor(height - maxY - 0.5f)) + 1,
          static_cast<int>(std::ceil(maxX - 0.5f)), static_cast<int>(std::floor(height - minY - 0.5f)) + 1};
    b.x0 = std::max(b.x0, within.x0);
    b.y0 = std::max(b.y0, within.y0);
    b.x1 = std::min(b.x1, within.x1);
    b.y1 = std::min(b.y1, within.y1);
    return b;
}
}  // namespace

SoftwareCanvas::PixelBox SoftwareCanvas::pixelsOf(const Rect& r, float height, const PixelBox& within) {
    return coveredPixels(r.minX(), r.minY(), r.maxX(), r.maxY(), height, within);
}

void SoftwareCanvas::drawTexture(const Texture& texture, const Rect& source, Size size, const Transform& t, float opacity,
                         Color3 color, bool flipX) {
    if (opacity <= 0 || size.width <= 0 || size.height <= 0 || source.empty()) return;
    const SDL_Surface* img = texture.surface();
    // The source rectangle is cut to the image first, so no later lookup can read outside its
    // pixels.
    int sx = std::clamp(static_cast<int>(source.origin.x), 0, img->w);
    int sy = std::clamp(static_cast<int>(source.origin.y), 0, img->h);
    int sw = std::min(static_cast<int>(source.size.width), img->w - sx);
    int sh = std::min(static_cast<int>(source.size.height), img->h - sy);
    if (sw <= 0 || sh <= 0) return;

    // After a turn any corner can be the outermost, so all four are needed for the bounding box.
    Vec2 c0 = t.apply({0, 0}), c1 = t.apply({size.width, 0}), c2 = t.apply({0, size.height}),
         c3 = t.apply({size.width, size.height});
    float minX = std::min({c0.x, c1.x, c2.x, c3.x}), maxX = std::max({c0.x, c1.x, c2.x, c3.x});
    float minY = std::min({c0.y, c1.y, c2.y, c3.y}), maxY = std::max({c0.y, c1.y, c2.y, c3.y});
    PixelBox box = coveredPixels(minX, minY, maxX, maxY, window_.height, clipBox());
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;

    Transform inv = t.inverse();
    std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    bool plain = alpha == 255 && color == Color3{};
    bool copy = plain && texture.isOpaque();  // for turned images
    float kx = static_cast<float>(sw) / size.width, ky = static_cast<float>(sh) / size.height;
    auto srcColumn = [&](float u) {
        // The min catches rounding at the right edge; callers have already refused a negative u.
        // With 32 source columns drawn 64 wide, u = 10.5 gives column 5, or 26 when mirrored.
        int col = std::min(sw - 1, static_cast<int>(u * kx));
        return sx + (flipX ? sw - 1 - col : col);
    };
    // v goes up and image rows go down. At v = 0 the product is sh itself, one past the last row,
    // hence the clamp.
    auto srcRow = [&](float v) { return sy + std::clamp(static_cast<int>((size.height - v) * ky), 0, sh - 1); };
    auto put = [&](std::uint32_t* out, std::uint32_t p) {
        if (copy) {
            *out = p;
            return;
        }
        if (!plain) p = modulate(p, alpha, color);
        std::uint32_t a = p >> 24;
        if (a == 255)
            *out = p;
        else if (a != 0)
            *out = blendOver(*out, p, a);
    };

    if (inv.b == 0 && inv.c == 0) {
        // No turn: each target column maps to one source column, each row to one source row. The covered
        // columns are one run, and the source columns follow them in one direction (left to right, or
        // right to left when mirrored), so a run of the image's row is one run of target columns.
        columns_.clear();
        // The first target column that hits the image; columns_[i] belongs to target column first
        // + i.
        int first = -1;
        for (int x = box.x0; x < box.x1; ++x) {
            float u = inv.a * (static_cast<float>(x) + 0.5f) + inv.tx;
            if (u < 0 || u >= size.width) {
                if (first >= 0) break;
                continue;
            }
            if (first < 0) first = x;
            columns_.push_back(srcColumn(u));
        }
        if (first < 0) return;
        const int n = static_cast<int>(columns_.size());
        const int* cols = columns_.data();
        const bool rising = cols[n - 1] >= cols[0];
        // edges[j]: how many target columns show a source column below sx + j.
        edges_.assign(static_cast<std::size_t>(sw) + 1, 0);
        // Count per source column, then running sums. Source columns 0 0 1 2 2 with sw = 3 give
        // counts 0 2 1 2 and edges 0 2 3 5.
        for (int i = 0; i < n; ++i) ++edges_[static_cast<std::size_t>(cols[i] - sx + 1)];
        for (int j = 1; j <= sw; ++j) edges_[j] += edges_[j - 1];
        const int* edges = edges_.data();
        const int lo = std::min(cols[0], cols[n - 1]), hi = std::max(cols[0], cols[n - 1]) + 1;
        for (int y = box.y0; y < box.y1; ++y) {
            float v = inv.d * (window_.height - static_cast<float>(y) - 0.5f) + inv.ty;
            if (v < 0 || v >= size.height) continue;
            const int row = srcRow(v);
            const std::uint32_t* in = rowOf(img, row);
            std::uint32_t* out = rowOf(target_, y) + first;
            int runStart = 0;
            // Runs start at image column 0 and cover the full width, so runStart reaches hi before
            // r can leave the row.
            for (const Texture::Run* r = texture.rowRuns(row); runStart < hi; runStart = r->end, ++r) {
                if (r->end <= lo || r->kind == Texture::RunKind::Clear) continue;
                const int a = std::max(runStart, lo) - sx, b = std::min(r->end, hi) - sx;
                // Turns a span of source columns into target indices. With edges 0 2 3 5, columns
                // 1 to 2 are targets 2 to 4 when rising; when mirrored (2 2 1 0 0) they are 5 - 5
                // = 0 to 5 - 2 = 3, the end excluded.
                const int i0 = rising ? edges[a] : n - edges[b], i1 = rising ? edges[b] : n - edges[a];
                // Tint or opacity can make a solid pixel translucent, so the run's kind no longer
                // decides between copy and blend.
                if (!plain) {
                    for (int i = i0; i < i1; ++i) put(out + i, in[cols[i]]);
                } else if (r->kind == Texture::RunKind::Solid) {
                    for (int i = i0; i < i1; ++i) out[i] = in[cols[i]];
                } else {
                    // Soft: every alpha lies between clear and solid.
                    for (int i = i0; i < i1; ++i) {
                        std::uint32_t p = in[cols[i]];
                        out[i] = blendOver(out[i], p, p >> 24);
                    }
                }
            }
        }
        return;
    }
    // Turned or sheared: map every target pixel back into the image.
    for (int y = box.y0; y < box.y1; ++y) {
        // Window y of the row's pixel centres, the inverse of the row formula in coveredPixels.
        float wy = window_.height - static_cast<float>(y) - 0.5f;
        std::uint32_t* out = rowOf(target_, y);
        for (int x = box.x0; x < box.x1; ++x) {
            float wx = static_cast<float>(x) + 0.5f;
            float u = inv.a * wx + inv.c * wy + inv.tx;
            float v = inv.b * wx + inv.d * wy + inv.ty;
            if (u < 0 || u >= size.width || v < 0 || v >= size.height) continue;
            put(out + x, rowOf(img, srcRow(v))[srcColumn(u)]);
        }
    }
}

void SoftwareCanvas::fillRect(const Rect& r, Color3 color, float alphaF) {
    PixelBox box = pixelsOf(r, window_.height, clipBox());
    std::uint32_t a = static_cast<std::uint32_t>(std::lround(std::clamp(alphaF, 0.0f, 1.0f) * 255));
    if (a == 0) return;
    std::uint32_t p = 0xFF000000u | static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint32_t* out = rowOf(target_, y);
        for (int x = box.x0; x < box.x1; ++x) out[x] = a == 255 ? p : blendOver(out[x], p, a);
    }
}

void SoftwareCanvas::pushClip(const Rect& r) {
    PixelBox b = pixelsOf(r, window_.height, clipBox());
    // An empty clip is stored with zero size, not crossed ends, and everything drawn or pushed
    // inside it stays empty.
    if (b.x1 < b.x0) b.x1 = b.x0;
    if (b.y1 < b.y0) b.y1 = b.y0;
    clips_.push_back(b);
}

void SoftwareCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
