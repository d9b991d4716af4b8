// A modal card of the local platform. Its node is authored switched off, and is on for as long as the card is open.
// Action: Close.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {
class Label;
}

namespace Tervallo::Platform {

class Card : public Component {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] bool IsOpen() const { return GetNode().IsActiveSelf(); }
    void Close() { GetNode().SetActive(false); }

protected:
    void Open() { GetNode().SetActive(true); }
};

/// The scene's card of that class, open or not; null when there is none that could be seen.
template <std::derived_from<Card> T>
[[nodiscard]] T* FindCard() {
    for (const Handle<T>& card : Scene::Current().FindAll<T>(true)) {
        const Node* parent = card->GetNode().Parent();
        if (!parent || parent->IsActive()) {
            return card.Get();
        }
    }
    return nullptr;
}

template <std::derived_from<Card> T, class... Args>
void ShowCard(Args&&... in_args) {
    if (T* card = FindCard<T>()) {
        card->Show(std::forward<Args>(in_args)...);
    } else {
        Log::Warning("This scene has no {} to show.", TypeName(typeid(T)));
    }
}

} // namespace Tervallo::Platform
