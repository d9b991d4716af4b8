#include "engine/net/HttpRequest.h"

#include "engine/base/Log.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace Tervallo::inline Engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;

/// The transfer library brings some forty others along (TLS, Kerberos, LDAP, SSH): a few MiB in memory and a few
/// milliseconds at every start. The game fetches nothing unless a remote configuration is given, so the library is
/// opened at the first request, and then kept for the rest of the run.
struct Curl {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;

    /// Null, with a warning the first time, when the library is missing.
    static const Curl* Open() {
        static const std::optional<Curl> curl = Load();
        return curl ? &*curl : nullptr;
    }

private:
    static std::optional<Curl> Load() {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        const auto find = [library]<class Function>(Function& out_function, const char* name) {
            out_function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
            return out_function != nullptr;
        };
        Curl curl{};
        const bool isComplete =
            find(curl.easyInit, "curl_easy_init") && find(curl.easyCleanup, "curl_easy_cleanup") &&
            find(curl.easySetopt, "curl_easy_setopt") && find(curl.easyGetinfo, "curl_easy_getinfo") &&
            find(curl.multiInit, "curl_multi_init") && find(curl.multiCleanup, "curl_multi_cleanup") &&
            find(curl.multiAddHandle, "curl_multi_add_handle") &&
            find(curl.multiRemoveHandle, "curl_multi_remove_handle") && find(curl.multiPerform, "curl_multi_perform") &&
            find(curl.multiInfoRead, "curl_multi_info_read");
        if (!isComplete) {
            Log::Warning("Nothing can be fetched from the network: libcurl.so.4 is missing or incomplete");
            return std::nullopt;
        }
        return curl;
    }
};

std::size_t Receive(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* destination) {
    auto& received = *static_cast<std::string*>(destination);
    if (received.size() + count > HttpRequest::LARGEST_BODY) {
        return CURL_WRITEFUNC_ERROR;
    }
    received.append(bytes, count);
    return count;
}

} // namespace

class HttpRequest::Transfer {
public:
    Transfer(const Curl& curl, const std::string& url)
        : m_curl(curl), m_easy(curl.easyInit(), {curl.easyCleanup}), m_multi(curl.multiInit(), {curl.multiCleanup}) {
        CURL* easy = m_easy.get();
        m_curl.easySetopt(easy, CURLOPT_URL, url.c_str());
        m_curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        m_curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        m_curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        m_curl.easySetopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        m_curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        m_curl.easySetopt(easy, CURLOPT_WRITEDATA, &m_received);
        // Otherwise cancelling would wait for a name look-up that is still under way.
        m_curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
        m_curl.multiAddHandle(m_multi.get(), easy);
    }
    ~Transfer() { m_curl.multiRemoveHandle(m_multi.get(), m_easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Returns whether there is more to come.
    bool Advance() {
        int running = 0;
        return m_curl.multiPerform(m_multi.get(), &running) == CURLM_OK && running > 0;
    }

    std::optional<std::string> TakeBody() {
        int furtherMessages = 0;
        const CURLMsg* message = m_curl.multiInfoRead(m_multi.get(), &furtherMessages);
        long status = 0;
        m_curl.easyGetinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool hasSucceeded = message && message->data.result == CURLE_OK && status >= 200 && status < 300;
        return hasSucceeded ? std::optional(std::move(m_received)) : std::nullopt;
    }

private:
    template <class T, class Result>
    struct Release {
        Result (*function)(T*);
        void operator()(T* handle) const { function(handle); }
    };

    const Curl& m_curl;
    std::string m_received;
    // The first of these sets the library up, so a game that fetches nothing never pays for that.
    std::unique_ptr<CURL, Release<CURL, void>> m_easy;
    std::unique_ptr<CURLM, Release<CURLM, CURLMcode>> m_multi;
};

HttpRequest::HttpRequest(const std::string& url) {
    if (const Curl* curl = Curl::Open()) {
        m_transfer = std::make_unique<Transfer>(*curl, url);
    }
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (m_transfer && !m_transfer->Advance()) {
        m_body = m_transfer->TakeBody();
        m_transfer.reset();
    }
    return !m_transfer;
}

} // namespace Tervallo::inline Engine
