/*
 * Hands a live camera to the widget's mesh to be shown there, and reports whether the picture
 * hides what is behind it; without a live camera it adds nothing and is not solid.
 */
#include "engine/widgets/SceneView.h"

#include "engine/content/Settings.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetMesh.h"

namespace Tervallo::inline Engine {

void SceneView::Declare(Settings& settings) {
    Graphic::Declare(settings);
    settings.Required("camera", m_camera);
}

bool SceneView::IsSolid() const {
    return m_camera && m_camera->IsLive() && m_camera->BackgroundColor().a == 1;
}

void SceneView::FillMesh(WidgetMesh& mesh) {
    if (m_camera && m_camera->IsLive()) {
        mesh.ShowCamera(*m_camera);
    }
}

} // namespace Tervallo::inline Engine
