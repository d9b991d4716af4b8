/*
 * Offers Close to the scene; derived cards keep it by calling this Declare from theirs.
 */
#include "platform/cards/Card.h"

#include "engine/content/Settings.h"

namespace Tervallo::Platform {

void Card::Declare(Settings& in_settings) {
    in_settings.Offer("Close", {this, &Card::Close});
}

} // namespace Tervallo::Platform
