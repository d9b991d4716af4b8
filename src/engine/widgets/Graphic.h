// A widget that draws in its RectTransform while enabled.
//
// Settings: color, pointerTarget (false; true stops the pointer, which then goes to the nearest PointerListener on
// this node or above). Animatable: alpha.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

class WidgetMesh;

class Graphic : public Component, public Animatable {
public:
    void Declare(Settings& settings) override;
    [[nodiscard]] Setter FindProperty(std::string_view name) override;

    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] bool IsPointerTarget() const { return m_isPointerTarget; }
    void SetPointerTarget(bool isTarget) { m_isPointerTarget = isTarget; }

protected:
    void OnLoaded() override;

    /// Adds what the graphic looks like to `mesh`, in its node's space. The painter applies the colour's alpha.
    virtual void FillMesh(WidgetMesh& mesh) = 0;

private:
    friend class WidgetPainter;

    Color m_color;
    bool m_isPointerTarget = false;
};

} // namespace Tervallo::inline Engine
