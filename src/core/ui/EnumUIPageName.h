// The game's pages, by the names that logs and the driver use. Code addresses a page by its class.
#pragma once

#include "engine/base/EnumNames.h"

namespace Tervallo::Core::UI {

enum class EnumUIPageName {
    MainMenu,
    Settings,
    Race,
    RaceEnd,
    SkinsStore,
    SkinsStoreItemSkinDetail,
    RewardCoins,
    AdsFakeVideo,
    MessageBox,
    Developer
};
TERVALLO_ENUM_NAMES(EnumUIPageName, MainMenu, Settings, Race, RaceEnd, SkinsStore, SkinsStoreItemSkinDetail,
                    RewardCoins, AdsFakeVideo, MessageBox, Developer)

} // namespace Tervallo::Core::UI
