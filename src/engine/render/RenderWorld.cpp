/*
 * Takes drawables out by address and works off a queue of meshes to upload, one a call, the last
 * queued first.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Mesh.h"

#include <algorithm>

namespace Tervallo::inline Engine {

void RenderWorld::Remove(const Drawable& drawable) {
    std::erase_if(m_drawables, [&](const PlacedDrawable& placed) { return placed.drawable == &drawable; });
}

void RenderWorld::Prepare(const Mesh& mesh) {
    // Only waiting meshes are compared, so one uploaded earlier can be queued again.
    if (std::ranges::find(m_toPrepare, &mesh) == m_toPrepare.end()) {
        m_toPrepare.push_back(&mesh);
    }
}

void RenderWorld::PrepareNextMesh() {
    if (!m_toPrepare.empty()) {
        m_toPrepare.back()->Upload();
        m_toPrepare.pop_back();
    }
}

} // namespace Tervallo::inline Engine
