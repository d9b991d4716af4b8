// How a surface is shaded. Materials are shared: recolouring one recolours everything drawn with it.
//
// Settings: color (multiplies the vertex colours; below full opacity the surface is see-through), unlit, gloss (0 to
// 1), ripples (0 to 1: the glints that drift over water), haze (0 to 1: how fully it fades with distance), gradientTop
// and gradientBottom with gradientRange ([bottom, top] heights in the world, for vertices that have no tone).
#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

#include <string_view>

namespace Tervallo::inline Engine {

struct Shading {
    Color color;
    Color gradientTop{};
    Color gradientBottom{};
    Vec2 gradientRange{0, 1};
    float gloss = 0;
    float ripples = 0;
    float haze = 1;
    bool isUnlit = false;
};

class Material final : public Asset {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] Color MainColor() const { return m_shading.color; }
    void SetMainColor(Color color) { m_shading.color = color; }

    /// "_Color" (the main colour), "_GradientTopColor" or "_GradientBottomColor". Another name throws.
    void SetColor(std::string_view property, Color color);

    [[nodiscard]] const Shading& GetShading() const { return m_shading; }

private:
    Shading m_shading;
};

} // namespace Tervallo::inline Engine
