/*
 * Sets the depth, culling, blending and rectangle state of the OpenGL context. Begin sets all its
 * switches on every call, so no pass inherits them from the one before, but it leaves viewport,
 * scissor and winding as they are.
 */
#include "engine/render/GpuState.h"

#include <GLES3/gl3.h>

namespace Tervallo::inline Engine::GpuState {
namespace {

void Switch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

void SetRectangle(decltype(&glScissor) set, Rect pixels) {
    const Vec2i least = glm::round(pixels.position);
    // Rounds both edges instead of the size, so that neighbours meet: 0.4 to 10.7 becomes 0 to 11,
    // and a rectangle from 10.7 starts at 11. OpenGL refuses negative sizes, hence the 0.
    const Vec2i size = glm::max(Vec2i(glm::round(pixels.Max())) - least, 0);
    set(least.x, least.y, size.x, size.y);
}

} // namespace

void Begin(Pass pass) {
    Switch(GL_DEPTH_TEST, pass != Pass::Flat);
    Switch(GL_CULL_FACE, pass == Pass::Solid || pass == Pass::SeeThrough);
    Switch(GL_BLEND, pass != Pass::Solid);
    glDepthMask(pass == Pass::Solid);
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by their alpha, as Clear does with its own.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetViewport(Rect pixels) {
    SetRectangle(glViewport, pixels);
}

void SetScissor(Rect pixels) {
    glEnable(GL_SCISSOR_TEST);
    SetRectangle(glScissor, pixels);
}

void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // The depth mask applies to clearing too: depth is reset only while it may be written, as
    // after Begin(Pass::Solid).
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetMirrored(bool isMirrored) {
    glFrontFace(isMirrored ? GL_CW : GL_CCW);
}

} // namespace Tervallo::inline Engine::GpuState
