// The bonus word and how far the player has got with it, as they are when its page opens.
//
// Settings: wordToCollectText, messageInfoTopText, messageInfoBottom, messageInfo.
#pragma once

#include "core/ui/IPageEventsHandler.h"
#include "engine/scene/Component.h"
#include "game/GameReports.h"

#include <string>

namespace Tervallo::inline Engine {
class Label;
}

namespace Tervallo::Game::UI {

class UIWordCollectorBanner final : public Component, public Core::UI::IPageEventsHandler {
public:
    void Declare(Settings& in_settings) override;

    void OnPageInit() override {}
    void OnPageOpen() override;
    void OnPageClose() override {}

private:
    [[nodiscard]] std::string Headline(const WordCollectorInfo& in_word) const;

    std::string m_messageInfo = "COLLECT ALL LETTERS";
    Handle<Label> m_wordToCollectText;
    Handle<Label> m_messageInfoTopText;
    Handle<Label> m_messageInfoBottom;
};

} // namespace Tervallo::Game::UI
