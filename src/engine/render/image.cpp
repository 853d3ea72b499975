#include "engine/render/image.h"

#include <SDL_image.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

#include "engine/platform/sdl_handle.h"
#include "engine/render/png_decoder.h"

namespace engine {
namespace {

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

// The sanitizers watch the heap's blocks only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t kLeastSystemBytes = SIZE_MAX;
#else
constexpr std::size_t kLeastSystemBytes = 256 << 10;
#endif

/// A damaged header can claim a size that would take gigabytes and many seconds to decode.
constexpr std::uint64_t kMaxPixels = 1 << 25;

/// The big-endian number at `offset`, as far as the bytes reach.
std::uint64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length)) number = number << 8 | byte;
    return number;
}

struct ClaimedSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    /// Why the file gives no size; null when it gives one.
    const char* error = nullptr;
};

constexpr const char* kCutShort = "it is cut short";

/// The size in a PNG file's header, which the format puts first among its chunks.
ClaimedSize pngSize(std::string_view bytes) {
    constexpr std::size_t kHeaderEnd = 8 + 8 + 13;  // the signature, the chunk's length and name, and its data
    if (bytes.size() < kHeaderEnd) return {.error = kCutShort};
    if (bytes.substr(12, 4) != "IHDR") return {.error = "its header is not its first chunk"};
    return {numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)};
}

/// The size in a JPEG file's first frame header, found by walking its markers.
ClaimedSize jpegSize(std::string_view bytes) {
    std::size_t at = 2;
    for (; numberAt(bytes, at, 1) == 0xff; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint64_t marker = numberAt(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) return {numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2)};
    }
    return {.error = at >= bytes.size() ? kCutShort : "it has no frame header that is read here"};
}

/// The size that a PNG or JPEG file claims to have, or why it claims none.
ClaimedSize claimedSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return pngSize(bytes);
    if (bytes.starts_with("\xff\xd8")) return jpegSize(bytes);
    return {.error = "it is not a PNG or JPEG file"};
}

/// Whether a PNG or JPEG file goes on to its closing mark. A PNG file's chunks are walked, not read, so that a file
/// cut short is refused before any work is given to it.
bool isWhole(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG")) return bytes.rfind("\xff\xd9") != bytes.npos;
    constexpr std::size_t kChunkFrame = 12;  // length, name and checksum
    for (std::uint64_t at = 8; at + kChunkFrame <= bytes.size(); at += kChunkFrame + numberAt(bytes, at, 4)) {
        if (bytes.substr(at + 4, 4) == "IEND") return true;
    }
    return false;
}

/// Decodes a file whose header `Image::measure` has accepted.
std::optional<Image> decodeMeasured(std::string_view bytes, std::string& error) {
    // Our own reader takes a third of libpng's time; see the benchmark's README.
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes, error);
    SurfaceHandle surface;
    {
        // SDL_image keeps no lock for the state of its JPEG library, which it looks at on every call.
        static std::mutex jpegLock;
        const std::scoped_lock lock(jpegLock);
        surface.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1));
    }
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface->w * 4);
    return image;
}

}  // namespace

void* allocatePixels(std::size_t bytes) {
    if (bytes < kLeastSystemBytes) return ::operator new(bytes);
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED) throw std::bad_alloc();
    return pixels;
}

void freePixels(void* pixels, std::size_t bytes) {
    if (bytes < kLeastSystemBytes) return ::operator delete(pixels);
    munmap(pixels, bytes);
}

Image::Image(PixelSize size, Color fill) : size_(size), pixels_(index(0, size.height), fill) {}

std::optional<PixelSize> Image::measure(std::string_view bytes, std::string& error) {
    const auto [width, height, why] = claimedSize(bytes);
    if (why) {
        error = why;
    } else if (width == 0 || height == 0) {
        error = "its width or height is 0";
    } else if (width * height > kMaxPixels) {
        error = "it is too large";
    } else if (!isWhole(bytes)) {
        error = kCutShort;
    } else {
        return PixelSize{static_cast<int>(width), static_cast<int>(height)};
    }
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes, std::string& error) {
    if (!measure(bytes, error)) return std::nullopt;
    try {
        return decodeMeasured(bytes, error);
    } catch (const std::bad_alloc&) {
        // Its size is within the limit, yet more than the memory that is left, as on a phone that is full.
        error = "it is too large for the memory that is left";
        return std::nullopt;
    }
}

void Image::crop(int firstColumn, int firstRow, PixelSize size) {
    if (size == size_) return;
    Color* kept = pixels_.data();
    for (int y = 0; y < size.height; ++y, kept += size.width) {
        std::memmove(kept, &at(firstColumn, firstRow + y), size.width * sizeof(Color));
    }
    size_ = size;
    pixels_.resize(index(0, size.height));
}

std::string Image::encodePng() const {
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width(),
                                                                   height(), 32, width() * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, /*freedst=*/0) != 0) return {};
    return bytes;
}

}  // namespace engine
