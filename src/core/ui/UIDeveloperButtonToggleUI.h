// The developer's switch that makes the whole UI invisible, for clean pictures of the game. Buttons still answer.
//
// Actions: ToggleUI.
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::DeveloperMode {

class UIDeveloperButtonToggleUI final : public Component {
public:
    void Declare(Settings& in_settings) override;

    void ToggleUI();

private:
    bool m_isUIHidden = false;
};

} // namespace Tervallo::DeveloperMode
