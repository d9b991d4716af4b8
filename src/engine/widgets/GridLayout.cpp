/*
 * Places the children anew after each frame, so changes to the fields or to the children show
 * without a call.
 */
#include "engine/widgets/GridLayout.h"

#include "engine/content/Settings.h"
#include "engine/widgets/RectTransform.h"

namespace Tervallo::inline Engine {

void GridLayout::Declare(Settings& settings) {
    settings.Optional("cellSize", cellSize);
    settings.Optional("spacing", spacing);
    settings.Optional("columns", columns);
    settings.Optional("paddingTop", paddingTop);
    settings.Optional("paddingBottom", paddingBottom);
    settings.Check(columns > 0, "columns", "must be positive");
}

void GridLayout::LayOut() const {
    constexpr Vec2 TOP_MIDDLE{0.5F, 1};
    const Vec2 pitch = cellSize + spacing;
    const float rowWidth = pitch.x * static_cast<float>(columns) - spacing.x;
    // The lower left corner of the first cell, from the top middle. Three columns of 100 with
    // spacing 10 make a row of 320, so x is -160.
    const Vec2 firstCorner(-rowWidth / 2, -static_cast<float>(paddingTop) - cellSize.y);

    int index = 0;
    for (const auto& child : GetNode().Children()) {
        // Children that are inactive or have no RectTransform leave no empty cell.
        auto* cell = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (!cell) {
            continue;
        }
        if (cell->SizeDelta() != cellSize || cell->AnchorMin() != TOP_MIDDLE || cell->AnchorMax() != TOP_MIDDLE) {
            cell->SetAnchors(TOP_MIDDLE, TOP_MIDDLE);
            cell->SetSizeDelta(cellSize);
        }
        // With three columns, index 4 is column 1 of row -1; rows count down because y points up.
        const Vec2i place(index % columns, -(index / columns));
        // The position is that of the pivot, hence the last term.
        cell->SetAnchoredPosition(firstCorner + Vec2(place) * pitch + cell->Pivot() * cellSize);
        ++index;
    }
}

} // namespace Tervallo::inline Engine
