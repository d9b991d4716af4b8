// One line of text that takes the keyboard when tapped.
//
// Settings: label (shows the text), placeholder (a node shown while it is empty), characterLimit.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerListener.h"

#include <string>

namespace Tervallo::inline Engine {

class Label;
struct InputEvent;

/// It listens to the pointer only so that a press selects it.
class InputField final : public Component, public PointerListener {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] const std::string& Text() const { return m_text; }

    /// For the WidgetSystem: the field gains or loses the keyboard, and gets its keys and typed text.
    void SetFocused(bool isFocused);
    void Edit(const InputEvent& event);

private:
    void OnCreate() override { Show(); }
    void Show() const;

    Handle<Label> m_label;
    Handle<Node> m_placeholder;
    int m_characterLimit = 0; ///< 0: no limit.
    std::string m_text;
    bool m_isFocused = false;
};

} // namespace Tervallo::inline Engine
