/*
 * Reads the settings for the cross-section and the sampling, then checks them. The checks come
 * after the reads because some compare two values, and later code divides by the sampling limits
 * without testing them again.
 */
#include "course/terrain/TerrainForm.h"

#include "engine/content/Settings.h"

namespace Tervallo::Game::Level {
namespace {

/// Any finer, and the physics would take neighbouring corners for one.
constexpr float FINEST_STEP = 0.02F;

} // namespace

void TerrainForm::Declare(Settings& settings) {
    settings.Optional("createLeftSurface", m_createLeftSurface);
    settings.Optional("createRightSurface", m_createRightSurface);
    settings.Optional("createBackSurface", m_createBackSurface);
    settings.Optional("zOffsetFront", m_zOffsetFront);
    settings.Optional("factorScaleCurveY", m_factorScaleCurveY);
    settings.Optional("offsetBottom", m_offsetBottom);
    settings.Optional("surfaceWidth", m_surfaceWidth);
    settings.Optional("bevelWidth", m_bevelWidth);
    settings.Optional("bevelHeight", m_bevelHeight);
    settings.Optional("segmentMaxDeltaAngle", m_segmentMaxDeltaAngle);
    settings.Optional("evaluationStep", m_evaluationStep);
    settings.Optional("segmentMaxLength", m_segmentMaxLength);

    // Together the two conditions also force surfaceWidth above zero. With the defaults, 2 * 0.05
    // = 0.1 stays below 3.
    settings.Check(m_bevelWidth > 0 && 2 * m_bevelWidth < m_surfaceWidth, "bevelWidth",
                   "must be positive, and less than half the surfaceWidth");
    settings.Check(m_bevelHeight < 0, "bevelHeight", "must be negative");
    settings.Check(m_segmentMaxDeltaAngle > 0, "segmentMaxDeltaAngle", "must be positive");
    settings.Check(m_evaluationStep >= FINEST_STEP, "evaluationStep", "must be at least 0.02");
    // With the check above, this keeps segmentMaxLength positive, so PieceCount can divide by it.
    settings.Check(m_segmentMaxLength >= m_evaluationStep, "segmentMaxLength", "must be at least the evaluationStep");
}

} // namespace Tervallo::Game::Level
