// Decoding the game's own pictures with each candidate decoder, on this one thread: every PNG file of the built
// assets, in memory, so that reading from the disk counts for none of them.
#include <SDL_image.h>
#include <lz4.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "benchmark/cases.h"
#include "benchmark/measures.h"
#include "engine/platform/sdl_handle.h"
#include "engine/render/png_decoder.h"

namespace bench {
namespace {

using engine::Image;

std::size_t checksumOf(const Image& image) {
    const auto pixels = image.pixels();
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

void premultiply(Image& image) {
    for (engine::Color& pixel : image.pixels()) pixel = pixel.premultiplied();
}

/// The library that SDL_image uses, libpng on zlib, as the game read its pictures before.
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

/// libspng, which inflates with zlib too but has filters of its own.
std::optional<Image> decodeWithLibspng(std::string_view bytes) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header{};
    if (!context || spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(context.get(), &header) != 0) {
        return std::nullopt;
    }
    Image image({static_cast<int>(header.width), static_cast<int>(header.height)});
    const auto pixels = image.pixels();
    if (spng_decode_image(context.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
        return std::nullopt;
    }
    return image;
}

/// The engine's own reader, on libdeflate.
std::optional<Image> decodeWithLibdeflate(std::string_view bytes) {
    std::string error;
    return engine::decodePng(bytes, error);
}

/// A decoded form that the asset build could write beside each picture: its size, then premultiplied pixels in LZ4.
std::string lz4FormOf(std::string_view png) {
    auto image = decodeWithLibpng(png);
    if (!image) return {};
    premultiply(*image);
    const auto pixels = image->pixels();
    const auto rawSize = static_cast<int>(pixels.size_bytes());
    const engine::PixelSize size = image->size();
    std::string form(sizeof size + LZ4_compressBound(rawSize), '\0');
    std::memcpy(form.data(), &size, sizeof size);
    const int packed = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()), form.data() + sizeof size,
                                            rawSize, LZ4_compressBound(rawSize));
    form.resize(sizeof size + packed);
    return form;
}

std::optional<Image> decodeLz4Form(std::string_view form) {
    engine::PixelSize size;
    std::memcpy(&size, form.data(), sizeof size);
    Image image(size);
    const auto pixels = image.pixels();
    const int unpacked =
        LZ4_decompress_safe(form.data() + sizeof size, reinterpret_cast<char*>(pixels.data()),
                            static_cast<int>(form.size() - sizeof size), static_cast<int>(pixels.size_bytes()));
    if (unpacked != static_cast<int>(pixels.size_bytes())) return std::nullopt;
    return image;
}

struct Picture {
    explicit Picture(std::string file) : bytes(std::move(file)) {
        auto image = decodeWithLibpng(bytes);
        if (!image) return;
        straight = checksumOf(*image);
        premultiply(*image);
        premultiplied = checksumOf(*image);
    }

    std::string bytes;
    /// Of the pixels as libpng decodes them, to check the others.
    std::size_t straight = 0;
    std::size_t premultiplied = 0;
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
            read.emplace_back(std::string(std::istreambuf_iterator<char>(stream), {}));
        }
        return read;
    }();
    return pictures;
}

/// Times the decoding of each picture, from the form that `prepare` makes of its file, and nothing else. The pixels
/// must be those of libpng, with alpha as `alpha` says.
void decodeAll(benchmark::State& state, const std::function<std::string(std::string_view)>& prepare,
               const std::function<std::optional<Image>(std::string_view)>& decode, std::size_t Picture::*alpha) {
    const auto& pictures = builtPictures();
    double pixels = 0;
    double packedBytes = 0;
    double fileBytes = 0;
    double allMilliseconds = 0;
    for ([[maybe_unused]] auto pass : state) {
        double milliseconds = 0;
        for (const Picture& picture : pictures) {
            const std::string form = prepare(picture.bytes);
            std::optional<Image> image;
            milliseconds += millisecondsOf([&] { image = decode(form); });
            if (!image || checksumOf(*image) != picture.*alpha) {
                state.SkipWithError("a picture decodes otherwise than with libpng");
                return;
            }
            pixels += image->width() * static_cast<double>(image->height());
            packedBytes += static_cast<double>(form.size());
            fileBytes += static_cast<double>(picture.bytes.size());
        }
        state.SetIterationTime(milliseconds / 1000);
        allMilliseconds += milliseconds;
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["megapixels"] = pixels / 1e6 / static_cast<double>(state.iterations());
    state.counters["ms_per_megapixel"] = allMilliseconds / (pixels / 1e6);
    state.counters["bytes_per_file_byte"] = packedBytes / fileBytes;
}

const auto asTheFileIs = [](std::string_view bytes) { return std::string(bytes); };

void decodePictures(benchmark::State& state, std::optional<Image> (*decode)(std::string_view)) {
    decodeAll(state, asTheFileIs, decode, &Picture::straight);
}

void decodePicturesInLz4Form(benchmark::State& state) {
    decodeAll(state, lz4FormOf, decodeLz4Form, &Picture::premultiplied);
}

void oncePerPass(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK_CAPTURE(decodePictures, libpng, decodeWithLibpng)->Apply(oncePerPass);
BENCHMARK_CAPTURE(decodePictures, libspng, decodeWithLibspng)->Apply(oncePerPass);
BENCHMARK_CAPTURE(decodePictures, libdeflate, decodeWithLibdeflate)->Apply(oncePerPass);
BENCHMARK(decodePicturesInLz4Form)->Apply(oncePerPass);

}  // namespace
}  // namespace bench
