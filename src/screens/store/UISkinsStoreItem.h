// One cell of the store's grid: a skin's picture in tinted layers, its price while it is locked, and an outline while
// it is selected. Cells are pooled, so the same one shows now a car and now an egg.
//
// Settings: productButton, productImage1, productImage2, productImage3, productPreviewImage (may be left out),
// costBannerGameObject, costText, availableCostColor, selectionOutlineImage, simpleBounceTween. Action:
// OnButtonClicked. What no skin tints, such as a car's tyres or an egg's gloss, is part of the skin's pictures.
#pragma once

#include "core/tween/SimpleBounce.h"
#include "engine/math/Color.h"

namespace Tervallo::inline Engine {
class Button;
class Image;
class Label;
} // namespace Tervallo::inline Engine
namespace Tervallo::Game::Skins {
class AbstractSkinData;
class CarSkinData;
class ParcelSkinData;
} // namespace Tervallo::Game::Skins

namespace Tervallo::Game::SkinsStore {

class UISkinsStoreItem final : public Component {
public:
    void Declare(Settings& in_settings) override;

    /// The skin is not copied: it must be the database's own record.
    void Init(int in_index, const Skins::CarSkinData& in_carSkinData);
    void Init(int in_index, const Skins::ParcelSkinData& in_parcelSkinData);

    [[nodiscard]] int Index() const { return m_index; }
    [[nodiscard]] bool IsSelected() const { return m_isSelected; }
    [[nodiscard]] bool HasEnoughCurrency() const;

    void Redraw();
    void SetUnlockedState(bool in_isUnlocked);
    void UpdateState(bool in_isSelected);
    void UpdatePriceText();
    void OnButtonClicked();

private:
    void Assign(int in_index, const Skins::CarSkinData* in_carSkinData, const Skins::ParcelSkinData* in_parcelSkinData);
    void Draw(const Skins::AbstractSkinData& in_skinData, const Skins::AbstractSkinData& in_selectedSkinData);

    Handle<Button> m_productButton;
    Handle<Image> m_productPreviewImage;
    Handle<Image> m_productImage1;
    Handle<Image> m_productImage2;
    Handle<Image> m_productImage3;
    Handle<Node> m_costBannerGameObject;
    Handle<Label> m_costText;
    Color m_availableCostColor = WHITE;
    Handle<Image> m_selectionOutlineImage;
    Core::Tween::SimpleBounce m_simpleBounceTween;

    const Skins::CarSkinData* m_carSkinData = nullptr;
    const Skins::ParcelSkinData* m_parcelSkinData = nullptr;
    int m_cost = 0;
    bool m_isSelected = false;
    int m_index = 0;
};

} // namespace Tervallo::Game::SkinsStore
