// Small operations on vectors, widgets, nodes and lists that the whole game shares.
#pragma once

#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {
class Graphic;
}

namespace Tervallo::Core::inline CoreExtensions {

[[nodiscard]] inline Vec2 SetY(Vec2 vector, float value) {
    return {vector.x, value};
}

Graphic& SetAlpha(Graphic& graphic, float a);

/// Puts the node at its parent's origin, unturned and at full size.
Node& ResetLocal(Node& transform);

template <class List>
[[nodiscard]] bool IsNullOrEmpty(const List* list) {
    return !list || std::empty(*list);
}

/// Draws from the game's random source, so that a seed always gives the same order.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count) {
        const auto picked = static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(count)));
        std::swap(list[count - 1], list[picked]);
    }
}

} // namespace Tervallo::Core::inline CoreExtensions
