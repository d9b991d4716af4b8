/*
 * Builds a control's name, numbered on each call from the current siblings.
 */
#include "engine/widgets/ControlName.h"

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {

void ControlName::Declare(Settings& settings) {
    settings.Required("name", m_name);
    settings.Optional("numbered", m_isNumbered);
}

std::string ControlName::Name() const {
    if (!m_isNumbered || !GetNode().Parent()) {
        return m_name;
    }
    // Counts the active siblings before this node: after one active and one inactive sibling,
    // "row" becomes "row-1". A node without a parent gets no number.
    int place = 0;
    for (const auto& sibling : GetNode().Parent()->Children()) {
        if (sibling.get() == &GetNode()) {
            break;
        }
        place += sibling->IsActiveSelf() ? 1 : 0;
    }
    return m_name + "-" + std::to_string(place);
}

} // namespace Tervallo::inline Engine
