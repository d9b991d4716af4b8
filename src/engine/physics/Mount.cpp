/*
 * Holds a solver body and the pose that the scene wants for it. SetPose only notes the pose and
 * queues the mount, once however often it is called; the world's ApplyMoves then has WritePose
 * carry it over, and ReadPose goes the other way after a step.
 */
#include "engine/physics/Mount.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <utility>

namespace Tervallo::inline Engine {

Mount::Mount(PhysicsWorld& world, const Pose& pose) : m_world(world), m_pose(pose) {
    b2BodyDef definition;
    definition.position = {pose.position.x, pose.position.y};
    definition.angle = pose.angle;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_body = world.Solver().CreateBody(&definition);
}

Mount::~Mount() {
    // A mount still queued would leave ApplyMoves with a dangling pointer.
    std::erase(m_world.m_displaced, this);
    m_world.Solver().DestroyBody(m_body);
}

Mount& Mount::Of(b2Body& body) {
    return *reinterpret_cast<Mount*>(body.GetUserData().pointer);
}

void Mount::SetPose(const Pose& pose) {
    m_pose = pose;
    if (!std::exchange(m_isDisplaced, true)) {
        m_world.m_displaced.push_back(this);
    }
}

void Mount::ReadPose() {
    m_pose = {{m_body->GetPosition().x, m_body->GetPosition().y}, m_body->GetAngle()};
}

Vec2 Mount::Displacement() const {
    return m_pose.position - Vec2(m_body->GetPosition().x, m_body->GetPosition().y);
}

void Mount::WritePose() {
    // Moving a long stretch of ground is dear, and not worth it for the rounding that a shift leaves.
    constexpr float ROUNDING = 5e-4F;
    m_isDisplaced = false;
    // A move of 0.0003 at the same angle is dropped, but a change of angle is always written.
    if (glm::length(Displacement()) > ROUNDING || m_pose.angle != m_body->GetAngle()) {
        m_body->SetTransform({m_pose.position.x, m_pose.position.y}, m_pose.angle);
    }
}

} // namespace Tervallo::inline Engine
