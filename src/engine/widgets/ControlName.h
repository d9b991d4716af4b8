// The name by which tests and the driver find the control on this node.
//
// Settings: name; numbered (true appends "-" and the place of the node among its active siblings, from 0).
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tervallo::inline Engine {

class ControlName final : public Component {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] std::string Name() const;

private:
    std::string m_name;
    bool m_isNumbered = false;
};

} // namespace Tervallo::inline Engine
