/*
 * Reads the support text from the game settings at every showing, and then opens the card.
 */
#include "platform/cards/ContactCard.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Label.h"
#include "platform/GameSettings.h"

namespace Tervallo::Platform {

void ContactCard::Declare(Settings& in_settings) {
    Card::Declare(in_settings);
    in_settings.Required("supportText", m_supportText);
}

void ContactCard::Show() {
    // Load throws on a faulty file, and as it runs before Open, the card then stays closed.
    m_supportText->SetText(GameSettings::Load().supportText);
    Open();
}

} // namespace Tervallo::Platform
