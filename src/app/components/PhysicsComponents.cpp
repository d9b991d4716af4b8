/*
 * Registers the physics types that content can name: the body, the collider shapes, the constant
 * force and the joints.
 */
#include "app/Components.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Joint.h"

namespace Tervallo::App {

void AddPhysicsComponents(ComponentTypes& types) {
    types.Add<Body, BoxCollider, CircleCollider, PolygonCollider, ChainCollider, ConstantForce, WheelJoint, HingeJoint,
              SliderJoint>();
}

} // namespace Tervallo::App
