// A sound, as a recipe: layers of struck notes, each a few sine partials or a band of noise. Times are seconds.
//
//     {"peak": 0.4, "echo": [0.09, 0.25], "layers": [
//         {"notes": [[0, "B5"], [0.07, "E6", 0.8]], "partials": [[1, 1], [4, 0.2]], "attack": 0.002, "decay": 0.1},
//         {"notes": [[0, 900]], "noise": 1.5, "glide": [[0, 1], [0.2, 0.4]], "decay": 0.05, "volume": 0.3}
//     ]}
//
// A note is [start, pitch] or [start, pitch, volume], its pitch a name or Hertz. A partial is [ratio to the pitch,
// strength]; "damping" makes the higher ones die sooner. "noise" is the narrowness of a band around the pitch, "glide"
// multiplies the pitch over the note's life, and "repeat" is [interval, times]. "echo" is [delay, strength]. A sound
// with "loopLength" wraps what rings past that time round to its start, so that it loops without a seam.
#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Tervallo::inline Engine {

class Setting;

class Sound final : public Asset {
public:
    static constexpr int SAMPLE_RATE = 44100;

    struct Note {
        float start = 0;
        float hertz = 0;
        float volume = 1;
    };

    struct Layer {
        std::vector<Note> notes;
        std::vector<Vec2> partials{{1, 1}};
        float damping = 0.5F;
        float noise = 0;
        Curve glide{{{0, 1}}};
        float attack = 0.003F;
        float decay = 0.1F; ///< The time in which a note falls to about a third.
        float volume = 1;
        Vec2 repeat{0, 1};

        void Declare(Settings& settings);
    };

    void Declare(Settings& settings) override;

    /// One channel, scaled so that its loudest sample is the recipe's peak.
    [[nodiscard]] std::vector<float> Synthesize() const;

private:
    std::vector<Layer> m_layers;
    float m_peak = 0.3F;
    Vec2 m_echo;
    float m_loopLength = 0;
};

void Read(const Setting& setting, Sound::Note& note);

} // namespace Tervallo::inline Engine
