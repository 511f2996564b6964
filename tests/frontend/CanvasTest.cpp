// The two canvases: the software canvas's fast paths (clear runs skipped, solid runs copied) draw exactly
// what pixel-by-pixel drawing does; the GPU canvas uploads each image once and honours clips.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/engine/SoftwareCanvas.h"
#include "frontend/engine/Texture.h"
#include "frontend/platform/sdl/GpuCanvas.h"

using namespace engine;

namespace {

// Both targets use this size, and kH also turns the canvas's upward y into the surface's downward
// rows.
constexpr int kW = 96, kH = 64;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface newFrame(std::uint32_t fill) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, fill);
    return s;
}

// The row offset is counted in bytes, since a pitch may include padding, and only then is the
// pointer read as 32-bit pixels. The surface must have 32 bits per pixel, and x and y must lie
// inside it, as nothing here checks them.
std::uint32_t& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// An image whose rows mix clear, solid and soft runs of all lengths, including single pixels.
std::shared_ptr<Texture> mixedImage(int w, int h, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            // Unsigned arithmetic wraps, so a given seed yields the same picture on each run and a
            // failing case can be repeated.
            seed = seed * 1103515245u + 12345u;
            // A run is 1 to 5 pixels long, and the row's end cuts it short. Neighbouring runs may
            // draw the same kind and so form a longer one.
            int run = 1 + static_cast<int>((seed >> 16) % 5);
            unsigned kind = (seed >> 8) % 3;
            for (int i = 0; i < run && x < w; ++i, ++x) {
                // Colours change within a run too, so a fast path that copies from the wrong
                // column shows up as a difference.
                seed = seed * 1103515245u + 12345u;
                std::uint32_t rgb = (seed >> 8) & 0xFFFFFFu;
                // Soft alpha is 1 to 254, so it can't turn into the clear value 0 or the solid
                // value 255.
                std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + (seed >> 4) % 254;
                at(s, x, y) = a << 24 | rgb;
            }
        }
    return Texture::adopt(s, "mixed");
}

// Pixel by pixel, as the canvas promises: every target pixel centre mapped back into the image.
std::uint32_t mul255(std::uint32_t x, std::uint32_t k) {
    // Gives x * k / 255, rounded, without a division. For 255 and 255, v is 65153, v >> 8 is 254,
    // and 65407 >> 8 is 255, so full strength leaves a value unchanged.
    std::uint32_t v = x * k + 128;
    return (v + (v >> 8)) >> 8;
}

void referenceDraw(SDL_Surface* frame, const Texture& tex, Rect source, Size size, const Transform& t, float opacity,
                   Color3 c, bool flipX, SoftwareCanvas::PixelBox clip) {
    const int sx = static_cast<int>(source.origin.x), sy = static_cast<int>(source.origin.y);
    const int sw = static_cast<int>(source.size.width), sh = static_cast<int>(source.size.height);
    // Image pixels per point of the content box. In the stretched case 40 pixels cover 77 points,
    // so kx is about 0.52 and columns repeat.
    const float kx = static_cast<float>(sw) / size.width, ky = static_cast<float>(sh) / size.height;
    const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(opacity * 255));
    Transform inv = t.inverse();
    for (int y = clip.y0; y < clip.y1; ++y)
        for (int x = clip.x0; x < clip.x1; ++x) {
            // Surface rows count down while canvas y points up: row 0 has its centre at y 63.5,
            // row 63 at 0.5.
            float wx = static_cast<float>(x) + 0.5f, wy = static_cast<float>(kH) - static_cast<float>(y) - 0.5f;
            float u = inv.a * wx + inv.c * wy + inv.tx, v = inv.b * wx + inv.d * wy + inv.ty;
            // The box includes its left and bottom edges but not its right and top ones, so two
            // boxes side by side don't both draw a shared edge.
            if (u < 0 || u >= size.width || v < 0 || v >= size.height) continue;
            // Rounding in u * kx may reach sw even though u is below the width, hence the limit.
            int col = std::min(sw - 1, static_cast<int>(u * kx));
            // Image rows start at the top, so v is measured from there. At v = 0 the product
            // reaches sh, one past the last row, and the clamp brings it back.
            int row = std::clamp(static_cast<int>((size.height - v) * ky), 0, sh - 1);
            std::uint32_t p = at(tex.surface(), sx + (flipX ? sw - 1 - col : col), sy + row);
            std::uint32_t a = mul255(p >> 24, alpha);
            if (a == 0) continue;
            std::uint32_t& out = at(frame, x, y);
            std::uint32_t src[3] = {mul255((p >> 16) & 0xFF, c.r), mul255((p >> 8) & 0xFF, c.g), mul255(p & 0xFF, c.b)};
            std::uint32_t result = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                std::uint32_t d = (out >> (16 - 8 * k)) & 0xFF;
                // dst * (255 - a) + src * a over 255, rounded, as one sum.
                std::uint32_t sum = src[k] * a + d * (255 - a) + 128;
                // Rounding the two products separately could differ by one from rounding their
                // sum, and the test allows no difference at all.
                std::uint32_t mixed = (sum + (sum >> 8)) >> 8;
                result |= mixed << (16 - 8 * k);
            }
            out = result;
        }
}

