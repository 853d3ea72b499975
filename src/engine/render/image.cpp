#include "engine/render/image.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/platform/sdl_handle.h"

namespace engine {
namespace {

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Image::Image(PixelSize size, Color fill) : size_(size), pixels_(index(0, size.height), fill) {}

std::optional<Image> Image::decode(std::string_view bytes, std::string& error) {
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) {
        error = "it is not a PNG or JPEG file";
        return std::nullopt;
    }
    SurfaceHandle surface(IMG_Load_RW(stream.get(), /*freesrc=*/0));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image({surface->w, surface->h});
    const auto* source = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, source += surface->pitch) {
        std::memcpy(image.row(y).data(), source, image.row(y).size_bytes());
    }
    return image;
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
