/*
 * Builds the matrix from the world to clip space: the inverse of the node's pose, followed by a
 * left-handed projection with depth from -1 to 1. The RenderWorld holds the camera between
 * OnEnable and OnDisable.
 */
#include "engine/render/Camera.h"

#include "engine/content/Settings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

namespace Tervallo::inline Engine {

void Camera::Declare(Settings& settings) {
    settings.Optional("fieldOfView", m_fieldOfView);
    settings.Optional("narrowest", m_narrowest);
    settings.Optional("orthographic", m_isOrthographic);
    settings.Optional("near", m_near);
    settings.Optional("far", m_far);
    settings.Optional("background", m_background);
    settings.Optional("onScreen", m_isOnScreen);
    settings.Check(m_fieldOfView > 0 && m_fieldOfView < 180, "fieldOfView", "must lie between 0 and 180");
    // An orthographic view never divides by distance, so its near plane may lie at or behind the
    // eye.
    settings.Check(m_isOrthographic || m_near > 0, "near", "must be positive");
    settings.Check(m_far > m_near, "far", "must lie beyond near");
}

Mat4 Camera::ViewProjection(float aspect) const {
    // The scale is left at 1, so that a scaled node does not stretch the picture.
    const Mat4 pose = ComposeMatrix(GetNode().Position(), GetNode().Rotation(), Vec3(1));
    return Projection(aspect) * glm::inverse(pose);
}

Mat4 Camera::Projection(float aspect) const {
    if (m_isOrthographic) {
        const Vec2 half = Vec2(aspect, 1) * (m_orthographicHeight / 2);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
    }
    // With narrowest 1.5 and an aspect of 0.75 the half height doubles, which keeps the width seen
    // at 1.5. Wider pictures keep the factor 1.
    const float halfHeight = std::tan(glm::radians(m_fieldOfView) / 2) * std::max(m_narrowest / aspect, 1.0F);
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, m_near, m_far);
}

void Camera::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void Camera::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

} // namespace Tervallo::inline Engine
