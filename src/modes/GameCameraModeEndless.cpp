/*
 * Moves the race camera after each frame in two layers: the rig follows the target at an eased
 * offset, and the camera's own node takes its depth and sideways lead from the target's speed.
 * EaseFraming moves offset and base depth towards the current framing, MeasureSpeed derives the
 * speed from two positions, and the results of DepthForSpeed and LeadForSpeed are smoothed before
 * use. SetTarget belongs before OnStartRace, which enables the component. The end of a race just
 * changes the goals, so the camera goes on following until a load or unload stops it.
 */
#include "modes/GameCameraModeEndless.h"

#include "engine/content/Settings.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Tervallo::GameMode::Endless {
namespace {

/// Screens narrower than this, in width over height, count as phones.
constexpr float PHONE_SCREEN_RATIO = 0.6F;
// Multiplies the easing speed of the framing once the race is over.
constexpr float END_RACE_HASTE = 2;
/// The framing counts as arrived once it is this close, squared: a hundred-thousandth of a unit.
constexpr float ARRIVED_DISTANCE_SQUARED = 9.9999994e-11F;

} // namespace

void GameCameraModeEndless::Declare(Settings& in_settings) {
    in_settings.Required("gameCamera", m_gameCamera);
    in_settings.Required("cameraTransform", m_cameraTransform);
    in_settings.Optional("cameraFovPhone", m_cameraFovPhone);
    in_settings.Optional("cameraFovTablet", m_cameraFovTablet);
    in_settings.Optional("minSpeed", m_minSpeed);
    in_settings.Optional("maxSpeed", m_maxSpeed);
    in_settings.Optional("targetOffsetOnGameRun", m_targetOffsetOnGameRun);
    in_settings.Optional("targetOffsetOnGameOver", m_targetOffsetOnGameOver);
    in_settings.Optional("targetOffsetChangeSpeed", m_targetOffsetChangeSpeed);
    in_settings.Optional("zOffsetOnLoadGame", m_zOffsetOnLoadGame);
    in_settings.Optional("zOffsetOnGameRun", m_zOffsetOnGameRun);
    in_settings.Optional("zOffsetOnEndRace", m_zOffsetOnEndRace);
    in_settings.Optional("zOffsetMin", m_zOffsetMin);
    in_settings.Optional("smoothSpeed", m_smoothSpeed);
    in_settings.Optional("adjustZByVelocity", m_adjustZByVelocity);
    in_settings.Optional("zOffsetByVelocityCurve", m_zOffsetByVelocityCurve);
    in_settings.Optional("zOffsetBySlowingVelocityCurve", m_zOffsetBySlowingVelocityCurve);
    in_settings.Optional("zOffsetMax", m_zOffsetMax);
    in_settings.Optional("dynamicZOffsetSmoothTime", m_dynamicZOffsetSmoothTime);
    in_settings.Optional("xOffsetCurveBySpeed", m_xOffsetCurveBySpeed);
    in_settings.Optional("dynamicXOffsetSmoothTime", m_dynamicXOffsetSmoothTime);
    // The sideways lead reads reversed bounds as they stand; the depth's clamp between them would have no answer.
    in_settings.Check(!m_adjustZByVelocity || m_minSpeed <= m_maxSpeed, "maxSpeed",
                      "must not be below minSpeed while the depth follows the speed");
}

void GameCameraModeEndless::Initialize() {
    SetEnabled(false);
    const Vec2 size = Service<Screen>().size;
    // A screen of 1080 by 2340 has a ratio of about 0.46 and gets the phone's field of view; 1536
    // by 2048 gives 0.75 and the tablet's.
    m_gameCamera->SetFieldOfView(size.x / size.y < PHONE_SCREEN_RATIO ? m_cameraFovPhone : m_cameraFovTablet);
}

void GameCameraModeEndless::OnLoadGame() {
    // Only the depth goes back: the sideways lead carries on into the next race, easing out from where it was.
    Vec3 local = m_cameraTransform->LocalPosition();
    local.z = m_zOffsetOnLoadGame;
    m_cameraTransform->SetLocalPosition(local);
    StopFollowing();
}

void GameCameraModeEndless::OnUnloadGame() {
    m_targetTransform = nullptr;
    StopFollowing();
}

void GameCameraModeEndless::StopFollowing() {
    m_cameraState = CameraState::DoNotFollow;
    SetEnabled(false);
}

void GameCameraModeEndless::SetTarget(Node& in_target) {
    m_targetTransform = &in_target;
    // Starting from the new target's own position keeps the jump from the old target out of the
    // first measured speed.
    m_targetPreviousPosition = in_target.Position();
}

void GameCameraModeEndless::OnStartRace() {
    m_currentDynamicZOffset = 0;
    m_targetOffset = Vec3(0);
    // The first measured frame then has zero as its predecessor and cannot count as slowing down.
    m_targetVelocity = Vec3(0);
    ChangeFraming(CameraState::FollowTarget);
    SetEnabled(true);
}

void GameCameraModeEndless::ChangeFraming(CameraState in_state) {
    m_cameraState = in_state;
    // Both flags start the easing again; EaseFraming drops each one when its value arrives.
    m_isMoveToTargetOffset = true;
    m_isModifyZOffsetMin = true;
}

