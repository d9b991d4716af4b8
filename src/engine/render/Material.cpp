/*
 * Reads a material's shading from settings and lets code recolour it by property name. Both work
 * on the one Shading that GetShading hands out by reference, so a change shows at the next look at
 * it.
 */
#include "engine/render/Material.h"

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {
namespace {

// Returns a pointer to a member, not a colour, so SetColor can apply it to its own Shading. An
// unknown name throws before anything is changed.
Color Shading::*ColorProperty(std::string_view name) {
    if (name == "_Color") {
        return &Shading::color;
    }
    if (name == "_GradientTopColor") {
        return &Shading::gradientTop;
    }
    if (name == "_GradientBottomColor") {
        return &Shading::gradientBottom;
    }
    throw std::invalid_argument("A material has no colour \"" + std::string(name) + '"');
}

void ReadFraction(Settings& settings, std::string_view key, float& value) {
    settings.Optional(key, value);
    // Both ends are allowed. The check covers the value already in place as well, should the key
    // be absent.
    settings.Check(value >= 0 && value <= 1, key, "must lie between 0 and 1");
}

} // namespace

void Material::Declare(Settings& settings) {
    settings.Optional("color", m_shading.color);
    settings.Optional("unlit", m_shading.isUnlit);
    ReadFraction(settings, "gloss", m_shading.gloss);
    ReadFraction(settings, "ripples", m_shading.ripples);
    ReadFraction(settings, "haze", m_shading.haze);
    settings.Optional("gradientTop", m_shading.gradientTop);
    settings.Optional("gradientBottom", m_shading.gradientBottom);
    settings.Optional("gradientRange", m_shading.gradientRange);
    // Equal heights are refused too: [2, 2] fails just as [3, 1] does.
    settings.Check(m_shading.gradientRange.x < m_shading.gradientRange.y, "gradientRange", "must rise");
}

void Material::SetColor(std::string_view property, Color color) {
    m_shading.*ColorProperty(property) = color;
}

} // namespace Tervallo::inline Engine
