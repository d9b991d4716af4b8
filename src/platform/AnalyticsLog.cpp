#include "platform/AnalyticsLog.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <filesystem>

namespace Tervallo::Platform {

void AnalyticsLog::Add(const Json& in_event) {
    if (m_isGivenUp) {
        return;
    }
    try {
        if (Files::Append(m_path, in_event.Dump() + '\n') > LARGEST_FILE) {
            DropOlderHalf();
        }
    } catch (const std::system_error& error) {
        // Whatever stands in the way would stand there at every event, with another line each time.
        m_isGivenUp = true;
        Log::Warning("Analytics events are not being kept in this run: {}", error.what());
    }
}

void AnalyticsLog::Erase() const {
    std::error_code error;
    std::filesystem::remove(m_path, error);
    if (error) {
        Log::Warning("Cannot delete {}: {}", m_path, error.message());
    }
}

void AnalyticsLog::DropOlderHalf() const {
    const std::string lines = Files::Read(m_path, LARGEST_FILE_READ).value_or("");
    const std::size_t lastDropped = lines.find('\n', lines.size() - std::min(lines.size(), LARGEST_FILE / 2));
    Files::Replace(m_path, lastDropped == std::string::npos ? "" : lines.substr(lastDropped + 1));
}

} // namespace Tervallo::Platform
