// Fades, or takes out of reach, all widgets on its node and below.
//
// Settings: alpha, blocksPointer (true; false lets the pointer through them). Animatable: alpha.
#pragma once

#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

class CanvasGroup final : public Component, public Animatable {
public:
    void Declare(Settings& settings) override;
    [[nodiscard]] Setter FindProperty(std::string_view name) override;

    float alpha = 1;
    bool blocksPointer = true;
};

} // namespace Tervallo::inline Engine
