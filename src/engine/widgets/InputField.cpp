/*
 * Keeps the typed text as UTF-8 and passes it on to the label and the placeholder through Show
 * after each change of text or focus.
 */
#include "engine/widgets/InputField.h"

#include "engine/content/Settings.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"

namespace Tervallo::inline Engine {

void InputField::Declare(Settings& settings) {
    settings.Required("label", m_label);
    settings.Optional("placeholder", m_placeholder);
    settings.OptionalNotNegative("characterLimit", m_characterLimit);
}

void InputField::SetFocused(bool isFocused) {
    m_isFocused = isFocused;
    Show();
}

void InputField::Edit(const InputEvent& event) {
    // Editing works on code points, so that Backspace never leaves half of a UTF-8 sequence.
    std::u32string letters = DecodeUtf8(m_text);
    if (event.kind == InputEvent::Kind::Text) {
        letters += DecodeUtf8(event.text);
        // Line breaks and tabs are among the codes below the space; dropping them keeps the text
        // to one line.
        std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    } else if (event.key == Key::Backspace && !letters.empty()) {
        letters.pop_back();
    }
    if (m_characterLimit > 0) {
        // Without the min, resize would pad a short text with null letters.
        letters.resize(std::min(letters.size(), static_cast<std::size_t>(m_characterLimit)));
    }
    m_text = EncodeUtf8(letters);
    Show();
}

void InputField::Show() const {
    m_label->SetText(m_text);
    m_label->SetCaretShown(m_isFocused);
    if (m_placeholder) {
        m_placeholder->SetActive(m_text.empty());
    }
}

} // namespace Tervallo::inline Engine
