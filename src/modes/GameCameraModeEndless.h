// The race camera. The rig, this node, sits exactly at its target plus an offset that eases between the framings of the
// race and of its end. The camera, on a child, stands back along the rig's z, and leads and draws back with speed.
//
// "Speed" here is always the squared speed, in (world units a second)². The rig's rotation is the content's to choose.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

namespace Tervallo::inline Engine {
class Camera;
}

namespace Tervallo::GameMode::Endless {

class GameCameraModeEndless final : public Component {
public:
    enum class CameraState { DoNotFollow, FollowTarget, EndRace };

    void Declare(Settings& in_settings) override;

    /// Picks the field of view for the screen's shape.
    void Initialize();
    [[nodiscard]] Engine::Camera& Camera() const { return *m_gameCamera; }

    void OnLoadGame();
    void OnReloadGame() { OnLoadGame(); }
    void OnUnloadGame();
    void SetTarget(Node& in_target);
    void OnStartRace();
    void OnEndRace() { ChangeFraming(CameraState::EndRace); }
    void OnOriginChanged(Vec3 in_shiftOffset);
    void SnapToPosition(Vec3 in_position) { GetNode().SetPosition(in_position); }

    /// Clamped; 1 when the bounds are equal.
    [[nodiscard]] static float RemapToZeroOne(float in_value, float in_sourceMin, float in_sourceMax);
    /// Not clamped.
    [[nodiscard]] static float Remap(float in_value, float in_from1, float in_to1, float in_from2, float in_to2);

private:
    void OnAfterFrame(float in_deltaTime) override;

    void StopFollowing();
    void ChangeFraming(CameraState in_state);
    void EaseFraming(float in_deltaTime);
    void MeasureSpeed(float in_deltaTime);
    [[nodiscard]] float DepthForSpeed() const;
    [[nodiscard]] float LeadForSpeed() const;

    float m_cameraFovPhone = 50;
    float m_cameraFovTablet = 44;
    Handle<Engine::Camera> m_gameCamera;
    Handle<Node> m_cameraTransform;
    CameraState m_cameraState = CameraState::DoNotFollow;

    Handle<Node> m_targetTransform;
    Vec3 m_targetPreviousPosition;
    Vec3 m_targetVelocity;
    Vec3 m_previousTargetVelocity;
    float m_targetSpeed = 0;
    float m_minSpeed = 0;
    float m_maxSpeed = 20;

    Vec3 m_targetOffsetOnGameRun;
    Vec3 m_targetOffsetOnGameOver;
    Vec3 m_targetOffset;
    float m_targetOffsetChangeSpeed = 10;
    bool m_isMoveToTargetOffset = false;

    float m_zOffsetOnLoadGame = -30;
    float m_zOffsetOnGameRun = -45;
    float m_zOffsetOnEndRace = -40;
    float m_zOffsetMin = -30; ///< The base depth, on its way to that of the current framing.
    bool m_isModifyZOffsetMin = false;
    float m_smoothSpeed = 0.125F; ///< The share of the way to its depth that the camera covers in a frame.

    bool m_adjustZByVelocity = false;
    Curve m_zOffsetByVelocityCurve{{{0, 0}, {1, 1}}};
    Curve m_zOffsetBySlowingVelocityCurve;
    float m_zOffsetMax = 10;
    float m_dynamicZOffsetSmoothTime = 0.2F;
    float m_currentDynamicZOffset = 0;
    float m_dynamicZOffsetVelocity = 0;

    Curve m_xOffsetCurveBySpeed;
    float m_dynamicXOffsetSmoothTime = 0.2F;
    float m_currentDynamicXOffset = 0;
    float m_dynamicXOffsetVelocity = 0;
};

} // namespace Tervallo::GameMode::Endless
