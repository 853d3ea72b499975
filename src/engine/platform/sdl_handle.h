#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an object of a C library and frees it with that library's function.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

}  // namespace engine
