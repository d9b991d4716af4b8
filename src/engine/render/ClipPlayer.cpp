/*
 * Resolves the tracks of its clips to setters once, when loaded, so that playing needs no lookup
 * by name. Start picks a clip and shows its first pose; OnFrame then moves the time on and passes
 * each track's value to its setter through ShowPose. Clips and targets share their indices, as do
 * the tracks within a clip.
 */
#include "engine/render/ClipPlayer.h"

#include "engine/content/Settings.h"
#include "engine/render/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Tervallo::inline Engine {
namespace {

Node* FindBelow(Node& root, std::string_view path) {
    Node* node = &root;
    for (const std::string_view name : Split(path, '/')) {
        // A "." stays where it is, and once a name is not found the null is carried through the
        // rest of the path.
        node = node && name != "." ? node->FindChild(name) : node;
    }
    return node;
}

Animatable::Setter FindSetter(Node& node, std::string_view property) {
    if (property == "position") {
        // The setter holds a plain reference to the node, which is why ShowPose asks the handle
        // before calling it.
        return [&node](Vec4 value) { node.SetLocalPosition(value); };
    }
    if (property == "rotation") {
        return [&node](Vec4 value) { node.SetLocalRotation(RotationFromEuler(value)); };
    }
    if (property == "scale") {
        return [&node](Vec4 value) { node.SetLocalScale(value); };
    }
    // The node's own properties come first, then the first component that offers one of that name.
    for (const auto& component : node.Components()) {
        auto* animatable = dynamic_cast<Animatable*>(component.get());
        if (auto setter = animatable ? animatable->FindProperty(property) : nullptr) {
            return setter;
        }
    }
    return {};
}

} // namespace

void ClipPlayer::Declare(Settings& settings) {
    settings.Required("clips", m_clips);
    settings.Optional("playOnEnable", m_playOnEnable);
    settings.Check(!m_clips.empty(), "clips", "needs at least one");
}

void ClipPlayer::OnLoaded() {
    for (const Clip* clip : m_clips) {
        std::vector<Target>& targets = m_targets.emplace_back();
        for (const Clip::Track& track : clip->Tracks()) {
            Node* node = FindBelow(GetNode(), track.node);
            targets.push_back({node, node ? FindSetter(*node, track.property) : nullptr});
            // A missing node leaves the setter empty as well, so this one test catches both cases.
            if (!targets.back().set) {
                throw std::runtime_error(fmt::format(R"(clip "{}" animates "{}" of "{}", but there is no such {})",
                                                     clip->Name(), track.property, track.node,
                                                     node ? "property" : "node"));
            }
        }
    }
}

void ClipPlayer::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void ClipPlayer::Play(std::string_view clipName) {
    const auto found = std::ranges::find(m_clips, clipName, &Clip::Name);
    if (found == m_clips.end()) {
        throw std::invalid_argument(fmt::format(R"("{}" has no clip "{}")", GetNode().Name(), clipName));
    }
    Start(static_cast<std::size_t>(found - m_clips.begin()));
}

void ClipPlayer::Start(std::size_t clip) {
    // Must come before Rewind, which shows the pose of the current clip.
    m_current = clip;
    Rewind();
    m_isPlaying = true;
}

void ClipPlayer::Rewind() {
    m_time = 0;
    ShowPose();
}

float ClipPlayer::DefaultClipLength() const {
    return m_clips.at(0)->Length();
}

void ClipPlayer::OnFrame(float deltaTime) {
    if (!m_isPlaying) {
        return;
    }
    const Clip& clip = *m_clips[m_current];
    // A looping clip of length 0.3 at time 0.25 goes on to 0.05 after a frame of 0.1, so the
    // excess is not lost.
    m_time = clip.IsLooping() ? std::fmod(m_time + deltaTime, clip.Length()) : m_time + deltaTime;
    // The wrapped time stays below the length, so only a clip that does not loop ends here. Its
    // pose is still shown below for this last frame.
    m_isPlaying = m_time < clip.Length();
    ShowPose();
}

void ClipPlayer::ShowPose() const {
    const auto tracks = m_clips.at(m_current)->Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (const Target& target = m_targets[m_current][i]; target.node) {
            target.set(tracks[i].Evaluate(m_time));
        }
    }
}

} // namespace Tervallo::inline Engine
