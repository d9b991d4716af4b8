// Says what the game stores and where, and carries the switch for the data-deletion request.
// Action: ToggleDeletion.
#pragma once

#include "engine/base/Callback.h"
#include "platform/cards/Card.h"

namespace Tervallo::Platform {

class PrivacyCard final : public Card {
public:
    void Declare(Settings& in_settings) override;

    void Show(std::string_view in_saveFolder, bool in_isDeletionRequested, Callback<bool> in_onSwitched);

private:
    void ToggleDeletion();
    void SetSwitch(bool in_isOn);

    Handle<Label> m_folderText;
    Handle<Node> m_switchOn;
    Handle<Node> m_switchOff;
    Callback<bool> m_onSwitched;
};

} // namespace Tervallo::Platform
