// The log: plain, warning and error lines, written to standard error unless a sink takes them.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Tervallo::inline Engine {
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

/// Sends every line to `sink` (to standard error when it is empty) and returns the sink that it replaces.
Sink Redirect(Sink sink);

/// How many error lines this process has logged.
[[nodiscard]] int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// Runs a callback; an error that it throws is logged, and the caller goes on.
template <class Function>
void RunLoggingErrors(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}

} // namespace Tervallo::inline Engine
