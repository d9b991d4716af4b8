#include "platform/AnalyticsLog.h"

#include "engine/base/Log.h"

#include <filesystem>

namespace Tervallo::Platform {

void AnalyticsLog::Add(const Json& in_event) {
    if (m_isGivenUp) {
        return;
    }
    try {
        // The lines to halve are read from the file just written into: what has taken its name since is not the log.
        if (const auto lines = Files::AppendLine(
                m_path, in_event.Dump(),
                {.readAbove = LARGEST_FILE, .largestRead = LARGEST_FILE_READ, .roomToLeave = ROOM_LEFT_FOR_THE_SAVE},
                m_calls)) {
            DropOlderHalf(*lines);
        }
    } catch (const std::system_error& error) {
        // Whatever stands in the way would stand there at every event, with another line each time.
        m_isGivenUp = true;
        const std::string_view why =
            error.code() == std::errc::no_space_on_device ? ", to leave the room on the disk to the progress" : "";
        Log::Warning("Analytics events are not being kept in this run{}: {}", why, error.what());
    }
}

void AnalyticsLog::Erase() const {
    // A read-only disk refuses to remove even a name that is not there, and there is nothing to say about no log.
    std::error_code error;
    if (std::filesystem::symlink_status(m_path, error).type() == std::filesystem::file_type::not_found) {
        return;
    }
    if (m_calls.unlink(m_path.c_str()) != 0) {
        const int failure = errno;
        Log::Warning("Cannot delete {}: {}", m_path, std::generic_category().message(failure));
    }
}

void AnalyticsLog::DropOlderHalf(std::string_view in_lines) const {
    const std::size_t lastDropped = in_lines.find('\n', in_lines.size() - std::min(in_lines.size(), LARGEST_FILE / 2));
    try {
        Files::Replace(m_path, lastDropped == std::string::npos ? "" : in_lines.substr(lastDropped + 1), m_calls);
    } catch (const Files::FolderNotSynced& error) {
        // The halved log is in place, and the next events go into it; a power cut could only bring the longer one back.
        Log::Warning("The halved analytics log may not survive a power cut: {}", error.what());
    }
}

} // namespace Tervallo::Platform
