#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Driver.h"
#include "tests/support/Looks.h"
#include "tests/support/Printers.h"

/// A test of the engine or the kit without the game: an empty scene is running. Assets are looked for in the
/// writable folder, where a test may put its own, and then in the pack. The test fails if an asset could not
/// be loaded, unless it lists that one in `expectedMissing`.
class EngineTest : public testing::Test, public Driver, public engine::Host {
protected:
    EngineTest() {
        running.setView(window);
        running.files.setSearchPath({data.path(), packFolder() / "Kiv"});
        listenToEngine();
        running.scenes.replace(scene);
        step();
    }
    void TearDown() override { EXPECT_EQ(running.files.failures(), expectedMissing); }
    void call(const engine::HostCall& call) override { hostCalls.push_back(call); }

    std::shared_ptr<engine::Window> window = headlessWindow();
    engine::Engine running{{packFolder(), data.path(), 1}, *this};
    Ref<Scene> scene = std::make_shared<Scene>();
    std::vector<engine::HostCall> hostCalls;
    std::set<std::string> expectedMissing;
};
