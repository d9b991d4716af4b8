/*
 * Scrolls by shifting the content's anchored position inside its window. The offset is not stored
 * but worked out from where the content stands, so outside changes to the layout are picked up.
 * Input only sets the grip, the wheel distance or, in Drag, the offset itself; OnAfterFrame then
 * does one of three things: measures speed while gripped, follows the wheel while distance is
 * left, or else coasts and springs back. SetOffset does not clamp, which is what lets content be
 * pulled past its end.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/RectTransform.h"

#include <cmath>

namespace Tervallo::inline Engine {
namespace {

// Rates are per second of unscaled time: a list feels the same whatever the game's pace.
constexpr float FRICTION = 3;
constexpr float STOPPING_SPEED = 8;
constexpr float FLICK_RESPONSE = 25;
constexpr float WHEEL_RESPONSE = 18;
constexpr float UNITS_PER_NOTCH = 170;
constexpr float SPRING_BACK_SECONDS = 0.08F;
constexpr float SETTLING_DISTANCE = 0.1F;
/// Pulled past its end, the content gives ever less, and never more than this.
constexpr float LONGEST_STRETCH = 220;

// The share of a remaining way to cover in this time. Being exponential, it leaves the same
// remainder after two half steps as after one whole step. At a rate of 18, a frame of 1/60 s
// covers about 26%.
float ShareAfter(float seconds, float rate) {
    return 1 - std::exp(-rate * seconds);
}

} // namespace

void ScrollView::Declare(Settings& settings) {
    settings.Required("content", m_content);
    settings.Optional("horizontal", m_isHorizontal);
    settings.Optional("vertical", m_isVertical);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Rect range = Range();
    const auto along = [&](int axis) {
        // An axis with no room to scroll would divide by zero, so it reports the pivot, where such
        // content rests. Where there is room, the range starts at 0 and needs no subtracting.
        return range.size[axis] > 0 ? offset[axis] / range.size[axis] : m_content->Pivot()[axis];
    };
    return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Halt();
    const Rect range = Range();
    SetOffset(range.position + range.size * position);
}

void ScrollView::Halt() {
    m_velocity = {};
    m_wheelDistance = {};
}

void ScrollView::BeginDrag(Vec2 point) {
    m_lastOffset = Offset();
    // Gripped at 30 with an offset of 100, the sum is 130; a pointer at 50 then asks for an offset
    // of 80.
    m_grip = m_lastOffset + point;
}

void ScrollView::Drag(Vec2 point) {
    if (m_grip) {
        const Vec2 wanted = *m_grip - point;
        const Vec2 excess = wanted - Clamp(wanted);
        // The stretch begins at half the pull and approaches 220 without reaching it: 220 past the
        // end shows as about 73, 440 as 110.
        SetOffset(Clamp(wanted) + excess * LONGEST_STRETCH / (glm::abs(excess) + 2 * LONGEST_STRETCH));
    }
}

void ScrollView::TurnWheel(float notches) {
    m_velocity = {};
    m_wheelDistance += (m_isVertical ? Vec2(0, 1) : Vec2(-1, 0)) * notches * UNITS_PER_NOTCH;
    // Cut to what can still be scrolled, so turning on at the end stores up nothing. At offset 100
    // of 200, one notch of 170 leaves 100 to go.
    m_wheelDistance = Clamp(Offset() + m_wheelDistance) - Offset();
}

void ScrollView::OnLoaded() {
    const Node* window = m_content->GetNode().Parent();
    m_window = window ? window->Get<RectTransform>() : nullptr;
    // Offset and Range use the window unchecked, so content without one is refused at loading.
    if (!m_window) {
        throw std::runtime_error("the content's parent is the window, and needs a RectTransform");
    }
}

void ScrollView::OnDisable() {
    EndDrag();
    Halt();
}

void ScrollView::OnAfterFrame(float /*deltaTime*/) {
    const float seconds = GameClock().UnscaledDelta();
    // The speed below is divided by this time.
    if (seconds <= 0) {
        return;
    }
    if (m_grip) {
        // Smoothed over several frames, so one uneven frame does not decide the flick, and a
        // finger that rests before letting go brings the speed down towards zero.
        m_velocity = Lerp(m_velocity, (Offset() - m_lastOffset) / seconds, ShareAfter(seconds, FLICK_RESPONSE));
        m_lastOffset = Offset();
    } else if (m_wheelDistance != Vec2(0)) {
        FollowWheel(seconds);
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    Vec2 offset = Offset();
    const Vec2 nearest = Clamp(offset);
    for (const int axis : {0, 1}) {
        float& speed = m_velocity[axis];
        // Each axis is handled by itself: one may spring back from beyond its end while the other
        // still coasts.
        if (std::abs(offset[axis] - nearest[axis]) > SETTLING_DISTANCE) {
            offset[axis] = SmoothDamp(offset[axis], nearest[axis], speed, SPRING_BACK_SECONDS, seconds);
        } else if (std::abs(speed) > STOPPING_SPEED) {
            speed *= 1 - ShareAfter(seconds, FRICTION);
            offset[axis] += speed * seconds;
        } else {
            speed = 0;
        }
    }
    SetOffset(offset);
}

void ScrollView::FollowWheel(float seconds) {
    // A share of the rest would never bring it to zero. The last piece is taken whole, which
    // leaves exactly zero and lets OnAfterFrame go back to coasting.
    const bool arrives = glm::length(m_wheelDistance) < 1;
    const Vec2 step = arrives ? m_wheelDistance : m_wheelDistance * ShareAfter(seconds, WHEEL_RESPONSE);
    m_wheelDistance -= step;
    SetOffset(Offset() + step);
}

Vec2 ScrollView::Offset() const {
    const Node& content = m_content->GetNode();
    // The content's lower-left corner in the window's space, with its scale counted. A window 100
    // wide and content 300 wide, both centred, have corners at -50 and -150, so the offset is 100.
    const Vec2 corner = Vec2(content.LocalPosition()) + m_content->LocalRect().position * Vec2(content.LocalScale());
    return m_window->LocalRect().position - corner;
}

void ScrollView::SetOffset(Vec2 offset) {
    // A larger offset moves the content the other way, hence old minus new. The flags act as 0 or
    // 1 and cancel an axis that does not scroll.
    const Vec2 shift = (Offset() - offset) * Vec2(m_isHorizontal, m_isVertical);
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + shift);
}

Rect ScrollView::Range() const {
    const Vec2 contentSize = m_content->LocalRect().size * Vec2(m_content->GetNode().LocalScale());
    // Content 300 high in a window of 400 has an excess of -100. With a pivot of 1 the only offset
    // allowed is -100, at which the top edges meet.
    const Vec2 excess = contentSize - m_window->LocalRect().size;
    // Content smaller than the window rests where its pivot says: a short list stays at the top.
    return {glm::min(excess, 0.0F) * m_content->Pivot(), glm::max(excess, 0.0F)};
}

Vec2 ScrollView::Clamp(Vec2 offset) const {
    const Rect range = Range();
    return glm::clamp(offset, range.position, range.Max());
}

} // namespace Tervallo::inline Engine
