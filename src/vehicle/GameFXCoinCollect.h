// The "+3" that floats over the car. It counts the balance changes that follow each other within a second.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class Canvas;
class Label;
} // namespace Tervallo::inline Engine

namespace Tervallo::Game {

class GameFXCoinCollect final : public Component {
public:
    void Declare(Settings& in_settings) override;

    void Initialize() { Hide(); }
    void Show();
    void Hide();
    void OnGameStart(Node* in_target);
    void OnGameOver();

private:
    void OnAfterFrame(float in_deltaTime) override;

    Handle<Node> m_followTarget;
    bool m_canFollowTarget = false;
    Handle<Node> m_canvasGameObject;
    Handle<Canvas> m_canvas;
    Handle<Label> m_numberText;
    int m_counter = 0;
    float m_time = 0; ///< Seconds since the last change.
};

} // namespace Tervallo::Game
