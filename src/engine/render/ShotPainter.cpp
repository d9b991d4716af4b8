/*
 * Paints a sorted Shot in two stages: solid meshes and then the sky, followed by shadows and
 * see-through things in the shot's order. PaintMesh picks a surface program by finish, and
 * UseSurfaceProgram compiles it when first needed and gives it the view and light once a shot.
 * Paint clears that record, m_knowsShot, before it draws anything. Surfaces, sky and shadows all
 * end in DrawPosed, which sets the pose and draws the mesh. The target has to be bound before
 * Paint is called.
 */
#include "engine/render/ShotPainter.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/GpuState.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShaders.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Scene.h"

#include <glm/mat3x3.hpp>

#include <cmath>
#include <string>

namespace Tervallo::inline Engine {
namespace {

using GpuState::Pass;

constexpr double RIPPLE_SECONDS = 7;
/// The sky stands just inside the camera's far plane.
constexpr float SKY_DISTANCE = 0.95F;
/// The sine of the height above the horizon at which the sky has its full colour.
constexpr float SKY_DEPTH = 0.34F;

/// Seen from inside, with the gradient in its tones.
MeshData SkyDome() {
    // The points lie on a unit circle from the zenith down to the horizon, closer together where
    // the gradient is. Running downwards, opposite to Shapes::Sphere, turns the faces' front sides
    // inwards.
    std::vector<Vec2> profile;
    for (const float sine : {1.0F, 0.7F, 0.34F, 0.27F, 0.2F, 0.14F, 0.09F, 0.045F, 0.0F}) {
        profile.emplace_back(std::sqrt(1 - sine * sine), sine);
    }
    MeshData dome = Shapes::Lathe(profile, 32);
    for (MeshData::Vertex& vertex : dome.vertices) {
        // At sine 0.17, half of SKY_DEPTH, `left` is 0.5 and the tone 0.75. The horizon gets 0,
        // and everything from SKY_DEPTH up gets 1.
        const float left = 1 - std::min(vertex.position.y / SKY_DEPTH, 1.0F);
        vertex.tone = 1 - left * left;
    }
    return dome;
}

Vec3 Rgb(Color color) {
    return color.ToVec4();
}

/// Its product with a point of the world rises from 0 to 1 through the haze.
Vec4 HazePlane(const Shot& shot) {
    if (!shot.lighting.haze) {
        return {};
    }
    const Vec2 range = *shot.lighting.haze;
    // With haze from 20 to 120, a point 70 ahead of the eye gives (70 - 20) / 100 = 0.5. The two
    // ends must differ.
    return Vec4(shot.forward, -glm::dot(shot.forward, shot.view.eye) - range.x) / (range.y - range.x);
}

void DrawPosed(const GpuProgram& program, const Mesh& mesh, const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    // Zero means that the mesh is scaled flat and its matrix has no inverse, so it is not drawn. A
    // negative volume means a mirrored mesh, whose triangles wind the other way.
    const float volume = glm::determinant(axes);
    if (volume != 0) {
        program.Set("model", matrix);
        // The inverse transpose keeps normals at right angles to surfaces that are stretched
        // unevenly: a scale of (2, 1, 1) scales normals by (0.5, 1, 1).
        program.Set("normalMatrix", Mat4(glm::transpose(glm::inverse(axes))));
        GpuState::SetMirrored(volume < 0);
        mesh.Draw();
    }
}

} // namespace

ShotPainter::ShotPainter(Renderer& renderer) : m_renderer(renderer), m_skyDome(SkyDome) {}

void ShotPainter::Paint(const Shot& shot, Rect pixels, Rect clip) {
    m_knowsShot = {};
    GpuState::SetViewport(pixels);
    // Set before the clear, which obeys the scissor, so that only the wanted part is wiped.
    GpuState::SetScissor(clip);
    GpuState::Begin(Pass::Solid);
    GpuState::Clear(shot.background);
    for (const Shot::Item& item : shot.solid) {
        PaintMesh(shot, *item.mesh->GetMesh(), item.mesh->GetShading(), item.matrix);
    }
    // Comes after the solid meshes, so that the depth test can spare the pixels they cover. A
    // see-through background gets no sky, as that would hide what should show through.
    if (shot.lighting.haze && shot.background.a == 1) {
        PaintSky(shot);
    }

    GpuState::Begin(Pass::SeeThrough);
    for (const BlobShadow* shadow : shot.shadows) {
        const Rect part = shadow->Volume().Footprint(shot.view.viewProjection);
        // Limits the work to the shadow's part of the picture. A part at (0.5, 0.25) of a picture
        // 800 by 600 that starts at (100, 0) begins at pixel (500, 150).
        GpuState::SetScissor(clip.Intersect({pixels.position + part.position * pixels.size, part.size * pixels.size}));
        PaintShadow(shot, *shadow);
    }
    GpuState::SetScissor(clip);

    for (const Shot::Item& item : shot.seeThrough) {
        // Chosen anew for each item, because meshes and Drawables are mixed by depth.
        GpuState::Begin(item.mesh ? Pass::SeeThrough : Pass::Sheets);
        if (item.mesh) {
            PaintMesh(shot, *item.mesh->GetMesh(), item.mesh->GetShading(), item.matrix);
        } else {
            item.drawable->Draw(m_renderer, shot.view);
        }
    }
}

void ShotPainter::PaintSky(const Shot& shot) {
    // The horizon takes the background's colour, which is also the haze's, so distant things fade
    // into it without an edge. The sky itself takes no haze.
    const Shading shading{.color = WHITE,
                          .gradientTop = shot.lighting.ZenithAbove(shot.background),
                          .gradientBottom = shot.background,
                          .haze = 0,
                          .isUnlit = true};
    PaintMesh(shot, m_skyDome, shading, ComposeMatrix(shot.view.eye, {}, Vec3(shot.far * SKY_DISTANCE)));
}

/// Draws the meshes below the caster once more, with a shader that only darkens.
void ShotPainter::PaintShadow(const Shot& shot, const BlobShadow& shadow) {
    if (!m_shadowProgram) {
        m_shadowProgram.emplace(MeshShaders::SHADOW_VERTEX, MeshShaders::SHADOW_FRAGMENT);
    }
    const Box volume = shadow.Volume();
    const Vec3 origin = shadow.GetNode().Position();
    const Color color = BlobShadow::COLOR;
    m_shadowProgram->Use();
    m_shadowProgram->Set("viewProjection", shot.view.viewProjection);
    m_shadowProgram->Set("origin", origin);
    m_shadowProgram->Set("reach", origin - volume.least);
    // The colour is multiplied by its alpha beforehand, as the blending expects.
    m_shadowProgram->Set("color", Vec4(Rgb(color) * color.a, color.a));
    // Only solid meshes catch shadows; see-through ones are not in this list.
    for (const Shot::Item& item : shot.solid) {
        // What floats wholly above the caster's middle, such as its load, is not the ground.
        if (item.bounds.least.y < origin.y && item.bounds.Overlaps(volume) && shadow.FallsOn(item.mesh->GetNode())) {
            DrawPosed(*m_shadowProgram, *item.mesh->GetMesh(), item.matrix);
        }
    }
}

void ShotPainter::PaintMesh(const Shot& shot, const Mesh& mesh, const Shading& shading, const Mat4& matrix) {
    // Ripples win over gloss: a surface with both is drawn as water, and its gloss goes unused.
    const Finish finish = shading.ripples > 0 ? WATER : shading.gloss > 0 ? GLOSSY : MATTE;
    const GpuProgram& program = UseSurfaceProgram(shot, finish);
    program.Set("gradientTop", (shading.gradientTop * shading.color).ToVec4());
    program.Set("gradientBottom", (shading.gradientBottom * shading.color).ToVec4());
    program.Set("gradientRange", shading.gradientRange);
    program.Set("unlit", shading.isUnlit ? 1.0F : 0.0F);
    program.Set("hazeShare", shading.haze);
    program.Set("shine", finish == WATER ? shading.ripples : shading.gloss);
    DrawPosed(program, mesh, matrix);
}

const GpuProgram& ShotPainter::UseSurfaceProgram(const Shot& shot, Finish finish) {
    std::optional<GpuProgram>& program = m_surfacePrograms[finish];
    if (!program) {
        // In the order of Finish, which indexes it. The definitions end without a line break, so
        // the shader texts have to begin with one.
        constexpr std::array<const char*, FINISH_COUNT> DEFINITIONS{"", "#define GLOSSY", "#define WATER"};
        program.emplace(std::string(DEFINITIONS[finish]).append(MeshShaders::SURFACE_VERTEX),
                        std::string(DEFINITIONS[finish]).append(MeshShaders::SURFACE_FRAGMENT));
    }
    program->Use();
    // OpenGL keeps uniforms with their program, so these need setting only at its first use in a
    // shot. Whatever differs between meshes belongs in PaintMesh instead.
    if (!std::exchange(m_knowsShot[finish], true)) {
        const Lighting& lighting = shot.lighting;
        program->Set("viewProjection", shot.view.viewProjection);
        program->Set("eye", shot.view.eye);
        program->Set("toSun", -lighting.direction);
        program->Set("sunLight", Rgb(lighting.sun));
        program->Set("skyLight", Rgb(lighting.sky));
        program->Set("groundLight", Rgb(lighting.ground));
        program->Set("shineColor", glm::min(Rgb(lighting.sun + lighting.sky), 1.0F));
        program->Set("waterTint", lighting.waterTint.ToVec4());
        program->Set("hazePlane", HazePlane(shot));
        program->Set("hazeColor", Rgb(shot.background));
        // The remainder is taken in double precision, so that ripples stay smooth however long the
        // clock has run: 15 seconds give 2.143 turns and a phase of 0.143.
        program->Set("ripplePhase", static_cast<float>(std::fmod(GameClock().Now() / RIPPLE_SECONDS, 1)));
    }
    return *program;
}

} // namespace Tervallo::inline Engine
