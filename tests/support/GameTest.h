#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Looks.h"
#include "tests/support/Player.h"
#include "tests/support/Printers.h"

/// A test that plays the game. It fails if the game asked for an asset that could not be loaded.
class GameTest : public testing::Test, public Player {
protected:
    void TearDown() override { EXPECT_THAT(missingAssets(), testing::IsEmpty()); }

    static int saved(const std::string& key) { return engine::settings().getInt(key); }
};
