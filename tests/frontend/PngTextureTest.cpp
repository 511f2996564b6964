// The texture cache reads PNGs itself, straight into the canvas's layout: every kind of PNG the art
// pipeline can write must give the pixels the general image loader gives, and the right "opaque" flag.

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "EngineFixture.h"
#include "frontend/engine/PngFile.h"
#include "frontend/engine/Texture.h"
#include "frontend/engine/TextureCache.h"

namespace fs = std::filesystem;
using enginetest::EngineTest;

namespace {

// Writes small images into a temporary folder and checks what the engine's texture cache and its
// PNG reader and writer make of them. The fixture creates the folder before a test and removes it
// with its contents afterwards, while file() only builds a path inside it. The main test saves a
// pattern surface or a palette picture in several ways, loads it through the cache and compares it
// pixel by pixel with what SDL_image reads. The other tests cover writes and reads that must fail,
// a damaged PNG, and a BMP.
class PngTextures : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs running at the same time from deleting each other's
        // files.
        dir_ = fs::temp_directory_path() / ("mv-png-textures-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EngineTest::TearDown();
    }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// A 7 x 5 picture whose pixels all differ (odd width: rows are not a multiple of 8 bytes).
SDL_Surface* pattern(Uint32 format, bool translucent) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, SDL_BITSPERPIXEL(format), format);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            SDL_Rect r{x, y, 1, 1};
            // Alpha runs from 10 at x = 0 to 250 at x = 6, so no translucent pixel is fully
            // invisible or fully opaque and each one has to match exactly.
            Uint8 a = translucent ? static_cast<Uint8>(40 * x + 10) : 255;
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(30 * x), static_cast<Uint8>(50 * y), 200, a));
        }
    // The caller owns the surface and must free it with SDL_FreeSurface.
    return s;
}

// A 7 x 5 palette PNG (PLTE, and tRNS when one colour is see-through), written by libpng itself since
// SDL's writer only writes RGB and RGBA.
bool writePalettePng(const std::string& path, bool transparentColour) {
    png_image image;
    // libpng's simplified API expects the structure zeroed before the version and the other fields
    // are filled in.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 7;
    image.height = 5;
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = 4;
    // Four RGBA entries. With transparentColour, entry 0 becomes invisible and entry 3 half
    // see-through (alpha 128), so both kinds of alpha are tried; without it all four have alpha
    // 255.
    const std::uint8_t colours[16] = {0, 0, 0, static_cast<std::uint8_t>(transparentColour ? 0 : 255),
                                      255, 0, 0, 255, 0, 255, 0, 255, 20, 40, 60,
                                      static_cast<std::uint8_t>(transparentColour ? 128 : 255)};
    std::uint8_t indices[35];
    // Column plus row, modulo 4: pixel 8 is column 1, row 1 and gets entry 2. Neighbours differ,
    // so a shifted row or column would show.
    for (int i = 0; i < 35; ++i) indices[i] = static_cast<std::uint8_t>((i % 7 + i / 7) % 4);
    // The row stride is 7 because each pixel is a one-byte index.
    return png_image_write_to_file(&image, path.c_str(), 0, indices, 7, colours) != 0;
}

