// Plays animation clips (see Clip.h), in scaled time, on its node and the nodes below it. Being switched off stops it.
//
// Settings: clips (the first is the default), playOnEnable.
#pragma once

#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Tervallo::inline Engine {

class Clip;

class ClipPlayer final : public Component {
public:
    void Declare(Settings& settings) override;

    /// Starts the default clip, or the named one, from its beginning, and shows that first pose at once.
    /// An unknown name throws.
    void Play() { Start(0); }
    void Play(std::string_view clipName);
    void Stop() { m_isPlaying = false; }
    /// Shows the first pose of the clip last played, or of the default clip.
    void Rewind();

    [[nodiscard]] bool IsPlaying() const { return m_isPlaying; }
    [[nodiscard]] float DefaultClipLength() const;

private:
    struct Target {
        Handle<Node> node;
        Animatable::Setter set;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame(float deltaTime) override;

    void Start(std::size_t clip);
    void ShowPose() const;

    std::vector<const Clip*> m_clips;
    bool m_playOnEnable = false;
    /// For each clip, one for each of its tracks.
    std::vector<std::vector<Target>> m_targets;
    std::size_t m_current = 0;
    float m_time = 0;
    bool m_isPlaying = false;
};

} // namespace Tervallo::inline Engine
