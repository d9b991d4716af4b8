// One HTTP GET that never makes a frame wait. Destroying the request cancels it.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Tervallo::inline Engine {

class HttpRequest {
public:
    static constexpr std::size_t LARGEST_BODY = 1'000'000;

    /// Only http and https are spoken, also after a redirect.
    explicit HttpRequest(const std::string& url);
    ~HttpRequest();

    /// Does whatever can be done without waiting, and returns whether the request is over.
    [[nodiscard]] bool Poll();
    /// Nothing until the request has succeeded. An error status and a body that is too large are failures.
    [[nodiscard]] const std::optional<std::string>& Body() const { return m_body; }

private:
    class Transfer;

    std::unique_ptr<Transfer> m_transfer; ///< Empty once the request is over.
    std::optional<std::string> m_body;
};

} // namespace Tervallo::inline Engine
