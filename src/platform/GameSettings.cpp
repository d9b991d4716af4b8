#include "platform/GameSettings.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Crypto.h"

#include <algorithm>

namespace Tervallo::Platform {

GameSettings GameSettings::Load() {
    auto& library = Service<ContentLibrary>();
    return ReadContent<GameSettings>(library, library.Document("settings"));
}

void GameSettings::Declare(Settings& in_settings) {
    in_settings.Required("saveKey", saveKey);
    // The cipher takes the bytes as the key, and a character beyond ASCII is more than one of them.
    const bool isAscii =
        std::ranges::all_of(saveKey, [](char in_byte) { return static_cast<unsigned char>(in_byte) < 0x80; });
    in_settings.Check(saveKey.size() == Crypto::AES_KEY_BYTES && isAscii, "saveKey", "must be 32 ASCII characters");
    in_settings.Optional("supportText", supportText);
    in_settings.Optional("localSignIn", localSignIn);
}

} // namespace Tervallo::Platform
