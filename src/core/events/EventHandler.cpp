/*
 * Recovers a handler's readable method name from its type tag, for log messages such as the
 * router's duplicate warning.
 */
#include "core/events/EventHandler.h"

namespace Tervallo::Core {

std::string EventHandler::MethodName() const {
    // The tag reads "...MethodTag<&Space::Class::Method>".
    const std::string tag = FullTypeName(*m_method);
    const std::string name = tag.substr(tag.find_last_of(':') + 1);
    // For "MethodTag<&Game::Page::OnScore>" the step above leaves "OnScore>", and this cuts it to
    // "OnScore".
    return name.substr(0, name.find_first_of("(>"));
}

} // namespace Tervallo::Core
