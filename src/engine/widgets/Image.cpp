/*
 * Turns the image into quads for the mesh: a panel when there is no sprite, one stretched picture
 * when there is no border, and nine slices otherwise. The gradient is laid over the whole area in
 * each case but the picture, where it covers the picture's own quad.
 */
#include "engine/widgets/Image.h"

#include "engine/content/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/WidgetMesh.h"

#include <array>

namespace Tervallo::inline Engine {
namespace {

/// Icons get two texels to a pixel or nearly, which keeps their edges sharp wherever they fall between pixels.
/// Large pictures do without: they would take long to draw, and a soft pixel hardly shows on them.
const Texture& SharpTexture(const Sprite& sprite, float pixelsPerSpriteUnit) {
    constexpr float OVERSAMPLING = 1.4F;
    constexpr float LARGEST_OVERSAMPLED_SIDE = 512;
    // At one pixel to a unit, a side of 256 gives a limit of 2 and so the full 1.4, while a side
    // of 512 gives 1 and no oversampling. The outer max keeps the result from falling below the
    // shown size.
    const float limit = LARGEST_OVERSAMPLED_SIDE / std::max(sprite.Size().x, sprite.Size().y);
    return sprite.TextureAt(std::max(pixelsPerSpriteUnit, std::min(pixelsPerSpriteUnit * OVERSAMPLING, limit)));
}

} // namespace

void Image::Declare(Settings& settings) {
    Graphic::Declare(settings);
    settings.Optional("sprite", m_sprite);
    settings.Optional("preserveAspect", m_preservesAspect);
    settings.OptionalNotNegative("border", m_border);
    settings.OptionalNotNegative("cornerRadius", m_cornerRadius);
    settings.Optional("strokeWidth", m_strokeWidth);
    settings.Optional("gradient", m_gradient);
}

bool Image::IsSolid() const {
    // The alpha of the colour is left out here, as the caller has to look at opacity separately.
    return !m_sprite && m_strokeWidth <= 0 && m_gradient.top.a == 1 && m_gradient.bottom.a == 1;
}

void Image::FillMesh(WidgetMesh& mesh) {
    // Gradient::At divides by the height of the area, so an empty one must not get further.
    if (mesh.Area().size.x <= 0 || mesh.Area().size.y <= 0) {
        return;
    }
    // The painter applies the alpha later; left in here, it would count twice.
    const Gradient colors = m_gradient * GetColor().WithAlpha(1);
    if (!m_sprite) {
        mesh.AddPanel(mesh.Area(), m_cornerRadius, m_strokeWidth, colors);
    } else if (m_border == Vec2(0)) {
        FillPicture(mesh, colors);
    } else {
        FillSlices(mesh, colors);
    }
}

void Image::FillPicture(WidgetMesh& mesh, const Gradient& colors) const {
    Vec2 stretch = mesh.Area().size / m_sprite->Size();
    if (m_preservesAspect) {
        // A 100 by 50 sprite in a 200 by 200 area could stretch by (2, 4); it takes 2 and is shown
        // at 200 by 100, centred.
        stretch = Vec2(std::min(stretch.x, stretch.y));
    }
    const Vec2 size = m_sprite->Size() * stretch;
    // The larger stretch decides, so that the texture has enough texels along both axes.
    const float pixelsPerSpriteUnit = std::max(stretch.x, stretch.y) * mesh.PixelsPerUnit();
    const auto add = [&](const Sprite& picture, const Gradient& pictureColors) {
        mesh.AddQuad({mesh.Area().Center() - size / 2.0F, size}, SharpTexture(picture, pixelsPerSpriteUnit),
                     {{0, 1}, {1, -1}}, pictureColors);
    };
    // The untinted pictures keep the gradient, which shades the whole image, but not the colour.
    if (const Sprite* below = m_sprite->UntintedBelow()) {
        add(*below, m_gradient);
    }
    add(*m_sprite, colors);
    if (const Sprite* above = m_sprite->UntintedAbove()) {
        add(*above, m_gradient);
    }
}

void Image::FillSlices(WidgetMesh& mesh, const Gradient& colors) const {
    const Rect area = mesh.Area();
    // Borders that do not fit shrink together, so that round corners stay round.
    const Vec2 room = area.size / glm::max(2.0F * m_border, area.size);
    // Borders of 30 in an area of 40 by 100 have room (0.67, 1). Both axes take 0.67, so the
    // border becomes 20 and the left and right ones just meet.
    const float shrink = std::min(room.x, room.y);
    const Vec2 border = m_border * shrink;
    // The sprite is cut at its full border even when the border is shown smaller.
    const Vec2 inset = m_border / m_sprite->Size();
    const std::array cuts{area.position, area.position + border, area.Max() - border, area.Max()};
    // Row 0 is the bottom one, so the texture's y starts at 1 and falls.
    const std::array<Vec2, 4> textureCuts{{{0, 1}, {inset.x, 1 - inset.y}, {1 - inset.x, inset.y}, {1, 0}}};
    const auto slice = [](const std::array<Vec2, 4>& at, std::size_t column, std::size_t row) {
        const Vec2 corner(at[column].x, at[row].y);
        return Rect{corner, Vec2(at[column + 1].x, at[row + 1].y) - corner};
    };

    // Corners are shown at `shrink` times their size, whatever the stretch of the middle.
    const Texture& texture = SharpTexture(*m_sprite, shrink * mesh.PixelsPerUnit());
    for (std::size_t row = 0; row < 3; ++row) {
        // Each row takes its colours at its own cuts, so the gradient runs on across the slices.
        const Gradient rowColors{colors.At(cuts[row + 1].y, area), colors.At(cuts[row].y, area)};
        for (std::size_t column = 0; column < 3; ++column) {
            mesh.AddQuad(slice(cuts, column, row), texture, slice(textureCuts, column, row), rowColors);
        }
    }
}

} // namespace Tervallo::inline Engine
