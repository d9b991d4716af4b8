// A picture, kept as SVG so that it is sharp at any size. Content names it by its path without ".svg".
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

    std::string m_svg;
    Vec2 m_size;
    mutable std::vector<Cached> m_textures;
};

} // namespace Tervallo::inline Engine
