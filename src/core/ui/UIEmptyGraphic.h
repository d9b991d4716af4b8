// A graphic that draws nothing: with "pointerTarget", an area that takes touches and costs no pixels.
#pragma once

#include "engine/widgets/Graphic.h"

namespace Tervallo::Core::UI {

class UIEmptyGraphic final : public Graphic {
private:
    void FillMesh(WidgetMesh& /*in_mesh*/) override {}
};

} // namespace Tervallo::Core::UI
