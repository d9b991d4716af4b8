/*
 * Gives the fuzzing library its entry point, which hands the bytes as text to the one TryInput
 * that is linked in. Require and FreshOptions serve those targets.
 */
#include "fuzz/Fuzzing.h"

#include "engine/base/Log.h"
#include "support/TemporaryFolder.h"

#include <filesystem>

namespace Tervallo::Fuzzing {

void Require(bool in_holds, const char* in_promise) {
    if (!in_holds) {
        fmt::print(stderr, "It is not true that {}.\n", in_promise);
        // An abort cannot be caught, so a target's own catch blocks do not hide a broken promise.
        std::abort();
    }
}

Runtime::Options FreshOptions() {
    // One folder serves the whole process; only its save folder is made anew.
    static const Testing::TemporaryFolder s_folder;
    const std::string saveFolder = s_folder.Path() + "/save";
    std::filesystem::remove_all(saveFolder);
    std::filesystem::create_directory(saveFolder);
    return {.contentFolder = BuildInfo::CONTENT_FOLDER, .saveFolder = saveFolder, .isNetworkAssumedUp = true};
}

} // namespace Tervallo::Fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_bytes, std::size_t in_size) {
    // Complaints about the input are what is expected of a reader.
    Tervallo::Log::Redirect([](Tervallo::Log::Level, std::string_view) {});
    Tervallo::Fuzzing::TryInput({reinterpret_cast<const char*>(in_bytes), in_size});
    return 0;
}
