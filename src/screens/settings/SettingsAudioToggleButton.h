// The switch for all of the game's sound. It always opens showing the saved state.
//
// Settings: toggleOn, toggleOff (the nodes that show either state).
#pragma once

#include "core/ui/UIButtonBase.h"

namespace Tervallo::Game::UI {

class SettingsAudioToggleButton final : public Core::UI::UIButtonBase {
public:
    void Declare(Settings& in_settings) override;

    void Init() override {}
    void OnClick() override;

    /// Saves the state without showing it.
    static void SetState(bool in_state);

private:
    void OnEnable() override;

    void Redraw();

    Handle<Node> m_toggleOn;
    Handle<Node> m_toggleOff;
    bool m_isActive = true;
};

} // namespace Tervallo::Game::UI