// Scales first, then turns, then moves. The minus sign makes positive degrees turn clockwise with
// y pointing up: at 90 the image's x axis points down.
Transform placed(float x, float y, float sx, float sy, float degrees) {
    float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, -sn * sx, sn * sy, cs * sy, x, y};
}

// One drawTexture call. The source is in image pixels and the size is the box it fills, so
// differing values stretch the picture.
struct DrawCase {
    const char* name;
    Transform where;
    Rect source;
    Size size;
    float opacity;
    Color3 color;
    bool flipX;
    Rect clip;  // empty: none
};

const std::vector<DrawCase>& drawCases() {
    static const std::vector<DrawCase> cases = {
        {"plain at scale 1", placed(10, 8, 1, 1, 0), Rect(0, 0, 40, 30), {40, 30}, 1, {}, false, {}},
        {"scale 2 from a sheet frame", placed(3, 2, 2, 2, 0), Rect(8, 4, 20, 14), {20, 14}, 1, {}, false, {}},
        {"scale 3.375, part off the window", placed(-20, 30, 3.375f, 3.375f, 0), Rect(0, 0, 40, 30), {40, 30}, 1, {}, false, {}},
        {"mirrored", placed(11, 5, 2, 1.5f, 0), Rect(5, 0, 33, 28), {33, 28}, 1, {}, true, {}},
        {"negative scale", placed(90, 60, -2, -1.25f, 0), Rect(0, 0, 40, 30), {40, 30}, 1, {}, false, {}},
        {"stretched content box", placed(4, 4, 1, 1, 0), Rect(0, 0, 40, 30), {77, 41}, 1, {}, false, {}},
        {"translucent and tinted", placed(7.25f, 3.5f, 1.5f, 1.5f, 0), Rect(0, 0, 40, 30), {40, 30}, 0.6f, {250, 120, 30}, false, {}},
        {"tinted only", placed(2, 2, 2, 2, 0), Rect(0, 0, 40, 30), {40, 30}, 1, {90, 200, 255}, true, {}},
        {"turned", placed(48, 10, 1.5f, 1.5f, 33), Rect(0, 0, 40, 30), {40, 30}, 1, {}, false, {}},
        {"clipped", placed(0, 0, 2, 2, 0), Rect(0, 0, 40, 30), {40, 30}, 1, {}, false, Rect(13.3f, 9.6f, 40, 25)},
    };
    return cases;
}

TEST(SoftwareCanvas, DrawsWhatPixelByPixelDrawingDraws) {
    auto tex = mixedImage(40, 30, 17);
    for (const DrawCase& c : drawCases()) {
        // Both frames start from the same colour, which isn't black, so that errors in blending
        // with what lies below are visible.
        Surface fast = newFrame(0xFF203040u), slow = newFrame(0xFF203040u);
        SoftwareCanvas canvas(fast.get());
        SoftwareCanvas::PixelBox clip{0, 0, kW, kH};
        if (!c.clip.empty()) {
            canvas.pushClip(c.clip);
            // The reference takes its box from the canvas's own rounding of 13.3 and 9.6. The
            // comparison is therefore about the pixels drawn, not about how a clip is rounded.
            clip = SoftwareCanvas::pixelsOf(c.clip, kH, clip);
        }
        canvas.drawTexture(*tex, c.source, c.size, c.where, c.opacity, c.color, c.flipX);
        referenceDraw(slow.get(), *tex, c.source, c.size, c.where, c.opacity, c.color, c.flipX, clip);
        // Counting gives one message per case instead of up to 96 * 64 = 6144.
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differ += at(fast.get(), x, y) != at(slow.get(), x, y);
        EXPECT_EQ(differ, 0) << c.name;
    }
}

