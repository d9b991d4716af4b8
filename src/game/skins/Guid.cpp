/*
 * Draws 122 random bits from std::random_device and prints them as a version 4 UUID, whose version
 * and variant bits are fixed.
 */
#include "game/skins/Guid.h"

#include <fmt/core.h>

#include <random>

namespace Tervallo::Game {

std::string NewGuid() {
    std::random_device source;
    const auto bits = [&](int in_count) { return source() >> (32 - in_count); };
    constexpr unsigned VARIANT = 0x8000;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), VARIANT | bits(14),
                       bits(16), bits(32));
}

} // namespace Tervallo::Game
