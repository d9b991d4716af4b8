// A fresh folder that is removed again with all that it holds.
#pragma once

#include <string>
#include <string_view>

namespace Tervallo::Testing {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_path; }
    /// Makes the folders on the way too.
    void Write(std::string_view name, std::string_view text) const;
    /// Empty when there is no such file.
    [[nodiscard]] std::string Read(std::string_view name) const;

private:
    std::string m_path;
};

} // namespace Tervallo::Testing
