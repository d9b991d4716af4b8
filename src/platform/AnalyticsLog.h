// Analytics events as lines of JSON in a file. When the file is full, its older half goes.
#pragma once

#include "engine/base/Json.h"

namespace Tervallo::Platform {

class AnalyticsLog {
public:
    static constexpr std::size_t LARGEST_FILE = 1'000'000;

    explicit AnalyticsLog(std::string in_path) : m_path(std::move(in_path)) {}

    /// A failure never reaches the caller; the first one is logged as a warning.
    void Add(const Json& in_event);
    void Erase() const;

private:
    void DropOlderHalf() const;

    std::string m_path;
    bool m_hasWarned = false;
};

} // namespace Tervallo::Platform
