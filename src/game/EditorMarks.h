// Marks that content may carry for editing tools. The game gives them no behaviour.
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo {

class DebugTool_ShowNormal final : public Component {};
class EditorCopyColorScheme final : public Component {};

} // namespace Tervallo
