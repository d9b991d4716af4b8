// content/settings.json: what belongs to a release of the game rather than to any scene.
#pragma once

#include <string>

namespace Tervallo::inline Engine {
class Settings;
}

namespace Tervallo::Platform {

struct GameSettings {
    /// From the running game's content. Throws on a fault in the file.
    [[nodiscard]] static GameSettings Load();

    void Declare(Settings& in_settings);

    /// 32 characters, whose bytes are the AES key of the saved progress.
    std::string saveKey;
    /// What the contact card says.
    std::string supportText;
    /// Whether signing in to the local profile succeeds.
    bool localSignIn = true;
};

} // namespace Tervallo::Platform
