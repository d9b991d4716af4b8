#include "platform/AnalyticsLog.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <filesystem>
#include <utility>

namespace Tervallo::Platform {

void AnalyticsLog::Add(const Json& in_event) {
    try {
        if (Files::Append(m_path, in_event.Dump() + '\n') > LARGEST_FILE) {
            DropOlderHalf();
        }
    } catch (const std::system_error& error) {
        if (!std::exchange(m_hasWarned, true)) {
            Log::Warning("Analytics events are not being kept: {}", error.what());
        }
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
    const std::string lines = Files::Read(m_path).value_or("");
    const std::size_t lastDropped = lines.find('\n', lines.size() - std::min(lines.size(), LARGEST_FILE / 2));
    Files::Replace(m_path, lastDropped == std::string::npos ? "" : lines.substr(lastDropped + 1));
}

} // namespace Tervallo::Platform
