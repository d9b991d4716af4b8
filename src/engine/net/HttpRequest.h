// One HTTP GET that runs across frames. Opening the transfer library (some 10 ms) is done on a thread of its own, and
// the transfer itself does only what can be done at once, with one exception: an https transfer sets up its TLS
// session inside one poll, reading the system's certificates on the way, which holds that frame up by some 40 ms.
// Destroying the request cancels it, also while the library is still being opened.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Tervallo::inline Engine {

class HttpRequest {
public:
    static constexpr std::size_t LARGEST_BODY = 1'000'000;

    /// The transfer library brings some forty others along (TLS, Kerberos, LDAP, SSH): a few MiB in memory and a few
    /// milliseconds to open and set up. The game fetches nothing unless a remote configuration is given, so it is
    /// opened at the first request, and then kept for the rest of the run.
    class Library {
    public:
        /// The system's, which the game uses.
        static Library& System();

        /// Looked for as `dlopen` looks for `fileName`. It must outlive the requests made with it.
        explicit Library(std::string fileName);
        /// Waits until the opening, if one was begun, is over.
        ~Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;

    private:
        friend class HttpRequest;
        struct Opening;

        /// Begins the opening the first time; the result is in `m_opening` once it is done.
        const Opening& Open();

        std::string m_fileName;
        std::unique_ptr<Opening> m_opening;
        std::thread m_opener;
    };

    /// Only http and https are spoken, also after a redirect. A library that cannot keep to that fetches nothing, and
    /// says so in a warning.
    explicit HttpRequest(std::string url, Library& library = Library::System());
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Does whatever can be done without waiting, and returns whether the request is over.
    [[nodiscard]] bool Poll();
    /// Nothing until the request has succeeded. An error status and a body that is too large are failures.
    [[nodiscard]] const std::optional<std::string>& Body() const { return m_body; }

private:
    class Transfer;

    std::string m_url;
    const Library::Opening* m_library;    ///< Empty once the transfer has begun, or once the request is over.
    std::unique_ptr<Transfer> m_transfer; ///< Empty until the library is open, and once the request is over.
    std::optional<std::string> m_body;
};

} // namespace Tervallo::inline Engine
