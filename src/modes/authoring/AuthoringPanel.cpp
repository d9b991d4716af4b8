/*
 * Passes the panel's controls on to the game mode and shows the mode's state in two labels. The
 * panel keeps no copy of the sequences: its actions change the mode, and the labels are read back
 * from it at the start and after a frame with a pointer release.
 */
#include "modes/authoring/AuthoringPanel.h"

#include "engine/content/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "modes/authoring/Editor_GameMode.h"

#include <fmt/format.h>

namespace Tervallo::Creator {

void AuthoringPanel::Declare(Settings& in_settings) {
    in_settings.Required("gameMode", m_gameMode);
    in_settings.Required("sequenceField", m_sequenceField);
    in_settings.Required("placedLabel", m_placedLabel);
    in_settings.Required("savedLabel", m_savedLabel);
    in_settings.Offer("BuildTypedSequence", {this, &AuthoringPanel::BuildTypedSequence});
    in_settings.Offer("NextSavedSequence", {this, &AuthoringPanel::NextSavedSequence});
}

void AuthoringPanel::OnAfterFrame(float /*in_deltaTime*/) {
    // Only a click can have changed anything.
    const std::span<const InputEvent> events = Service<Input>().Events();
    if (std::ranges::find(events, InputEvent::Kind::PointerUp, &InputEvent::kind) != events.end()) {
        Refresh();
    }
}

void AuthoringPanel::BuildTypedSequence() {
    m_gameMode->BuildLevelSectionsSequenceFromCsv(m_sequenceField->Text());
}

void AuthoringPanel::NextSavedSequence() {
    const int index = m_gameMode->LoadSequenceIndex();
    // Only moves the choice; nothing is built here. With three saved the index runs 0, 1, 2, 0.
    // The size is signed, so an empty list gives a limit of -1 and the index becomes 0, as it also
    // does from a negative one.
    m_gameMode->SetLoadSequenceIndex(index >= 0 && index < std::ssize(m_gameMode->SavedSequences()) - 1 ? index + 1
                                                                                                        : 0);
}

void AuthoringPanel::Refresh() {
    const std::string placed = m_gameMode->PlacedSequence();
    m_placedLabel->SetText(placed.empty() ? "Nothing placed" : fmt::format("{}", fmt::join(Split(placed, ','), ", ")));
    const std::size_t savedCount = m_gameMode->SavedSequences().size();
    // Counted from 1 for the reader, and widened first so that adding 1 to the largest int cannot
    // overflow.
    const std::int64_t number = std::int64_t{m_gameMode->LoadSequenceIndex()} + 1;
    m_savedLabel->SetText(savedCount == 0 ? "None saved" : fmt::format("Saved {} of {}", number, savedCount));
}

} // namespace Tervallo::Creator
