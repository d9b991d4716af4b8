// The collision tags of the game's own objects.
#pragma once

#include <string_view>

namespace Tervallo::Game {

struct GlobalValues {
    static constexpr std::string_view CONST_TAG_CAR = "CAR";
    static constexpr std::string_view CONST_TAG_PARCEL = "PARCEL";
    static constexpr std::string_view CONST_TAG_COIN = "COIN";
    static constexpr std::string_view CONST_TAG_WATER_DEAD_ZONE = "WATERDEADZONE";
};

} // namespace Tervallo::Game
