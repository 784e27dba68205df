#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

/// Uniform 32-bit draws. One seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::optional<std::uint32_t> seed) : generator_(seed ? *seed : std::random_device()()) {}

    void seed(std::uint32_t seed) { generator_.seed(seed); }
    std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }

private:
    std::mt19937 generator_;
};

}  // namespace engine
