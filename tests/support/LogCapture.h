// Takes the log's lines while it exists. Errors that the test has not taken by the end fail it.
#pragma once

#include "engine/base/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace Tervallo::Testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines of one level since the last call.
    std::vector<std::string> TakeInfos() { return std::exchange(m_infos, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

private:
    Log::Sink m_previous;
    std::vector<std::string> m_infos;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
};

} // namespace Tervallo::Testing