TEST_F(PngTextures, EveryKindOfPngGivesTheGeneralLoadersPixels) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> write;
        bool opaque;
    };
    auto saved = [](Uint32 format, bool translucent) {
        // Captured by value, since the returned writer runs long after these parameters are gone.
        return [format, translucent](const std::string& path) {
            SDL_Surface* made = pattern(format, translucent);
            bool ok = IMG_SavePNG(made, path.c_str()) == 0;
            SDL_FreeSurface(made);
            return ok;
        };
    };
    // Screenshots and the demo's pictures are written by the game itself.
    auto ours = [](Uint32 format, bool translucent) {
        return [format, translucent](const std::string& path) {
            SDL_Surface* made = pattern(format, translucent);
            bool ok = engine::png_file::save(made, path);
            SDL_FreeSurface(made);
            return ok;
        };
    };
    // The second case has an alpha channel but expects opaque, so the flag has to follow the
    // pixels' alpha and not just the presence of a channel.
    const std::vector<Case> cases = {
        {"RGBA, translucent", saved(SDL_PIXELFORMAT_ARGB8888, true), false},
        {"RGBA, every pixel opaque", saved(SDL_PIXELFORMAT_ARGB8888, false), true},
        {"RGB, no alpha channel", saved(SDL_PIXELFORMAT_RGB24, false), true},
        {"RGBA, translucent, by the game's own writer", ours(SDL_PIXELFORMAT_ARGB8888, true), false},
        {"RGB surface, by the game's own writer", ours(SDL_PIXELFORMAT_RGB24, false), true},
        {"palette", [](const std::string& p) { return writePalettePng(p, false); }, true},
        {"palette with see-through colours", [](const std::string& p) { return writePalettePng(p, true); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file("case" + std::to_string(n++) + ".png");
        ASSERT_TRUE(c.write(path));

        auto texture = director().textures().get(path);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->isOpaque(), c.opaque);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // Brought to the layout the cached texture must have, so that pixels can be compared as
        // whole 32-bit words.
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* got = texture->surface();
        ASSERT_EQ(got->format->format, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(got->w, expected->w);
        ASSERT_EQ(got->h, expected->h);
        int differ = 0;
        for (int y = 0; y < got->h; ++y) {
            // Rows are stepped by each surface's own pitch, because SDL may pad them differently.
            auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(got->pixels) + y * got->pitch);
            auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(expected->pixels) + y * expected->pitch);
            for (int x = 0; x < got->w; ++x) {
                // The top byte of an ARGB8888 word is its alpha. Entry 0 of the see-through
                // palette takes this path, and two readers may keep different colours for it.
                const bool bothInvisible = (a[x] >> 24) == 0 && (b[x] >> 24) == 0;  // their colour is never drawn
                if (a[x] != b[x] && !bothInvisible) ++differ;
            }
        }
        EXPECT_EQ(differ, 0);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(loaded);
    }
    EXPECT_TRUE(director().takeAssetErrors().empty());
}

TEST_F(PngTextures, AWriteThatCannotBeMadeSaysWhere) {
    SDL_Surface* made = pattern(SDL_PIXELFORMAT_ARGB8888, false);
    std::string error;
    // Nothing creates this folder, so the save has to fail instead of making it.
    const std::string path = file("no-such-folder/shot.png");
    EXPECT_FALSE(engine::png_file::save(made, path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // A null surface is refused even though the folder exists.
    EXPECT_FALSE(engine::png_file::save(nullptr, file("none.png"), &error));
    EXPECT_FALSE(engine::png_file::load(file("missing.png")));
    SDL_FreeSurface(made);
}

TEST_F(PngTextures, ADamagedPngIsReportedOnceAndOtherImagesStillLoad) {
    const std::string broken = file("broken.png");
    // The right eight-byte PNG signature followed by plain text, so only reading past the
    // signature shows the damage. The temporary stream closes at the end of the statement, before
    // the file is read.
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n this is not a picture";
    EXPECT_FALSE(director().textures().get(broken));
    // Asking again must fail again without adding a second error, which the count of 1 below
    // checks.
    EXPECT_FALSE(director().textures().get(broken));
    EXPECT_EQ(director().takeAssetErrors().size(), 1u);

    // A picture under another name is left to the general loader.
    const std::string bmp = file("plain.bmp");
    SDL_Surface* s = pattern(SDL_PIXELFORMAT_RGB24, false);
    ASSERT_EQ(SDL_SaveBMP(s, bmp.c_str()), 0);
    SDL_FreeSurface(s);
    auto texture = director().textures().get(bmp);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 7);
    EXPECT_TRUE(texture->isOpaque());
}

}  // namespace
