// An animation: properties of nodes and their components, each following its keys through time.
//
//     {"name": "Pop", "loop": false, "tracks": [
//         {"node": "Panel/Icon", "property": "scale", "keys": [[0, 0], [0.2, 1.2], [0.3, 1]]},
//         {"node": ".", "property": "anchoredPosition", "keys": [[0, [0, 900]], [0.5, [0, 0]]]}
//     ]}
//
// A property is position, rotation (degrees about z, or about x, y, z) or scale of the node, or one that an Animatable
// component on it has. A value is one number for all its parts (not for a place), or a list of up to four. Values pass
// smoothly through the keys and never overshoot them; two keys make a straight line.
#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

#include <array>
#include <string>

namespace Tervallo::inline Engine {

class Clip final : public Asset {
public:
    struct Track {
        std::string node = ".";
        std::string property;
        std::array<Curve, 4> curves;

        void Declare(Settings& settings);
        [[nodiscard]] Vec4 Evaluate(float time) const;
    };

    void Declare(Settings& settings) override;

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] bool IsLooping() const { return m_isLooping; }
    /// The time of its last key.
    [[nodiscard]] float Length() const { return m_length; }
    [[nodiscard]] std::span<const Track> Tracks() const { return m_tracks; }

private:
    std::string m_name;
    bool m_isLooping = false;
    float m_length = 0;
    std::vector<Track> m_tracks;
};

} // namespace Tervallo::inline Engine
