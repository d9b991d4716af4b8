#include "platform/GameSettings.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Crypto.h"

namespace Tervallo::Platform {

GameSettings GameSettings::Load() {
    auto& library = Service<ContentLibrary>();
    return ReadContent<GameSettings>(library, library.Document("settings"));
}

void GameSettings::Declare(Settings& in_settings) {
    in_settings.Required("saveKey", saveKey);
    in_settings.Check(saveKey.size() == Crypto::AES_KEY_BYTES, "saveKey", "must be 32 ASCII characters");
    in_settings.Optional("supportText", supportText);
    in_settings.Optional("localSignIn", localSignIn);
}

} // namespace Tervallo::Platform
