// Paints a Shot into the viewport: solid meshes, the sky behind them, shadows, and then all that is see-through.
#pragma once

#include "engine/render/GpuProgram.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shot.h"

#include <array>
#include <optional>

namespace Tervallo::inline Engine {

class Renderer;
struct Shading;

class ShotPainter {
public:
    explicit ShotPainter(Renderer& renderer);

    /// `pixels` is where the whole picture lies, and `clip` the part of it that is wanted.
    void Paint(const Shot& shot, Rect pixels, Rect clip);

private:
    enum Finish { MATTE, GLOSSY, WATER, FINISH_COUNT };

    void PaintSky(const Shot& shot);
    void PaintShadow(const Shot& shot, const BlobShadow& shadow);
    void PaintMesh(const Shot& shot, const Mesh& mesh, const Shading& shading, const Mat4& matrix);
    const GpuProgram& UseSurfaceProgram(const Shot& shot, Finish finish);

    Renderer& m_renderer;
    Mesh m_skyDome;
    /// Each program is compiled when it is first needed.
    std::array<std::optional<GpuProgram>, FINISH_COUNT> m_surfacePrograms;
    std::optional<GpuProgram> m_shadowProgram;
    /// Which surface programs know the view and the light of the shot being painted.
    std::array<bool, FINISH_COUNT> m_knowsShot{};
};

} // namespace Tervallo::inline Engine
