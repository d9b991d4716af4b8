#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace Tervallo::inline Engine::Log {
namespace {

Sink s_sink;
int s_errorCount = 0;

} // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Error) {
        ++s_errorCount;
    }
    if (s_sink) {
        s_sink(level, text);
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A closed standard error is no reason to stop the game, so the result is not looked at.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Sink Redirect(Sink sink) {
    return std::exchange(s_sink, std::move(sink));
}

int ErrorCount() {
    return s_errorCount;
}

} // namespace Tervallo::inline Engine::Log
