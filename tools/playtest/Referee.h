// Watches a game from frame to frame for what no order of taps may bring about: a logged error, pages that do not
// belong together, and coins that come or go without a reason.
#pragma once

#include "core/ui/EnumUIPageName.h"
#include "engine/scene/Scene.h"
#include "game/AbstractGameMode.h"

namespace Tervallo::Platform {
class VideoCard;
}
namespace Tervallo::GameMode::Endless {
class GameModeWorld1Endless;
}

namespace Tervallo::Playtest {

class Referee {
public:
    using Page = Core::UI::EnumUIPageName;

    /// What has been seen to happen, which tells whether a run has been everywhere.
    struct Tally {
        int races = 0;
        int purchases = 0;
        int wordsPaid = 0;
        int videosPaid = 0;
    };

    explicit Referee(Scene& in_scene);

    /// After every frame. Throws std::runtime_error, which names the rule that was broken.
    void Inspect();

    [[nodiscard]] bool IsShown(Page in_page) const;
    [[nodiscard]] bool IsRacing() const { return m_last.isRacing; }
    [[nodiscard]] bool IsVideoPlaying() const { return m_last.isVideoPlaying; }
    [[nodiscard]] const Tally& GetTally() const { return m_tally; }

private:
    struct Facts {
        std::vector<Page> pages;
        bool isRacing;
        bool isVideoPlaying;
        int errors;
        int coins;
        int worthOfOwnedSkins;
        Game::WordCollectorInfo word;
    };

    [[nodiscard]] Facts Look() const;
    void InspectPages() const;
    void InspectCoins(const Facts& in_before);

    Handle<GameMode::Endless::GameModeWorld1Endless> m_mode;
    Handle<Platform::VideoCard> m_video;
    Facts m_last;
    bool m_isVideoRewardDue = false;
    Tally m_tally;
};

} // namespace Tervallo::Playtest
