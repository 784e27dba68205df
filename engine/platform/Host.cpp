/*
 * Opens addresses through SDL, where a nonzero result means failure, and logs SDL's reason.
 */
#include "engine/platform/Host.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

void Host::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log("Cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace engine
