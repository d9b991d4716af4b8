// The settings that decide the geometry of a piece of terrain: which faces it has, its cross-section, and how finely
// its line is sampled. Pieces that agree in these and in their shape share it. Lengths are world units, angles degrees.
#pragma once

namespace Tervallo::inline Engine {
class Settings;
}

namespace Tervallo::Game::Level {

class TerrainForm {
public:
    void Declare(Settings& settings);

    /// Whether that end is a cliff, with a face to see and to hit, rather than a join.
    [[nodiscard]] bool CreateLeftSurface() const { return m_createLeftSurface; }
    [[nodiscard]] bool CreateRightSurface() const { return m_createRightSurface; }
    [[nodiscard]] bool CreateBackSurface() const { return m_createBackSurface; }
    /// The z of the face towards the camera. The surface runs SurfaceWidth() back from there.
    [[nodiscard]] float ZOffsetFront() const { return m_zOffsetFront; }
    [[nodiscard]] float SurfaceWidth() const { return m_surfaceWidth; }
    /// Multiplies the values of a curve of heights.
    [[nodiscard]] float FactorScaleCurveY() const { return m_factorScaleCurveY; }
    /// The y down to which ground is filled.
    [[nodiscard]] float OffsetBottom() const { return m_offsetBottom; }
    [[nodiscard]] float BevelWidth() const { return m_bevelWidth; }
    /// Negative: the bevel drops from the surface.
    [[nodiscard]] float BevelHeight() const { return m_bevelHeight; }
    /// The line is probed at every EvaluationStep(), and gets a corner before it has turned or run further than these.
    [[nodiscard]] float SegmentMaxDeltaAngle() const { return m_segmentMaxDeltaAngle; }
    [[nodiscard]] float SegmentMaxLength() const { return m_segmentMaxLength; }
    [[nodiscard]] float EvaluationStep() const { return m_evaluationStep; }

    bool operator==(const TerrainForm&) const = default;

private:
    bool m_createLeftSurface = false;
    bool m_createRightSurface = false;
    bool m_createBackSurface = false;
    float m_zOffsetFront = -1.5F;
    float m_factorScaleCurveY = 120;
    float m_offsetBottom = -20;
    float m_surfaceWidth = 3;
    float m_bevelWidth = 0.05F;
    float m_bevelHeight = -0.05F;
    float m_segmentMaxDeltaAngle = 5;
    float m_evaluationStep = 0.05F;
    float m_segmentMaxLength = 2;
};

} // namespace Tervallo::Game::Level
