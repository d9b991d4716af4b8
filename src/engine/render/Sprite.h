// A picture, kept as SVG so that it is sharp at any size. Content names it by its path without ".svg".
//
// A picture that is tinted may name, in the data-untinted-below and data-untinted-above attributes of its <svg>
// element, pictures of its size that keep their own colours: a tyre or a driver under a car's paint, the gloss on an
// egg's shell. They are drawn with it, in its place, and name none of their own.
#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tervallo::inline Engine {

class ContentLibrary;
class Texture;

class Sprite final : public Asset {
public:
    [[nodiscard]] static std::unique_ptr<Sprite> Load(const ContentLibrary& library, const std::string& name);

    /// Throws std::runtime_error unless the text is whole SVG that gives its width and height, neither over 8192,
    /// and whose paths parse.
    explicit Sprite(std::string svg);
    ~Sprite() override;

    /// The width and height that the file gives.
    [[nodiscard]] Vec2 Size() const { return m_size; }
    /// Found by Load; null where the picture names none.
    [[nodiscard]] const Sprite* UntintedBelow() const { return m_untintedBelow.get(); }
    [[nodiscard]] const Sprite* UntintedAbove() const { return m_untintedAbove.get(); }

    /// The picture at `scale` pixels to each unit of Size(), or a little more; its top lies at v = 0. Scales are
    /// rounded up to half octaves, so that a widget which grows and shrinks needs few textures. They last as long as
    /// the sprite.
    [[nodiscard]] const Texture& TextureAt(float scale) const;

    struct Pixels {
        Vec2i size;
        std::vector<std::uint8_t> rgba; ///< From the top row down; not premultiplied.
    };
    [[nodiscard]] Pixels Rasterize(float scale) const;

private:
    struct Cached {
        int level;
        std::unique_ptr<Texture> texture;
    };

    [[nodiscard]] static std::unique_ptr<Sprite> LoadAlone(const ContentLibrary& library, const std::string& name);
    [[nodiscard]] std::unique_ptr<Sprite> LoadUntinted(const ContentLibrary& library, const std::string& name) const;

    std::string m_svg;
    Vec2 m_size;
    std::string m_untintedBelowName;
    std::string m_untintedAboveName;
    std::unique_ptr<Sprite> m_untintedBelow;
    std::unique_ptr<Sprite> m_untintedAbove;
    mutable std::vector<Cached> m_textures;
};

} // namespace Tervallo::inline Engine
