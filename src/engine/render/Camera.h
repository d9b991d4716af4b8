// A view of one layer, along its node's +z. Live cameras draw to the screen, except those that a SceneView widget
// shows.
//
// Settings: fieldOfView (vertical), orthographic, near, far, background, onScreen (true), narrowest (a picture
// of less width over height than this sees more above and below, instead of less to the sides).
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

class Camera final : public Component {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// The colour of the sky, which distant things also fade into.
    [[nodiscard]] Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color color) { m_background = color; }
    /// The height that an orthographic camera sees, in world units.
    void SetOrthographicHeight(float height) { m_orthographicHeight = height; }

    [[nodiscard]] float Far() const { return m_far; }
    [[nodiscard]] bool IsOnScreen() const { return m_isOnScreen; }

    /// From the world to clip space, for a picture of that width over height.
    [[nodiscard]] Mat4 ViewProjection(float aspect) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Mat4 Projection(float aspect) const;

    float m_fieldOfView = 50;
    float m_narrowest = 0;
    bool m_isOrthographic = false;
    float m_orthographicHeight = 10;
    float m_near = 1;
    float m_far = 1000;
    Color m_background = BLACK;
    bool m_isOnScreen = true;
};

} // namespace Tervallo::inline Engine
