// Where things were found when the build was configured.
#pragma once

namespace Tervallo::inline Engine::BuildInfo {

extern const char* const CONTENT_FOLDER;
extern const char* const TEXT_FONT;
extern const char* const TITLE_FONT;

} // namespace Tervallo::inline Engine::BuildInfo
