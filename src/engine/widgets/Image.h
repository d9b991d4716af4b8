// A tinted picture, a rounded panel or a plain rectangle.
//
// Settings: sprite, preserveAspect, border (units of the sprite that keep their size at each edge when it stretches);
// without a sprite, cornerRadius and strokeWidth (only the outline); gradient ([top, bottom], multiplied in). The
// colour tints the sprite and not the untinted pictures that it names, which a stretched border leaves out.
#pragma once

#include "engine/widgets/Gradient.h"
#include "engine/widgets/Graphic.h"

namespace Tervallo::inline Engine {

class Sprite;

class Image final : public Graphic {
public:
    void Declare(Settings& settings) override;

    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
    /// A filled panel that, at full opacity, lets nothing behind it show.
    [[nodiscard]] bool IsSolid() const;

private:
    void FillMesh(WidgetMesh& mesh) override;
    void FillPicture(WidgetMesh& mesh, const Gradient& colors) const;
    void FillSlices(WidgetMesh& mesh, const Gradient& colors) const;

    const Sprite* m_sprite = nullptr;
    bool m_preservesAspect = false;
    Vec2 m_border;
    float m_cornerRadius = 0;
    float m_strokeWidth = 0;
    Gradient m_gradient;
};

} // namespace Tervallo::inline Engine
