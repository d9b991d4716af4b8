// Shows what a camera sees inside its rectangle, between the widgets behind it and those in front. A camera with a
// see-through background lets those behind show.
//
// Settings: camera (one with "onScreen": false).
#pragma once

#include "engine/widgets/Graphic.h"

namespace Tervallo::inline Engine {

class Camera;

class SceneView final : public Graphic {
public:
    void Declare(Settings& settings) override;

    /// At full opacity it lets nothing behind it show.
    [[nodiscard]] bool IsSolid() const;

private:
    void FillMesh(WidgetMesh& mesh) override;

    Handle<Camera> m_camera;
};

} // namespace Tervallo::inline Engine
