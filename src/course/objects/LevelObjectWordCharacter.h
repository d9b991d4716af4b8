// The next letter of the bonus word, floating over the course. There is only one, which is placed again and again.
#pragma once

#include "course/LevelObject.h"
#include "engine/math/Color.h"
#include "engine/physics/ContactListener.h"
#include "game/GameReports.h"

namespace Tervallo::inline Engine {
class ClipPlayer;
class Label;
}

namespace Tervallo::Game::Level {

class LevelObjectWordCharacter final : public LevelObject, public ContactListener {
public:
    using WordCharacterInfo = Game::WordCharacterInfo;

    void Declare(Settings& settings) override;

    [[nodiscard]] EnumSpawnLevelObjectType LevelObjectType() const override {
        return EnumSpawnLevelObjectType::WordCharacter;
    }
    /// Free to be placed: not waiting on the course to be collected.
    [[nodiscard]] bool IsAvailable() const { return !m_isActive; }
    void SetChar(char32_t in_char);

    void OnInitialize(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factoryParent) override;
    void OnSpawnAtPoint(const Node& in_point) override;
    void Activate() override {}
    void Deactivate() override {}
    void OnEndRace() override;
    /// Takes the letter off the course.
    void Hide();

    void OnTriggerEnter(Collider& in_other) override;

private:
    void OnCreate() override { Hide(); }
    void ShowAsLive(bool in_isLive);
    Routine PlayAnimationOnCollect();

    TagList m_triggeringTagsList;
    Handle<Label> m_characterText;
    Color m_characterTextColor;
    Color m_characterTextColorEndRace;
    /// The first is shown while the letter can be collected, the second after the race.
    std::vector<Handle<Node>> m_circles;
    Handle<ClipPlayer> m_ownAnimation;
    Handle<Node> m_animationContainer;
    char32_t m_char = U' ';
    bool m_isActive = false;
    Handle<GameMode::AbstractGameMode> m_gameMode;
};

} // namespace Tervallo::Game::Level
