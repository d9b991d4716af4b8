// Shows the support text of the game's settings.
#pragma once

#include "platform/cards/Card.h"

namespace Tervallo::Platform {

class ContactCard final : public Card {
public:
    void Declare(Settings& in_settings) override;

    void Show();

private:
    Handle<Label> m_supportText;
};

} // namespace Tervallo::Platform
