/*
 * Reads an authored line, either a curve of heights or a path of steps, and turns it into corners
 * for TerrainGeometry. The tracing functions continue from the last corner, so a line must hold
 * its first point before they are called. The first request for a form traces the line and stores
 * the result; later requests with an equal form get the stored one.
 */
#include "course/terrain/TerrainShape.h"

#include "engine/content/Settings.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Tervallo::Game::Level {
namespace {

using Line = std::vector<Vec2>;

Vec2 Direction(float in_degrees) {
    return {std::cos(glm::radians(in_degrees)), std::sin(glm::radians(in_degrees))};
}

float Heading(Vec2 in_direction) {
    return glm::degrees(std::atan2(in_direction.y, in_direction.x));
}

// The sign of the amount is ignored and the result is at least 1, so callers can divide by it. An
// arc of -90 degrees at 5 per piece gives 18.
int PieceCount(float in_amount, float in_mostPerPiece) {
    constexpr float MOST_PIECES = 1e5F;
    const float count = std::ceil(std::abs(in_amount) / in_mostPerPiece);
    // Tested before the cast, because converting a float that does not fit an int is undefined.
    if (count > MOST_PIECES) {
        throw std::invalid_argument("the line of ground is too long for so fine a division");
    }
    return std::max(1, static_cast<int>(count));
}

/// Continues the line from its last corner to the curve at `in_endX`, with few corners where the curve is straight.
void AppendCurve(Line& io_line, const Curve& in_heights, float in_endX, const TerrainForm& in_form) {
    const float startX = io_line.back().x;
    const int probeCount = PieceCount(in_endX - startX, in_form.EvaluationStep());
    Vec2 previous = io_line.back();
    float segmentHeading = 0;
    for (int probe = 1; probe <= probeCount; ++probe) {
        // The last probe takes in_endX itself, so that rounding cannot move the corner off its
        // key.
        const float x = probe == probeCount ? in_endX : Lerp(startX, in_endX, static_cast<float>(probe) / probeCount);
        const Vec2 point{x, in_heights.Evaluate(x) * in_form.FactorScaleCurveY()};
        const float heading = Heading(point - previous);
        if (probe == 1) {
            segmentHeading = heading;
        } else if (std::abs(heading - segmentHeading) > in_form.SegmentMaxDeltaAngle() ||
                   glm::distance(io_line.back(), point) > in_form.SegmentMaxLength()) {
            // The corner goes to the probe before this one, the last that was within the limits.
            // With a limit of 5 degrees and headings of 0, 3 and 6, the third probe puts a corner
            // at the second, and 6 becomes the heading to compare with.
            io_line.push_back(previous);
            segmentHeading = heading;
        }
        previous = point;
    }
    // By now previous is the end point, which becomes a corner whatever the limits say.
    io_line.push_back(previous);
}

/// Every key becomes a corner, so that level stretches are exactly level.
Line TraceHeights(const Curve& in_heights, const TerrainForm& in_form) {
    const Curve::Key& first = in_heights.Keys().front();
    Line line{{first.time, first.value * in_form.FactorScaleCurveY()}};
    for (const Curve::Key& key : in_heights.Keys().subspan(1)) {
        AppendCurve(line, in_heights, key.time, in_form);
    }
    return line;
}

void AppendStraight(Line& io_line, Vec2 in_end, const TerrainForm& in_form) {
    const Vec2 start = io_line.back();
    const int count = PieceCount(glm::distance(start, in_end), in_form.SegmentMaxLength());
    // Adds the inner corners; the end is added as given, free of rounding. A length of 5 with a
    // limit of 2 makes 3 pieces, so two inner corners.
    for (int piece = 1; piece < count; ++piece) {
        io_line.push_back(Lerp(start, in_end, static_cast<float>(piece) / count));
    }
    io_line.push_back(in_end);
}

void AppendArc(Line& io_line, float in_heading, const TerrainShape::PathStep& in_step, const TerrainForm& in_form) {
    // A positive arc turns left, with its center 90 degrees to the left of the heading; a negative
    // one turns right. From (0, 0) with heading 0, arc 90 and radius 2, the center is (0, 2) and
    // the last corner (2, 2).
    const float towardsCenter = in_heading + std::copysign(90.0F, in_step.arc);
    const Vec2 center = io_line.back() + Direction(towardsCenter) * in_step.radius;
    // The stricter limit wins. With 5 degrees and 2 units, a 90 degree arc of radius 2 needs 18
    // pieces for its angle, while one of radius 40 needs 32 for its length.
    const int count = std::max(PieceCount(in_step.arc, in_form.SegmentMaxDeltaAngle()),
                               PieceCount(glm::radians(in_step.arc) * in_step.radius, in_form.SegmentMaxLength()));
    for (int piece = 1; piece <= count; ++piece) {
        const float turn = in_step.arc * static_cast<float>(piece) / count;
        io_line.push_back(center - Direction(towardsCenter + turn) * in_step.radius);
    }
}

Line TracePath(std::span<const TerrainShape::PathStep> in_path, const TerrainForm& in_form) {
    // Declare has checked that the path starts with a point.
    Line line{*in_path.front().point};
    float heading = 0;
    for (const TerrainShape::PathStep& step : in_path.subspan(1)) {
        if (step.point) {
            // Measured before the straight is added, which moves line.back(). A following line or
            // arc leaves in this direction.
            heading = Heading(*step.point - line.back());
            AppendStraight(line, *step.point, in_form);
        } else if (step.heading) {
            // Turns on the spot: no corner is added, and the next line or arc starts with the new
            // heading.
            heading = *step.heading;
        } else if (step.arc != 0) {
            AppendArc(line, heading, step, in_form);
            heading += step.arc;
        } else {
            AppendStraight(line, line.back() + Direction(heading) * step.line, in_form);
        }
    }
    return line;
}

} // namespace

