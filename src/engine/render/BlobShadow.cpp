/*
 * Reads the settings of a shadow and keeps it in the RenderWorld from OnEnable until OnDisable.
 * Volume bounds the space below the node that can be darkened, and FallsOn then rules out nodes
 * that belong to the caster.
 */
#include "engine/render/BlobShadow.h"

#include "engine/content/Settings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {

void BlobShadow::Declare(Settings& settings) {
    settings.Required("size", m_size);
    settings.Optional("reach", m_reach);
    settings.Optional("caster", m_caster);
    settings.Check(m_size.x > 0 && m_size.y > 0, "size", "must be positive");
    settings.Check(m_reach > 0, "reach", "must be positive");
}

Box BlobShadow::Volume() const {
    const Vec3 top = GetNode().Position();
    // The second number of the size runs along z: (2, 4) gives half extents of (1, 0, 2).
    const Vec3 half = Vec3(m_size.x, 0, m_size.y) / 2.0F;
    // On a slope the ground under one end of the caster is higher than its middle.
    return {top - half - AXIS_Y * m_reach, top + half + AXIS_Y * half.x};
}

bool BlobShadow::FallsOn(const Node& node) const {
    const Node* caster = m_caster ? m_caster.Get() : &GetNode();
    const Node* ancestor = &node;
    while (ancestor && ancestor != caster) {
        ancestor = ancestor->Parent();
    }
    // Running out of parents means that the caster is neither this node nor above it.
    return ancestor == nullptr;
}

void BlobShadow::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void BlobShadow::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

} // namespace Tervallo::inline Engine
