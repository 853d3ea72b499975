// Decoding the game's own pictures on this one thread: every PNG file of the built assets, in memory, so that reading
// from the disk counts for nothing.
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "benchmark/cases.h"
#include "benchmark/measures.h"
#include "engine/platform/sdl_handle.h"

namespace bench {
namespace {

using engine::Image;

std::size_t checksumOf(const Image& image) {
    const auto pixels = image.pixels();
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

/// libpng on zlib, through SDL_image, as the game read its pictures before it had a reader of its own.
std::optional<Image> decodeWithLibpng(std::string_view bytes) {
    engine::SurfaceHandle surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Image image({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface->w * 4);
    return image;
}

std::optional<Image> decodeWithTheEngine(std::string_view bytes) {
    std::string error;
    return Image::decode(bytes, error);
}

struct Picture {
    std::string bytes;
    /// Of the pixels as libpng decodes them, to check the engine's.
    std::size_t checksum = 0;
};

const std::vector<Picture>& builtPictures() {
    static const std::vector<Picture> pictures = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
            if (entry.path().extension() == ".png") files.push_back(entry.path());
        }
        std::ranges::sort(files);
        std::vector<Picture> read;
        for (const auto& file : files) {
            std::ifstream stream(file, std::ios::binary);
            Picture& picture = read.emplace_back(Picture{{std::istreambuf_iterator<char>(stream), {}}});
            if (const auto image = decodeWithLibpng(picture.bytes)) picture.checksum = checksumOf(*image);
        }
        return read;
    }();
    return pictures;
}

/// Times the decoding of each picture and nothing else, and fails if any comes out otherwise than with libpng.
void decodePictures(benchmark::State& state, std::optional<Image> (*decode)(std::string_view)) {
    const auto& pictures = builtPictures();
    double pixels = 0;
    double allMilliseconds = 0;
    for ([[maybe_unused]] auto pass : state) {
        double milliseconds = 0;
        for (const Picture& picture : pictures) {
            std::optional<Image> image;
            milliseconds += millisecondsOf([&] { image = decode(picture.bytes); });
            if (!image || checksumOf(*image) != picture.checksum) {
                state.SkipWithError("a picture decodes otherwise than with libpng");
                return;
            }
            pixels += image->width() * static_cast<double>(image->height());
        }
        state.SetIterationTime(milliseconds / 1000);
        allMilliseconds += milliseconds;
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["megapixels"] = pixels / 1e6 / static_cast<double>(state.iterations());
    state.counters["ms_per_megapixel"] = allMilliseconds / (pixels / 1e6);
}
BENCHMARK_CAPTURE(decodePictures, libpng, decodeWithLibpng)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(decodePictures, engine, decodeWithTheEngine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace bench
