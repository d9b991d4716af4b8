// The input is preferences.json.
#include "fuzz/Fuzzing.h"

namespace Tervallo::Fuzzing {

void TryInput(std::string_view in_text) {
    const std::string folder = FreshOptions().saveFolder;
    const std::string path = folder + "/preferences.json";
    Files::Append(path, in_text);
    {
        // The inner scope ends this object before the file is read, so the second one can know the
        // value only from the disk.
        Preferences preferences(folder);
        preferences.SetInt("added", 1);
        Require(preferences.Flush(), "progress is saved, whatever was found");
    }
    const std::optional<std::string> written = Files::Read(path);
    Preferences preferences(folder);
    // A flush with nothing changed has to leave the file the same, byte for byte.
    Require(preferences.GetInt("added") == 1 && preferences.Flush() && Files::Read(path) == written,
            "what was written is read back as it was");
}

} // namespace Tervallo::Fuzzing
