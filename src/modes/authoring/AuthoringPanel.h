// The authoring scene's controls that need more than a button: the typed sequence, the choice among the saved ones, and
// the lines that say what is placed and saved.
//
// Settings: gameMode, sequenceField, placedLabel, savedLabel. Actions: BuildTypedSequence, NextSavedSequence.
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class InputField;
class Label;
} // namespace Tervallo::inline Engine

namespace Tervallo::Creator {

class Editor_GameMode;

class AuthoringPanel final : public Component {
public:
    void Declare(Settings& in_settings) override;

private:
    void OnStart() override { Refresh(); }
    void OnAfterFrame(float in_deltaTime) override;

    void BuildTypedSequence();
    void NextSavedSequence();
    void Refresh();

    Handle<Editor_GameMode> m_gameMode;
    Handle<InputField> m_sequenceField;
    Handle<Label> m_placedLabel;
    Handle<Label> m_savedLabel;
};

} // namespace Tervallo::Creator
