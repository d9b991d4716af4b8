/*
 * Shows a message in a recoloured box that a button closes. One registered instance serves the
 * static calls, which set its colours and text before the page is shown. The parts that take
 * palette colours are looked up once at loading, so a change of palette only writes to them.
 */
#include "screens/messagebox/UIMessageBoxPopup.h"

#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Shadow.h"
#include "screens/common/PageRequests.h"

#include <stdexcept>

namespace Tervallo::Game::UI {

using Core::UI::UISystem;

void UIMessageBoxPopup::Declare(Settings& in_settings) {
    UIContainerPage::Declare(in_settings);
    in_settings.Required("message", m_message);
    in_settings.Required("buttonClose", m_buttonClose);
    in_settings.Required("frameImage", m_frameImage);
    in_settings.Required("screenImage", m_screenImage);
}

void UIMessageBoxPopup::OnLoaded() {
    // The order of the shadows found decides their roles: the first becomes the rim light, and the
    // second shares the frame shadow colour with the shadow of frameImage. Reordering them in the
    // scene swaps their colours.
    const auto screenShadows = m_screenImage->GetNode().GetDownwards<Shadow>(true);
    if (screenShadows.size() < 2) {
        throw std::runtime_error("screenImage needs two Shadows on or below it");
    }
    m_frameRimLightShadow = screenShadows[0];
    m_frameShadows = {screenShadows[1], &m_frameImage->GetNode().Require<Shadow>()};
    m_buttonImage = &m_buttonClose->GetNode().Require<Image>();
    m_buttonShadow = &m_buttonClose->GetNode().Require<Shadow>();
}

void UIMessageBoxPopup::OnInit() {
    // While one instance is registered, another leaves here without taking its place or connecting
    // a button.
    if (s_instance) {
        return;
    }
    s_instance = this;
    m_buttonClose->clicked.Connect(this, &UIMessageBoxPopup::OnButtonCloseClicked);
    m_pageContainer->SetActive(false);
}

void UIMessageBoxPopup::OnPlayShowAnimation() {
    m_pageContainer->SetActive(true);
}

void UIMessageBoxPopup::PrepareMessageBox(std::string_view in_message, EnumPaletteID in_colorPaletteID) {
    // An instance must have been through OnInit before this is called, since s_instance is used
    // directly.
    s_instance->UpdateColors(in_colorPaletteID);
    s_instance->m_message->SetText(in_message);
}

void UIMessageBoxPopup::ShowMessage(std::string_view in_message) {
    // Uses the palette whose ID has the value zero. A caller that wants another one calls
    // PrepareMessageBox itself and then shows the page.
    PrepareMessageBox(in_message, EnumPaletteID{});
    UISystem::ShowPage<UIMessageBoxPopup>();
}

void UIMessageBoxPopup::UpdateColors(EnumPaletteID in_colorPaletteID) {
    const auto& palette = UISystem::GetMessageBoxPopupColorPalette(in_colorPaletteID);
    m_frameImage->SetColor(palette.Frame);
    for (const auto& shadow : m_frameShadows) {
        shadow->color = palette.FrameShadow;
    }
    m_screenImage->SetColor(palette.Screen);
    m_frameRimLightShadow->color = palette.FrameLight;
    m_buttonImage->SetColor(palette.Button);
    m_buttonShadow->color = palette.ButtonShadow;
}

void UIMessageBoxPopup::OnButtonCloseClicked() {
    PlayClickSound();
    UISystem::HidePage<UIMessageBoxPopup>();
}

} // namespace Tervallo::Game::UI