void Read(const Setting& setting, TerrainShape::PathStep& step) {
    if (setting.Value().IsArray()) {
        Read(setting, step.point);
        return;
    }
    Settings settings(setting);
    if (settings.Has("heading")) {
        settings.Required("heading", step.heading);
    } else if (settings.Has("arc")) {
        settings.Required("arc", step.arc);
        settings.Required("radius", step.radius);
        // Zero must be refused, because TracePath takes an arc of 0 to mean that the step is a
        // line.
        settings.Check(step.arc != 0 && std::abs(step.arc) <= 360, "arc", "must turn, by at most 360 degrees");
        settings.Check(step.radius > 0, "radius", "must be positive");
    } else {
        settings.Required("line", step.line);
        settings.Check(step.line > 0, "line", "must be positive");
    }
    settings.RejectUnknownKeys();
}

void TerrainShape::Declare(Settings& settings) {
    if (settings.Has("path")) {
        settings.Required("path", m_path);
        // With at least two steps required, an empty m_path later tells Geometry to trace the
        // heights instead.
        settings.Check(m_path.size() >= 2 && m_path.front().point, "path", "needs a point to start from, and a step");
    } else {
        settings.Required("heights", m_heights);
        settings.Check(m_heights.Keys().size() >= 2, "heights", "needs at least two keys");
    }
    settings.OptionalNotNegative("thickness", m_fill.thickness);
    settings.Optional("earth", m_fill.isEarth);
    // The strata, tongues and stones are placed by depth below a surface that has one height at
    // each x, which a ribbon need not have.
    settings.Check(!m_fill.isEarth || !m_fill.IsRibbon(), "earth", "does not go with a thickness");
    settings.Optional("waterLevel", m_fill.waterLevel);
    settings.Check(!m_fill.waterLevel || m_fill.isEarth, "waterLevel", "needs earth");
}

// Terrain keeps the address of the result, so stored geometries must stay where they are when
// another is added.
TerrainGeometry& TerrainShape::Geometry(const TerrainForm& in_form) {
    for (TerrainGeometry& geometry : m_geometries) {
        if (geometry.GetForm() == in_form) {
            return geometry;
        }
    }
    return m_geometries.emplace_back(m_path.empty() ? TraceHeights(m_heights, in_form) : TracePath(m_path, in_form),
                                     m_fill, in_form);
}

} // namespace Tervallo::Game::Level
