// A picture in memory with depth. A multisampled one has several samples a pixel, which smooth the edges drawn into it.
#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace Tervallo::inline Engine {

class RenderTarget {
public:
    RenderTarget(Vec2i size, bool isMultisampled);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] Vec2i Size() const { return m_size; }

    /// Sends the drawing that follows here.
    void Begin() const;

    /// These two merge any samples within the scissor rectangle, and send drawing to the window again.
    /// The first saves a pass over every pixel, but fails where the window's pixel format is another than the target's.
    [[nodiscard]] bool TryResolveToWindow();
    /// The texture's bottom lies at v = 0.
    const Texture& ResolveToTexture();

private:
    void Resolve(unsigned framebuffer) const;
    void AttachPicture();

    Vec2i m_size;
    bool m_isMultisampled;
    unsigned m_sampleFramebuffer = 0;
    unsigned m_colorSamples = 0;
    unsigned m_depthSamples = 0;
    std::optional<Texture> m_picture;
    unsigned m_pictureFramebuffer = 0;
    /// Only trying tells.
    std::optional<bool> m_suitsWindow;
};

} // namespace Tervallo::inline Engine
