#include "engine/net/HttpRequest.h"

#include "engine/base/Owned.h"

#include <curl/curl.h>

namespace Tervallo::inline Engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;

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
    explicit Transfer(const std::string& url) {
        CURL* easy = m_easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_received);
        // Otherwise cancelling would wait for a name look-up that is still under way.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(m_multi.get(), easy);
    }
    ~Transfer() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Returns whether there is more to come.
    bool Advance() {
        int running = 0;
        return curl_multi_perform(m_multi.get(), &running) == CURLM_OK && running > 0;
    }

    std::optional<std::string> TakeBody() {
        int furtherMessages = 0;
        const CURLMsg* message = curl_multi_info_read(m_multi.get(), &furtherMessages);
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool hasSucceeded = message && message->data.result == CURLE_OK && status >= 200 && status < 300;
        return hasSucceeded ? std::optional(std::move(m_received)) : std::nullopt;
    }

private:
    std::string m_received;
    // The first of these sets the library up, so a game that fetches nothing never pays for that.
    Owned<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> m_multi{curl_multi_init()};
};

HttpRequest::HttpRequest(const std::string& url) : m_transfer(std::make_unique<Transfer>(url)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (m_transfer && !m_transfer->Advance()) {
        m_body = m_transfer->TakeBody();
        m_transfer.reset();
    }
    return !m_transfer;
}

} // namespace Tervallo::inline Engine
