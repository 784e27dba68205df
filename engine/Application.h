#pragma once

#include "engine/platform/View.h"

namespace engine {

/// What a host asks of the game that it runs. All calls come on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual ContextAttributes contextAttributes() const = 0;
    /// Called once, with the engine in place. Starts the first scene; false if the game cannot run.
    virtual bool launch() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

}  // namespace engine
