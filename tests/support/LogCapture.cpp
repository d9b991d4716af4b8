/*
 * Sorts log lines by level while it is in place, and puts the previous sink back before it reports
 * leftover errors, so nothing is sent to a dying object.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Tervallo::Testing {

LogCapture::LogCapture() {
    m_previous = Log::Redirect([this](Log::Level level, std::string_view text) {
        auto& lines = level == Log::Level::Error ? m_errors : level == Log::Level::Warning ? m_warnings : m_infos;
        lines.emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    Log::Redirect(std::move(m_previous));
    if (!m_errors.empty()) {
        ADD_FAILURE() << m_errors.size() << " unexpected errors were logged, the first: " << m_errors.front();
    }
}

} // namespace Tervallo::Testing