void GameCameraModeEndless::OnOriginChanged(Vec3 in_shiftOffset) {
    GetNode().Translate(in_shiftOffset);
    // Or the shift would be measured as one frame of enormous speed.
    m_targetPreviousPosition += in_shiftOffset;
}

float GameCameraModeEndless::RemapToZeroOne(float in_value, float in_sourceMin, float in_sourceMax) {
    // Equal bounds are caught here because Remap would divide by zero. Between 10 and 20, a value
    // of 15 gives 0.5 and 25 gives 1.
    return in_sourceMin == in_sourceMax ? 1 : std::clamp(Remap(in_value, in_sourceMin, in_sourceMax, 0, 1), 0.0F, 1.0F);
}

float GameCameraModeEndless::Remap(float in_value, float in_from1, float in_to1, float in_from2, float in_to2) {
    return Lerp(in_from2, in_to2, (in_value - in_from1) / (in_to1 - in_from1));
}

void GameCameraModeEndless::OnAfterFrame(float in_deltaTime) {
    if (m_cameraState == CameraState::DoNotFollow || !m_targetTransform) {
        return;
    }
    // A frame without elapsed time would divide by zero in MeasureSpeed; the last offsets are
    // still applied below.
    if (in_deltaTime > 0) {
        EaseFraming(in_deltaTime);
        MeasureSpeed(in_deltaTime);
        m_currentDynamicZOffset = SmoothDamp(m_currentDynamicZOffset, DepthForSpeed(), m_dynamicZOffsetVelocity,
                                             m_dynamicZOffsetSmoothTime, in_deltaTime);
        m_currentDynamicXOffset = SmoothDamp(m_currentDynamicXOffset, LeadForSpeed(), m_dynamicXOffsetVelocity,
                                             m_dynamicXOffsetSmoothTime, in_deltaTime);
    }
    // A positive dynamic offset pushes the camera further back: a base of -45 and an offset of 10
    // make -55.
    const Vec3 goal(0, 0, m_zOffsetMin - m_currentDynamicZOffset);
    // With the default share of 0.125, a camera at -30 with a goal of -45 moves by 1.875 to
    // -31.875.
    Vec3 local = Lerp(m_cameraTransform->LocalPosition(), goal, std::clamp(m_smoothSpeed, 0.0F, 1.0F));
    // The lead has been smoothed already, so it replaces the interpolated x rather than being
    // eased twice.
    local.x = m_currentDynamicXOffset;
    m_cameraTransform->SetLocalPosition(local);
    GetNode().SetPosition(m_targetTransform->Position() + m_targetOffset);
}

void GameCameraModeEndless::EaseFraming(float in_deltaTime) {
    const bool isOver = m_cameraState == CameraState::EndRace;
    // One step serves both offset and depth. At the default speed of 10, a frame of 0.02 seconds
    // moves them by 0.2 in the race and 0.4 after it.
    const float step = in_deltaTime * m_targetOffsetChangeSpeed * (isOver ? END_RACE_HASTE : 1);
    if (m_isMoveToTargetOffset) {
        const Vec3 goal = isOver ? m_targetOffsetOnGameOver : m_targetOffsetOnGameRun;
        m_targetOffset = MoveTowards(m_targetOffset, goal, step);
        m_isMoveToTargetOffset = LengthSquared(goal - m_targetOffset) >= ARRIVED_DISTANCE_SQUARED;
    }
    if (m_isModifyZOffsetMin) {
        const float goal = isOver ? m_zOffsetOnEndRace : m_zOffsetOnGameRun;
        m_zOffsetMin = MoveTowards(m_zOffsetMin, goal, step);
        // The exact comparison relies on MoveTowards returning the goal itself once it is within a
        // step.
        m_isModifyZOffsetMin = m_zOffsetMin != goal;
    }
}

void GameCameraModeEndless::MeasureSpeed(float in_deltaTime) {
    const Vec3 position = m_targetTransform->Position();
    // The exchange stores the new velocity and hands back the last one, which DepthForSpeed needs
    // to tell slowing from speeding up.
    m_previousTargetVelocity = std::exchange(m_targetVelocity, (position - m_targetPreviousPosition) / in_deltaTime);
    // Left squared, so the bounds are squared too: the default m_maxSpeed of 20 is reached at
    // about 4.5 units a second.
    m_targetSpeed = LengthSquared(m_targetVelocity);
    m_targetPreviousPosition = position;
}

float GameCameraModeEndless::DepthForSpeed() const {
    if (!m_adjustZByVelocity) {
        return 0;
    }
    const bool isSlowing = m_targetSpeed < LengthSquared(m_previousTargetVelocity);
    const Curve& curve = isSlowing ? m_zOffsetBySlowingVelocityCurve : m_zOffsetByVelocityCurve;
    return curve.Evaluate(RemapToZeroOne(m_targetSpeed, m_minSpeed, m_maxSpeed)) * m_zOffsetMax;
}

float GameCameraModeEndless::LeadForSpeed() const {
    // Without a clamp, speeds outside the bounds reach the curve as values below 0 or above 1.
    // Equal bounds read the curve at 1, as the depth does.
    return m_xOffsetCurveBySpeed.Evaluate(
        m_minSpeed == m_maxSpeed ? 1 : Remap(m_targetSpeed, m_minSpeed, m_maxSpeed, 0, 1));
}

} // namespace Tervallo::GameMode::Endless
