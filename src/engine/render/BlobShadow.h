// A soft shadow on whatever solid surfaces lie straight below its node. It fades as the node rises.
//
// Settings: size (its length along x and its width along z), reach (the height at which it has faded away),
// caster (nothing at or below this node is shadowed; its own node when left out).
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Box.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

class BlobShadow final : public Component {
public:
    static constexpr Color COLOR{0.08F, 0.06F, 0.2F, 0.45F};

    void Declare(Settings& settings) override;

    /// The part of the world that it can darken, hanging from the node.
    [[nodiscard]] Box Volume() const;
    [[nodiscard]] bool FallsOn(const Node& node) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 m_size{1, 1};
    float m_reach = 8;
    Handle<Node> m_caster;
};

} // namespace Tervallo::inline Engine