TEST(Texture, RunsCoverEachRowAndKnowTheirKind) {
    auto tex = mixedImage(23, 9, 5);
    for (int y = 0; y < tex->height(); ++y) {
        int x = 0;
        // A row's runs have no count: the walk stops when an end reaches the width. An end that
        // doesn't advance would lead past the row's runs, so the assertion below leaves the test
        // at once.
        for (const Texture::Run* r = tex->rowRuns(y); x < tex->width(); x = r->end, ++r) {
            ASSERT_GT(r->end, x) << "row " << y;
            for (int i = x; i < r->end; ++i) {
                std::uint32_t a = at(tex->surface(), i, y) >> 24;
                Texture::RunKind want = a == 0 ? Texture::RunKind::Clear : a == 255 ? Texture::RunKind::Solid : Texture::RunKind::Soft;
                EXPECT_EQ(r->kind, want) << "row " << y << " column " << i;
            }
        }
        // The last run must stop exactly at the width, not beyond it.
        EXPECT_EQ(x, tex->width());
    }
}

// The GPU canvas over SDL's software renderer: no display needed, the same calls a window makes. (That
// renderer places triangles half a pixel apart from GL, so the pictures are compared with the software
// canvas's in a window instead: the gpu.* screen entries.)
class GpuCanvasOnSurface : public ::testing::Test {
protected:
    // The renderer draws into target_, so a test can read the result straight from that surface
    // after flush().
    void SetUp() override {
        target_ = newFrame(0xFF000000u);
        renderer_ = SDL_CreateSoftwareRenderer(target_.get());
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        canvas_ = std::make_unique<platform::GpuCanvas>(renderer_, Size{kW, kH});
    }
    // The canvas goes before the renderer it was built on, and target_ outlives both as a member.
    // The null check covers a failed SetUp and the test that destroys the renderer itself.
    void TearDown() override {
        canvas_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
    }
    // SDL may queue draw calls; presenting carries them out, so target_ must not be read before
    // this.
    void flush() { SDL_RenderPresent(renderer_); }

    Surface target_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::GpuCanvas> canvas_;
};

TEST_F(GpuCanvasOnSurface, UploadsEachImageOnceAndDropsCopiesWithTheImage) {
    auto kept = mixedImage(16, 16, 3);
    for (int frame = 0; frame < 3; ++frame) {
        canvas_->clear({});
        canvas_->drawTexture(*kept, Rect(0, 0, 16, 16), {16, 16}, placed(0, 0, 1, 1, 0), 1, {}, false);
        // Another part of the same image, mirrored and turned, must reuse the first upload.
        canvas_->drawTexture(*kept, Rect(0, 0, 8, 8), {8, 8}, placed(30, 0, 2, 2, 10), 1, {}, true);
        // A later image may get the address of a freed one. A copy kept past its image could then
        // be taken for the new one, and the count would fall short.
        auto passing = mixedImage(8, 8, 4 + static_cast<unsigned>(frame));  // made, drawn and freed in the frame
        canvas_->drawTexture(*passing, Rect(0, 0, 8, 8), {8, 8}, placed(50, 0, 1, 1, 0), 1, {}, false);
        flush();
    }
    // The kept image is drawn six times but uploaded once; the three passing images add one upload
    // each.
    EXPECT_EQ(canvas_->uploads(), 1 + 3);
}

TEST_F(GpuCanvasOnSurface, AnImageMayOutliveTheCanvasAndItsRenderer) {
    auto image = mixedImage(8, 8, 9);
    canvas_->drawTexture(*image, Rect(0, 0, 8, 8), {8, 8}, placed(0, 0, 1, 1, 0), 1, {}, false);
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);  // frees the copy it held
    // Keeps TearDown from destroying the renderer a second time.
    renderer_ = nullptr;
    image.reset();  // must not free it again
    SUCCEED();
}

TEST_F(GpuCanvasOnSurface, AnEmptyClipDrawsNothing) {
    auto image = mixedImage(8, 8, 11);
    canvas_->clear({1, 2, 3});
    canvas_->pushClip(Rect(10, 10, 20, 20));
    // The first clip ends at 30 and this one starts at 40. The empty overlap must not be mistaken
    // for having no clip, which would let both draws below cover the window.
    canvas_->pushClip(Rect(40, 40, 5, 5));  // outside the first: nothing is left
    canvas_->drawTexture(*image, Rect(0, 0, 8, 8), {80, 60}, placed(0, 0, 1, 1, 0), 1, {}, false);
    canvas_->fillRect(Rect(0, 0, kW, kH), {255, 255, 255}, 1);
    canvas_->popClip();
    canvas_->popClip();
    flush();
    // The clear colour {1, 2, 3} must remain at each pixel; the mask leaves alpha out of the
    // comparison.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(at(target_.get(), x, y) & 0xFFFFFFu, 0x010203u) << x << "," << y;
}

}  // namespace
