/*
 * Draws small scenes into a window in memory and reads single pixels back. The camera, the boxes
 * and the place-to-pixel mapping agree on one square view, so tests name places in world units.
 * Two OpenGL functions are defined here in place of the driver's, so that calls can be counted and
 * the driver's name be replaced. Both pass on to the driver what they do not answer themselves.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Shot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "support/SceneTest.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace Tervallo::Testing {
// Shared by the whole process and never set back, so a test compares it with its value at the
// start.
int g_compilerReleases = 0;
/// When set, what the graphics driver calls itself to the game.
const char* g_rendererName = nullptr;
} // namespace Tervallo::Testing

/// Counts the game's calls and passes them on to the driver.
extern "C" void glReleaseShaderCompiler() {
    ++Tervallo::Testing::g_compilerReleases;
    // The program's own definition is found before the driver's. RTLD_NEXT asks for the one after
    // it; looking the name up in the usual way would find this function again and call it without
    // end.
    static const auto driver = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glReleaseShaderCompiler"));
    driver();
}

extern "C" const GLubyte* glGetString(GLenum name) {
    // Just the question for the renderer's name is answered here, and just while a name is set.
    if (name == GL_RENDERER && Tervallo::Testing::g_rendererName) {
        return reinterpret_cast<const GLubyte*>(Tervallo::Testing::g_rendererName);
    }
    static const auto driver = reinterpret_cast<const GLubyte* (*)(GLenum)>(dlsym(RTLD_NEXT, "glGetString"));
    return driver(name);
}

namespace Tervallo::Testing {
namespace {

constexpr int SIDE = 64;

/// An orthographic camera shows x and y from -5 to 5.
class RendererTest : public SceneTest {
protected:
    RendererTest() { options.screenSize = Vec2i(SIDE); }
    // Ends the game while the window still stands. Members are destroyed before the base class's
    // destructor runs, so leaving it to the base would come too late for anything that needs the
    // window's graphics context.
    ~RendererTest() override { Quit(); }

    Camera& SpawnCamera(std::string_view settings, std::string_view layer = "world") {
        return Spawn(
                   fmt::format(R"({{"layer": "{}", "position": [0, 0, -10], "Camera": {{"orthographic": true, {}}}}})",
                               layer, settings))
            .Require<Camera>();
    }
    // The node argument is a run of JSON members without braces around it. The material is unlit,
    // so the colour read back is the colour given.
    Node& SpawnBox(std::string_view node, std::string_view color, std::string_view size = "2") {
        return Spawn(fmt::format(
            R"({{{}, "MeshRenderer": {{"mesh": {{"parts": [{{"box": {}}}]}}, "material": {{"color": "{}", "unlit": true}}}}}})",
            node, size, color));
    }
    void Draw() { GetRuntime().Draw(window.GetRenderer()); }

    Color ColorAt(Vec2 place) const {
        // The y axis is turned over because the first row of pixels is the top one. The place (3,
        // 3) gives x = 0.8 * 64 = 51 and y = 0.2 * 64 = 12. Places must lie inside the view: 5
        // would give pixel 64, one past the row.
        const Vec2i pixel = (Vec2(place.x, -place.y) / 10.0F + 0.5F) * static_cast<float>(SIDE);
        const std::vector<std::uint8_t> pixels = window.ReadPixels();
        const auto* rgb = &pixels.at(4 * static_cast<std::size_t>(pixel.y * SIDE + pixel.x));
        return Color::FromVec4(Vec4(rgb[0], rgb[1], rgb[2], 255) / 255.0F);
    }

    /// Multisampled, as on a graphics card, so that both ways of smoothing are tried.
    Window window{{.size = Vec2i(SIDE), .isOffscreen = true, .isMultisampled = true}};
};

TEST_F(RendererTest, NearThingsHideFarOnesAndSeeThroughOnesBlendFromTheBack) {
    SpawnCamera(R"("background": "#000000")");
    // The negative scale mirrors the box and so turns its triangles round, yet its front must
    // still be drawn. The red box behind it is spawned later and is larger, so depth has to decide
    // and not the order of spawning.
    SpawnBox(R"("position": [-3, 3, 0], "scale": [-1, 1, 1])", "#00FF00");
    SpawnBox(R"("position": [-3, 3, 5])", "#FF0000", "3");
    // The near box is spawned first but must be blended last. Red at half strength over black
    // gives 0.5, and green at half strength over that leaves r = 0.25 and g = 0.5. The other order
    // would swap them.
    SpawnBox(R"("position": [3, 3, 0])", "#00FF0080");
    SpawnBox(R"("position": [3, 3, 5])", "#FF000080");
    SpawnBox(R"("position": [3, -3], "layer": "other")", "#FFFFFF");
    SpawnBox(R"("position": [-3, -3])", "#FFFFFF").SetActive(false);
    Draw();
    EXPECT_EQ(ColorAt({-3, 3}).ToHex(), "00FF00");
    EXPECT_NEAR(ColorAt({3, 3}).g, 0.5F, 0.01F);
    EXPECT_NEAR(ColorAt({3, 3}).r, 0.25F, 0.01F);
    EXPECT_EQ(ColorAt({3, -3}), BLACK);
    EXPECT_EQ(ColorAt({-3, -3}), BLACK);
}

TEST_F(RendererTest, TheNewestSunLightsTheSideThatFacesItAndDistanceFadesIntoTheBackground) {
    SpawnCamera(R"("background": "#0000FF")");
    Spawn(R"({"rotation": [0, -90, 0], "Light": {}})");
    Spawn(R"({"rotation": [0, 90, 0], "Light": {"haze": [20, 40], "zenithColor": "#0000FF"}})");
    Spawn(R"({"position": [0, 2], "MeshRenderer": {"mesh": {"parts": [{"sphere": 2}]}}})");
    // The camera stands at z = -10, so this box is about 30 away, inside the haze from 20 to 40,
    // and is partly faded. The next one is about 50 away and has the background's colour.
    SpawnBox(R"("position": [-3, -3, 20])", "#FF0000");
    SpawnBox(R"("position": [3, -3, 40])", "#FF0000");
    Draw();
    EXPECT_GT(ColorAt({-1.5F, 2}).r, ColorAt({1.5F, 2}).r + 0.2F);
    EXPECT_THAT(ColorAt({-3, -3}).r, ::testing::AllOf(::testing::Gt(0.1F), ::testing::Lt(0.9F)));
    EXPECT_EQ(ColorAt({3, -3}).ToHex(), "0000FF");
}

TEST_F(RendererTest, AShadowFallsOnTheGroundBelowAndNotOnItsCaster) {
    // Looks straight down from above, so that the vertical axis of the picture runs along z.
    SpawnCamera(R"("background": "#000000")").GetNode().SetPose({0, 10, 0}, RotationAbout(AXIS_X, 90));
    SpawnBox(R"("position": [0, -1])", "#FFFFFF", "[10, 1, 10]");
    Node& caster = SpawnBox(R"("BlobShadow": {"size": [6, 6], "reach": 5})", "#FFFFFF", "[1, 0.5, 1]");
    Draw();
    // The shadow is 6 wide and so ends 3 from the middle: 1.5 lies within it and 4 outside. At 0
    // the camera sees the top of the caster, which must stay white.
    EXPECT_LT(ColorAt({1.5F, 0}).r, 0.8F);
    EXPECT_EQ(ColorAt({0, 0}), WHITE);
    EXPECT_EQ(ColorAt({4, 0}), WHITE);

    // The caster is now 5.5 above the ground's top at -0.5, beyond the shadow's reach of 5.
    caster.Translate({0, 5, 0});
    Draw();
    EXPECT_EQ(ColorAt({1.5F, 0}), WHITE);
}

TEST_F(RendererTest, ACameraInARectangleKeepsToTheClipAndLetsTheScreenShowThrough) {
    SpawnCamera(R"("background": "#0000FF")");
    const Camera& inset = SpawnCamera(R"("background": "#00000000", "onScreen": false)", "inset");
    SpawnBox(R"("layer": "inset")", "#FF0000", "[10, 4, 1]");
    Draw();
    EXPECT_EQ(ColorAt({0, 0}).ToHex(), "0000FF");

    Renderer& renderer = window.GetRenderer();
    renderer.SetClip(Rect{{0, 0}, {48, 64}});
    // The rectangle is the upper right quarter of the picture, measured from the lower left, and
    // the clip cuts it at pixel 48, which is x = 2.5. The inset view is half as large, so the box,
    // 4 high, covers y from 1.5 to 3.5.
    renderer.DrawCamera(Service<RenderWorld>(), inset, {{32, 32}, {32, 32}});
    EXPECT_EQ(ColorAt({1, 2.5F}).ToHex(), "FF0000");
    // In turn: inside the rectangle but above the box, where the clear background shows the first
    // camera's blue; right of the clip; left of the rectangle; and below it.
    for (const Vec2& outside : {Vec2(1, 4.5F), Vec2(4, 2.5F), Vec2(-1, 2.5F), Vec2(1, -2.5F)}) {
        EXPECT_EQ(ColorAt(outside).ToHex(), "0000FF");
    }
}

TEST_F(RendererTest, SlantedEdgesAreSmoothWithAndWithoutMultisampling) {
    SpawnCamera(R"("background": "#000000")");
    SpawnBox(R"("position": [0, 2], "rotation": 20)", "#FFFFFF", "4");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(window.GetRenderer().IsMultisampled(), round == 0);
        Draw();
        EXPECT_EQ(ColorAt({0, 2}), WHITE);
        EXPECT_EQ(ColorAt({0, -2}), BLACK);
        // White and black give 255 and 0 alone, so values in between come from smoothed edges.
        // Each grey pixel counts three times, once per colour channel, and alpha not at all, being
        // outside the range when opaque.
        const auto isGrey = [](std::uint8_t channel) { return channel > 30 && channel < 225; };
        EXPECT_GT(std::ranges::count_if(window.ReadPixels(), isGrey), 150) << "round " << round;
        // The first round is multisampled; from here on the renderer must smooth the same edges in
        // its other way.
        window.GetRenderer().GiveUpMultisampling();
    }
}

TEST(RendererChoiceTest, SmoothingIsChosenByWhatTheMachinesGraphicsDriverIs) {
    // Whatever the driver calls itself, this machine's renderer draws both ways of smoothing.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", true},
    };
    for (const auto& [name, isMultisampled] : cases) {
        // The name is replaced just while the window and its renderer are made, as that is when
        // the choice falls.
        g_rendererName = name;
        Window window{{.size = Vec2i(SIDE), .isOffscreen = true}};
        g_rendererName = nullptr;
        EXPECT_EQ(window.GetRenderer().IsMultisampled(), isMultisampled) << name;
    }
    // Without a replaced name the choice must agree with what the real driver reports. The window
    // has to exist first, since glGetString needs a current context.
    Window window{{.size = Vec2i(SIDE), .isOffscreen = true}};
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(window.GetRenderer().IsMultisampled(), !Renderer::IsSoftware(name)) << name;
}

TEST_F(RendererTest, TheShaderCompilerIsGivenBackAfterAFrameThatCompiledAndComesBackWhenNeeded) {
    SpawnCamera(R"("background": "#000000")");
    SpawnBox(R"("position": [-3, 3])", "#00FF00");
    const int before = g_compilerReleases;
    Draw();
    // One release for the whole frame, however many programs it compiled.
    EXPECT_EQ(g_compilerReleases, before + 1);
    Draw();
    EXPECT_EQ(g_compilerReleases, before + 1) << "nothing was compiled";

    // Particles need a program that the first frames did not.
    Spawn(
        R"({"position": [3, -3], "ParticleSystem": {"playOnCreate": true, "burst": 1, "size": 4, "color": "#FF0000"}})");
    Draw();
    // The compiler had been released, so the particle program shows that it can be used again, and
    // that it is released once more afterwards.
    EXPECT_EQ(g_compilerReleases, before + 2);
    EXPECT_EQ(ColorAt({-3, 3}).ToHex(), "00FF00");
    EXPECT_EQ(ColorAt({3, -3}).ToHex(), "FF0000");
}

TEST(RendererNameTest, OnlyRenderersThatDrawOnTheProcessorAreSoftware) {
    // The telling words may stand anywhere, also inside the name of a layer that wraps the real
    // renderer. "LLVM" alone must not count, as the driver of a graphics card names it too.
    const std::vector<std::pair<std::string_view, bool>> cases{
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"Google SwiftShader", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"D3D12 (NVIDIA GeForce RTX 3060)", false},
        {"", false},
    };
    for (const auto& [name, isSoftware] : cases) {
        EXPECT_EQ(Renderer::IsSoftware(name), isSoftware) << name;
    }
}

TEST_F(RendererTest, ParticlesCoverOrAddToWhatIsBehindThem) {
    SpawnCamera(R"("background": "#0000FF")");
    // The text is a format string, so braces that belong to the JSON are doubled.
    constexpr std::string_view EMITTER = R"({{"position": [{}, 0], "ParticleSystem":
        {{"playOnCreate": true, "burst": 1, "size": 4, "color": "#FF0000", "additive": {}}}}})";
    Spawn(fmt::format(EMITTER, -3, false));
    Spawn(fmt::format(EMITTER, 3, true));
    Draw();
    EXPECT_EQ(ColorAt({-3, 0}).ToHex(), "FF0000");
    // Adding red to the blue background keeps both channels full, where a covering particle leaves
    // none of the blue.
    EXPECT_EQ(ColorAt({3, 0}).ToHex(), "FF00FF");
}

TEST_F(RendererTest, OnlyWhatReachesIntoTheViewIsDrawn) {
    const Camera& camera = SpawnCamera(R"("far": 50)");
    // Boxes reach 1 from their middle and the view 5 to each side, so 7 is out of sight. At z =
    // -12 a box lies behind the camera, which stands at -10, and at 42 it begins at 41, beyond the
    // far limit of -10 + 50 = 40.
    for (const char* outside : {"[7, 0]", "[0, -7]", "[0, 0, -12]", "[0, 0, 42]"}) {
        SpawnBox(fmt::format(R"("position": {})", outside), "#FFFFFF");
    }
    // Stretched to a length of 16 and turned on its side, this box spans x from 4 to 20. Its
    // middle is outside the view but its end is inside, so testing the middle alone, or the size
    // before turning, would lose it.
    SpawnBox(R"("position": [12, 0], "rotation": 90, "scale": [1, 8, 1])", "#FFFFFF");
    Shot shot;
    shot.Take(Service<RenderWorld>(), camera, Vec2i(SIDE));
    ASSERT_EQ(shot.solid.size(), 1);
    EXPECT_EQ(shot.solid[0].matrix[3].x, 12);
}

TEST_F(RendererTest, ASpriteIsDrawnOnceForEachSizeThatIsNeeded) {
    const Sprite sprite(
        R"(<svg stroke-width="3" viewBox="0 0 40 20"><rect width="40" height="10" fill="#FF0000"/></svg>)");
    EXPECT_EQ(sprite.Size(), Vec2(40, 20));
    const Sprite::Pixels pixels = sprite.Rasterize(2);
    ASSERT_EQ(pixels.size, Vec2i(80, 40));
    ASSERT_EQ(pixels.rgba.size(), 80 * 40 * 4);
    // The rectangle fills the upper half of the picture, so the first pixel is opaque red and the
    // last one clear. The size comes from the viewBox, 40 by 20, doubled by the scale.
    EXPECT_THAT(std::vector(pixels.rgba.begin(), pixels.rgba.begin() + 4), ::testing::ElementsAre(255, 0, 0, 255));
    EXPECT_EQ(pixels.rgba.back(), 0);

    // Scales 0.9 and 1 share one texture, while 1.1 needs another. The addresses are compared, so
    // a second texture with equal content would fail.
    EXPECT_EQ(&sprite.TextureAt(0.9F), &sprite.TextureAt(1));
    EXPECT_NE(&sprite.TextureAt(1.1F), &sprite.TextureAt(1));
    EXPECT_THROW(Sprite("<svg></svg>"), std::runtime_error);
}

} // namespace
} // namespace Tervallo::Testing
