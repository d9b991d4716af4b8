/*
 * Works on one uniquely named folder under the system's temporary directory: files go in and come
 * out by a name relative to it.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tervallo::Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "tervallo-XXXXXX") {
    // mkdtemp overwrites the X's in place, so m_path holds the real name from here on.
    if (!mkdtemp(m_path.data())) {
        throw std::runtime_error("cannot make " + m_path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view text) const {
    const fs::path path = fs::path(m_path) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ostringstream text;
    text << std::ifstream(fs::path(m_path) / name, std::ios::binary).rdbuf();
    return text.str();
}

} // namespace Tervallo::Testing
