/*
 * Gives each SDL surface one owner, which frees it on every path out.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace engine
