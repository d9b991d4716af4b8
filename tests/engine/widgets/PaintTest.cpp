/*
 * Renders widgets into an offscreen window and compares single pixels with colours worked out by
 * hand. A test spawns its nodes, lets time run where an animation matters, calls Draw() to render
 * and copy the picture, and then samples that copy with At(). Changes made to nodes afterwards are
 * visible to At() only after another Draw().
 */
#include "engine/render/Window.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/GraphicEffect.h"
#include "support/WidgetTest.h"

namespace Tervallo::Testing {
namespace {

using Rgb = std::array<int, 3>;

class PaintTest : public WidgetTest {
protected:
    // The game's textures go before the window does.
    ~PaintTest() override { Quit(); }

    // Must come before the first At(), since the pixel buffer is empty until then.
    void Draw() {
        GetRuntime().Draw(m_window.GetRenderer());
        m_pixels = m_window.ReadPixels();
    }
    /// The pixel whose lower-left corner lies that far from the middle of the screen.
    [[nodiscard]] Rgb At(int x, int y) const {
        // Rows are stored from the top with four bytes a pixel, and the fourth is ignored. At(0,
        // 0) is row 479, column 270; x must stay within -270 to 269 and y within -480 to 479.
        const std::size_t first = static_cast<std::size_t>((479 - y) * 540 + 270 + x) * 4;
        return {m_pixels[first], m_pixels[first + 1], m_pixels[first + 2]};
    }
    // Allows 3 steps either way in each channel, which leaves room for rounding in blending.
    static auto IsAbout(int red, int green, int blue) {
        const auto near = [](int value) {
            return ::testing::AllOf(::testing::Ge(value - 3), ::testing::Le(value + 3));
        };
        return ::testing::ElementsAre(near(red), near(green), near(blue));
    }

private:
    // Members are destroyed before the base class, so Quit() has to be called in this class's
    // destructor body while the window still exists.
    Window m_window{{.isOffscreen = true}};
    std::vector<std::uint8_t> m_pixels;
};

TEST_F(PaintTest, PanelsAreRoundedSmoothShadowedAndFaded) {
    SpawnScreen(R"(
        "Panel": {"RectTransform": {"size": [101, 100]}, "Image": {"color": "#FF0000", "cornerRadius": 30},
                  "Shadow": {"color": "#0000FF", "offset": [0, -10]}},
        "Rim": {"RectTransform": {"size": [100, 100], "position": [0, 200]}, "Image": {"strokeWidth": 5},
                "CanvasGroup": {"alpha": 0.5}})");
    Draw();
    EXPECT_THAT(At(0, 49), IsAbout(255, 0, 0));
    EXPECT_THAT(At(0, 50), IsAbout(0, 0, 0));
    // The panel ends at 50.5, so red covers half the pixel. The shadow beneath has the same edge
    // and adds half of the remaining half: 255 * 0.5 * 0.5 = 64 of blue.
    EXPECT_THAT(At(50, 0), IsAbout(128, 0, 64)) << "the edge runs through the middle of this pixel";
    // The corner circle is centred on (20.5, 20), and this pixel is about 38 away, beyond the
    // radius of 30.
    EXPECT_THAT(At(47, 47), IsAbout(0, 0, 0));
    // The panel ends at -50 and the shadow, moved down by 10, at -60, so only the shadow is here.
    EXPECT_THAT(At(0, -55), IsAbout(0, 0, 255));
    // The stroke covers x from 45 to 50, and white at half alpha over black gives 128. The middle
    // stays hollow.
    EXPECT_THAT(At(47, 200), IsAbout(128, 128, 128));
    EXPECT_THAT(At(0, 200), IsAbout(0, 0, 0));
}

TEST_F(PaintTest, ATintedPictureLeavesTheColoursOfWhatItNamesBelowAndAboveItself) {
    const auto square = [](std::string_view rootKeys, std::string_view body) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" {}>{}</svg>)", rootKeys,
                           body);
    };
    WriteContentFile("paint.svg", square(R"(data-untinted-below="under" data-untinted-above="over")",
                                         R"(<rect width="50" height="100" fill="#FFFFFF"/>)"));
    WriteContentFile("under.svg", square("", R"(<rect width="100" height="100" fill="#00FF00"/>)"));
    WriteContentFile("over.svg", square("", R"(<rect x="75" width="25" height="100" fill="#0000FF"/>)"));
    SpawnScreen(
        R"("Picture": {"RectTransform": {"size": [100, 100]}, "Image": {"sprite": "paint", "color": "#FF0000"}})");
    Draw();
    // Picture x runs from 0 to 100 and the screen's from -50 to 50. The white half ends at 0, and
    // the blue strip starts at 75 - 50 = 25.
    EXPECT_THAT(At(-25, 0), IsAbout(255, 0, 0)) << "the tinted picture lies over the one below";
    EXPECT_THAT(At(10, 0), IsAbout(0, 255, 0));
    EXPECT_THAT(At(40, 0), IsAbout(0, 0, 255));
}

TEST_F(PaintTest, AScrollViewClipsItsContentOnlyAndTheShineStaysOnItsGraphic) {
    Node& root = SpawnScreen(R"(
        "List": {"RectTransform": {"size": [100, 100]}, "ScrollView": {"content": "Items"}, "children": {
            "Items": {"RectTransform": {"size": [100, 400]}, "Image": {"color": "#00FF00"}}}},
        "Coin": {"RectTransform": {"size": [200, 40], "position": [0, 100]}, "Image": {"color": "#0000FF"},
                 "GraphicEffect": {"color": "#FFFFFF", "angle": 0}, "EffectTweener": {"duration": 1, "delay": 0.5, "pause": 1}})");
    // After the delay of 0.5 the sweep of 1 second is half done, which puts the shine in the
    // middle of the coin.
    RunSeconds(1);
    Draw();
    EXPECT_THAT(At(0, 45), IsAbout(0, 255, 0));
    // Items reaches up to 200, so without clipping at the list's edge of 50 this pixel would be
    // green.
    EXPECT_THAT(At(0, 55), IsAbout(0, 0, 0));
    EXPECT_THAT(At(0, 100), IsAbout(255, 255, 255));
    EXPECT_THAT(At(60, 100), IsAbout(0, 0, 255));

    // At 2 seconds the sweep has ended at 1.5 and the pause lasts until 2.5.
    RunSeconds(1);
    EXPECT_FALSE(NodeAt(root, "Coin").Require<GraphicEffect>().IsShining());
}

TEST_F(PaintTest, TextIsSharpAtEveryScaleAndWearsItsOutline) {
    Node& root = SpawnScreen(R"("Text": {"RectTransform": {}, "Label": {"text": "<color=#FF0000>I", "size": 60,
        "outlineWidth": 6, "outlineColor": "#0000FF"}})");
    for (const float scale : {0.5F, 1.0F, 1.07F, 4.0F}) {
        NodeAt(root, "Text").SetLocalScale(Vec3(scale));
        Draw();
        int softPixels = 0;
        int outlinePixels = 0;
        // Walks from the middle of the letter to the right, so it crosses one side of the stroke
        // and one side of the outline.
        for (int x = 0; x < 100; ++x) {
            // A red value between the limits is a blended edge pixel; many of them would mean a
            // blurred letter.
            softPixels += At(x, 0)[0] > 25 && At(x, 0)[0] < 230 ? 1 : 0;
            outlinePixels += At(x, 0)[2] > 128 ? 1 : 0;
        }
        EXPECT_THAT(At(0, 0), IsAbout(255, 0, 0)) << scale;
        EXPECT_LE(softPixels, scale > 2 ? 2 : 1) << scale;
        // The outline grows with the node: 6 * 0.5 = 3 pixels at the smallest scale and 24 at the
        // largest.
        EXPECT_NEAR(outlinePixels, 6 * scale, 1) << scale;
    }
}

TEST_F(PaintTest, SignsStandInTheWorldAndASceneViewShowsItsCamera) {
    Spawn(R"({"Camera": {"background": "#00FF00"}, "position": [0, 0, -10]})");
    Spawn(
        R"({"Canvas": {"world": true}, "scale": 0.01, "RectTransform": {"size": [100, 100]}, "Image": {"color": "#FF0000"}})");
    SpawnScreen(R"("Eye": {"layer": "preview", "Camera": {"onScreen": false, "background": "#0000FF"}},
        "View": {"RectTransform": {"size": [100, 100], "position": [0, 300]}, "SceneView": {"camera": "Eye"}},
        "Front": {"RectTransform": {"size": [10, 10], "position": [0, 300]}, "Image": {}})");
    Draw();
    // The sign is 100 * 0.01 = 1 unit wide in the world, and it leaves the camera's green visible
    // at y = 100.
    EXPECT_THAT(At(0, 0), IsAbout(255, 0, 0));
    EXPECT_THAT(At(0, 100), IsAbout(0, 255, 0));
    // Blue comes from Eye, which is not drawn to the screen itself, so it shows inside the view's
    // 100 by 100 square and not at x = 60.
    EXPECT_THAT(At(40, 300), IsAbout(0, 0, 255));
    EXPECT_THAT(At(60, 300), IsAbout(0, 255, 0));
    // Front is a later sibling and is painted over the view.
    EXPECT_THAT(At(0, 300), IsAbout(255, 255, 255));
}

TEST_F(PaintTest, TheWorldIsLeftOutOnlyBehindASolidViewThatFillsTheScreen) {
    Spawn(R"({"Camera": {"background": "#00FF00"}})");
    Node& root = SpawnScreen(R"("Eye": {"layer": "preview", "Camera": {"onScreen": false, "background": "#0000FF"}},
        "View": {"RectTransform": {"stretch": true}, "SceneView": {"camera": "Eye"}, "CanvasGroup": {}})");
    Draw();
    EXPECT_TRUE(Service<WidgetSystem>().HidesCameras());
    EXPECT_THAT(At(0, 0), IsAbout(0, 0, 255));

    // A see-through view needs the world behind it again. Half blue over green gives (0, 128,
    // 128), while a world still left out would lose the green.
    NodeAt(root, "View").Require<CanvasGroup>().alpha = 0.5F;
    Draw();
    EXPECT_THAT(At(0, 0), IsAbout(0, 128, 128));
}

} // namespace
} // namespace Tervallo::Testing
