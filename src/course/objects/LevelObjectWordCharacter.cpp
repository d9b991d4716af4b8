#include "course/objects/LevelObjectWordCharacter.h"

#include "engine/content/Settings.h"
#include "engine/render/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "game/AbstractGameMode.h"

namespace Tervallo::Game::Level {
namespace {

constexpr std::string_view COLLECT_CLIP = "Word_Character_Animation_On_Collect";
constexpr float COLLECT_SECONDS = 0.5F;
constexpr float END_RACE_ALPHA = 0.25F;

} // namespace

void LevelObjectWordCharacter::Declare(Settings& settings) {
    settings.Optional("triggeringTagsList", m_triggeringTagsList);
    settings.Required("characterText", m_characterText);
    settings.Required("circles", m_circles);
    settings.Check(m_circles.size() >= 2, "circles", "needs one for the race and one for after it");
    settings.Required("ownAnimation", m_ownAnimation);
    settings.Required("animationContainer", m_animationContainer);
}

void LevelObjectWordCharacter::SetChar(char32_t in_char) {
    m_char = in_char;
    m_characterText->SetText(EncodeUtf8({&in_char, 1}));
    m_characterText->SetColor(m_characterTextColor);
}

void LevelObjectWordCharacter::OnInitialize(GameMode::AbstractGameMode& in_gameMode,
                                            LevelObjectFactory& /*in_factoryParent*/) {
    m_gameMode = &in_gameMode;
    m_characterTextColor = m_characterText->GetColor();
    m_characterTextColorEndRace = m_characterTextColor.WithAlpha(END_RACE_ALPHA);
}

void LevelObjectWordCharacter::OnSpawnAtPoint(const Node& in_point) {
    // The letter before may still be in its collect animation, which would end by hiding this one.
    StopAllRoutines();
    m_ownAnimation->Stop();

    GetNode().SetPosition(in_point.Position());
    GetNode().SetActive(true);
    // The collect clip flies the badge up and ahead as it shrinks it: its first pose puts every node it moves back
    // over the trigger, where the car will pick the letter up.
    m_ownAnimation->Rewind();
    m_animationContainer->SetLocalScale(Vec3(1));
    ShowAsLive(true);
}

void LevelObjectWordCharacter::OnEndRace() {
    m_characterText->SetColor(m_characterTextColorEndRace);
    ShowAsLive(false);
}

void LevelObjectWordCharacter::Hide() {
    m_isActive = false;
    GetNode().SetActive(false);
}

void LevelObjectWordCharacter::ShowAsLive(bool in_isLive) {
    m_isActive = in_isLive;
    m_circles[0]->SetActive(in_isLive);
    m_circles[1]->SetActive(!in_isLive);
}

void LevelObjectWordCharacter::OnTriggerEnter(Collider& in_other) {
    if (!m_isActive || !HasListedTag(in_other, m_triggeringTagsList)) {
        return;
    }
    m_gameMode->OnWordCharacterCollected(WordCharacterInfo{m_char});
    m_isActive = false;
    StartRoutine(PlayAnimationOnCollect());
}

Routine LevelObjectWordCharacter::PlayAnimationOnCollect() {
    m_ownAnimation->Play(COLLECT_CLIP);
    co_await Wait{COLLECT_SECONDS};
    Hide();
}

} // namespace Tervallo::Game::Level
