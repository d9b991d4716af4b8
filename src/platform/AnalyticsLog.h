// Analytics events as lines of JSON in a file. When the file is full, its older half goes; when the disk is nearly
// full, the log stops, and leaves the room to the player's progress.
#pragma once

#include "engine/base/Json.h"
#include "engine/storage/Files.h"

namespace Tervallo::Platform {

class AnalyticsLog {
public:
    static constexpr std::size_t LARGEST_FILE = 1'000'000;
    /// A file larger than this, when it is to be halved, has grown by other hands, and is not read.
    static constexpr std::size_t LARGEST_FILE_READ = 2 * LARGEST_FILE;
    /// The log is only a record, and never takes the last of the room that the save needs: a save, with its draft, the
    /// request's file and a copy of a damaged save, is a few pages. A halving's draft fits in it too.
    static constexpr std::uintmax_t ROOM_LEFT_FOR_THE_SAVE = std::uintmax_t{1} << 20U;

    explicit AnalyticsLog(std::string in_path, Files::SystemCalls in_calls = Files::SystemCalls::Real())
        : m_path(std::move(in_path)), m_calls(std::move(in_calls)) {}

    /// A failure never reaches the caller, and a line that cannot be written leaves the file as it was. It is logged
    /// as a warning, and no event is kept for the rest of the run, as on a disk with less room than
    /// ROOM_LEFT_FOR_THE_SAVE; only a halved log that may not outlast a power cut is a warning alone, since the log is
    /// in place all the same.
    void Add(const Json& in_event);
    /// Removes the log, where there is one. A failure is logged as a warning.
    void Erase() const;

private:
    void DropOlderHalf(std::string_view in_lines) const;

    std::string m_path;
    Files::SystemCalls m_calls;
    bool m_isGivenUp = false;
};

} // namespace Tervallo::Platform
