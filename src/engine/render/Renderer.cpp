/*
 * Paints each camera's picture into an off-screen target as large as the screen, then lays it over
 * the window. ClearScreen sets the size and clip that everything else relies on, so it, or
 * DrawScreen, has to come before DrawCamera. DrawCamera takes a Shot, has the ShotPainter paint
 * it, and then either merges the samples straight into the window or draws the target as a blended
 * quad. The state keeps the shot and target between calls, so that they can be reused.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/GpuState.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShotPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Tervallo::inline Engine {

struct Renderer::State {
    // Runs while the Renderer is still being constructed, so the painter may store this reference
    // but not yet call through it.
    explicit State(Renderer& renderer) : painter(renderer) {}

    [[nodiscard]] Rect WholeScreen() const { return {Vec2(0), size}; }

    Vec2i size;
    Rect clip;
    bool isMultisampled = true;
    Shot shot;
    ShotPainter painter;
    QuadBatch quads;
    std::optional<RenderTarget> target;
};

Renderer::Renderer(std::optional<bool> isMultisampled) : m_state(std::make_unique<State>(*this)) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_state->isMultisampled = isMultisampled.value_or(!IsSoftware(name ? name : ""));
}

bool Renderer::IsSoftware(std::string_view rendererName) {
    // Mesa's three, Google's and Windows' (which Linux on Windows reaches through Direct3D). Graphics cards' names
    // may mention LLVM too, as the compiler of their shaders.
    constexpr std::array<std::string_view, 5> SOFTWARE{"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader",
                                                       "Basic Render Driver"};
    // The word may stand anywhere in the name, but upper and lower case must match.
    return std::ranges::any_of(
        SOFTWARE, [&](std::string_view word) { return rendererName.find(word) != std::string_view::npos; });
}

// Defined here because unique_ptr can only destroy State where its definition is known.
Renderer::~Renderer() = default;

void Renderer::ClearScreen(Vec2i size) {
    m_state->size = glm::max(size, 1);
    // Must follow the new size, which bounds the clip. It also lifts the last frame's clip, as
    // OpenGL's clears obey the scissor.
    SetClip(std::nullopt);
    GpuState::SetViewport(m_state->WholeScreen());
    GpuState::Begin(GpuState::Pass::Flat);
    GpuState::Clear(BLACK);
}

void Renderer::DrawScreen(const RenderWorld& world, Vec2i size) {
    ClearScreen(size);
    for (const Camera* camera : world.Cameras()) {
        if (camera->IsOnScreen()) {
            DrawCamera(world, *camera, m_state->WholeScreen());
        }
    }
}

void Renderer::DrawCamera(const RenderWorld& world, const Camera& camera, Rect pixels, float opacity) {
    State& state = *m_state;
    const Rect visible = pixels.Intersect(state.clip);
    // This also ensures that pixels.size rounds to at least 1 each way, so that the shot's aspect
    // ratio never divides by zero.
    if (visible.size.x < 1 || visible.size.y < 1) {
        return;
    }
    state.shot.Take(world, camera, glm::round(pixels.size));
    if (state.shot.IsBlank()) {
        return;
    }
    if (!state.target || state.target->Size() != state.size) {
        state.target.emplace(state.size, state.isMultisampled);
    }
    state.target->Begin();
    state.painter.Paint(state.shot, pixels, visible);

    GpuState::Begin(GpuState::Pass::Flat);
    GpuState::SetViewport(state.WholeScreen());
    // Merging samples replaces the window's pixels instead of blending with them, so it suits only
    // a picture that hides everything beneath.
    const bool isOpaque = opacity >= 1 && state.shot.background.a == 1;
    if (!isOpaque || !state.isMultisampled || !state.target->TryResolveToWindow()) {
        // The target is as large as the screen, so its pixels go straight across.
        state.quads.Add(Vec3(0), AXIS_X, -AXIS_Y, WHITE * opacity);
        state.quads.Flush(Mat4(), state.target->ResolveToTexture(),
                          state.isMultisampled ? QuadBatch::PLAIN : QuadBatch::SMOOTH_EDGES);
    }
    // Painting narrowed the scissor to `visible`; what is painted next expects the whole clip.
    GpuState::SetScissor(state.clip);
}

void Renderer::GiveUpMultisampling() {
    // Only the first call drops the target; the next DrawCamera then makes one without samples.
    if (std::exchange(m_state->isMultisampled, false)) {
        m_state->target.reset();
    }
}

bool Renderer::IsMultisampled() const {
    return m_state->isMultisampled;
}

void Renderer::SetClip(std::optional<Rect> pixels) {
    // On a screen 800 wide, a clip from 700 with width 200 is cut to width 100.
    m_state->clip = pixels.value_or(m_state->WholeScreen()).Intersect(m_state->WholeScreen());
    GpuState::SetScissor(m_state->clip);
}

Vec2i Renderer::Size() const {
    return m_state->size;
}

QuadBatch& Renderer::Quads() {
    return m_state->quads;
}

} // namespace Tervallo::inline Engine
