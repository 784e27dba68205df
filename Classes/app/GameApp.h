#pragma once

#include "engine/Application.h"

/// The game, as a host sees it.
class GameApp final : public engine::Application {
public:
    engine::ContextAttributes contextAttributes() const override;
    /// Opens a window of its own when the host has given the engine no view.
    bool launch() override;
    void pause() override;
    void resume() override;
};
