// Marks a node whose children are a group of the settings page's controls.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

namespace Tervallo::Game::UI {

class SettingsElementsGroup final : public Component {
public:
    /// Whether any of its controls is switched on.
    [[nodiscard]] bool IsGroupActive() const { return std::ranges::any_of(GetNode().Children(), &Node::IsActiveSelf); }
};

} // namespace Tervallo::Game::UI
