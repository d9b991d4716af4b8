// What the fuzz targets share. Each defines TryInput; a crash, a leak, an escaping exception and a hang are findings.
#pragma once

#include "app/Application.h"

namespace Tervallo::Fuzzing {

void TryInput(std::string_view in_text);

/// Makes a finding of a promise that was not kept.
void Require(bool in_holds, const char* in_promise);

/// The shipped content, and a save folder that has just been emptied.
[[nodiscard]] Runtime::Options FreshOptions();

} // namespace Tervallo::Fuzzing
