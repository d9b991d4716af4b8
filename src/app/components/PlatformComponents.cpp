/*
 * Registers the platform layer's cards as components, while Application sets up the platform
 * itself through InstallLocalPlatform.
 */
#include "app/Components.h"
#include "platform/cards/AdvertTestCard.h"
#include "platform/cards/ContactCard.h"
#include "platform/cards/LeaderboardCard.h"
#include "platform/cards/PrivacyCard.h"
#include "platform/cards/VideoCard.h"

namespace Tervallo::App {

void AddPlatformComponents(ComponentTypes& types) {
    types.Add<Platform::AdvertTestCard, Platform::ContactCard, Platform::LeaderboardCard, Platform::PrivacyCard,
              Platform::VideoCard>();
}

} // namespace Tervallo::App
