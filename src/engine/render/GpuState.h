// The few switches of the graphics card that the renderer turns. Rectangles are pixels from the lower-left corner.
#pragma once

#include "engine/math/Color.h"

namespace Tervallo::inline Engine::GpuState {

enum class Pass {
    Solid,      ///< Tests and writes depth, and skips the back of triangles.
    SeeThrough, ///< Tests depth, blends, and skips the back of triangles.
    Sheets,     ///< Tests depth and blends; both sides show.
    Flat,       ///< Only blends.
};

void Begin(Pass pass);
void SetViewport(Rect pixels);
void SetScissor(Rect pixels);
/// Fills the scissor rectangle, and resets its depth.
void Clear(Color color);
/// A mirrored mesh's triangles wind the other way round.
void SetMirrored(bool isMirrored);

} // namespace Tervallo::inline Engine::GpuState
