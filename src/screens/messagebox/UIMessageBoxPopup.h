// One message and a close button, in the colours of a palette. Prepare it, then show it.
//
// Settings: message, buttonClose (with an Image and a Shadow), frameImage (with a Shadow), screenImage (with two
// Shadows on or below it: its rim light, then one in the frame's shade).
#pragma once

#include "core/ui/UIMessageBoxPopupColorPalette.h"
#include "screens/common/UIContainerPage.h"

namespace Tervallo::inline Engine {
class Button;
class Image;
class Label;
class Shadow;
} // namespace Tervallo::inline Engine

namespace Tervallo::Game::UI {

class UIMessageBoxPopup final : public UIContainerPage {
public:
    using EnumPaletteID = Tervallo::UI::UIMessageBoxPopupColorPalette::EnumPaletteID;

    void Declare(Settings& in_settings) override;

    [[nodiscard]] static Handle<UIMessageBoxPopup> Instance() { return s_instance; }
    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::MessageBox; }

    /// An id that no palette carries gives the first palette.
    static void PrepareMessageBox(std::string_view in_message, EnumPaletteID in_colorPaletteID);
    /// Prepares the box in the first palette and shows it.
    static void ShowMessage(std::string_view in_message);

    void UpdateColors(EnumPaletteID in_colorPaletteID);
    void OnButtonCloseClicked();

private:
    void OnLoaded() override;
    void OnInit() override;
    void OnPlayShowAnimation() override;

    static inline Handle<UIMessageBoxPopup> s_instance;

    Handle<Label> m_message;
    Handle<Button> m_buttonClose;
    Handle<Image> m_frameImage;
    Handle<Image> m_screenImage;
    std::vector<Handle<Shadow>> m_frameShadows;
    Handle<Shadow> m_frameRimLightShadow;
    Handle<Image> m_buttonImage;
    Handle<Shadow> m_buttonShadow;
};

} // namespace Tervallo::Game::UI
