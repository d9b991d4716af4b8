#include "engine/net/HttpRequest.h"

#include "engine/base/Log.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <new>
#include <system_error>
#include <utility>

namespace Tervallo::inline Engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;

struct Curl {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_version_info) versionInfo;
    decltype(&curl_easy_strerror) easyStrerror;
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

    /// Runs on the opening thread. Says in `out_failure` why nothing can be fetched, in the loader's own words.
    static std::optional<Curl> Load(const std::string& fileName, std::string& out_failure) {
        void* library = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            out_failure = fmt::format("libcurl is missing ({})", dlerror());
            return std::nullopt;
        }
        const auto find = [library, &out_failure]<class Function>(Function& out_function, const char* name) {
            out_function = reinterpret_cast<Function>(dlsym(library, name));
            if (!out_function) {
                out_failure = fmt::format("libcurl is incomplete ({})", dlerror());
            }
            return out_function != nullptr;
        };
        Curl curl{};
        const bool isComplete =
            find(curl.globalInit, "curl_global_init") && find(curl.versionInfo, "curl_version_info") &&
            find(curl.easyStrerror, "curl_easy_strerror") && find(curl.easyInit, "curl_easy_init") &&
            find(curl.easyCleanup, "curl_easy_cleanup") && find(curl.easySetopt, "curl_easy_setopt") &&
            find(curl.easyGetinfo, "curl_easy_getinfo") && find(curl.multiInit, "curl_multi_init") &&
            find(curl.multiCleanup, "curl_multi_cleanup") && find(curl.multiAddHandle, "curl_multi_add_handle") &&
            find(curl.multiRemoveHandle, "curl_multi_remove_handle") && find(curl.multiPerform, "curl_multi_perform") &&
            find(curl.multiInfoRead, "curl_multi_info_read");
        if (!isComplete) {
            // Nothing of it is used, so it need not stay in memory.
            dlclose(library);
            return std::nullopt;
        }
        // The set-up of TLS and the name resolver is the slow part of the first transfer, so it is done here rather
        // than by the first handle on the game thread. Nothing else touches the library until this thread is done.
        if (const CURLcode result = curl.globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
            out_failure = fmt::format("libcurl could not set itself up ({})", curl.easyStrerror(result));
            return std::nullopt;
        }
        return curl;
    }
};

std::size_t Receive(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* destination) noexcept {
    auto& received = *static_cast<std::string*>(destination);
    if (received.size() + count > HttpRequest::LARGEST_BODY) {
        return CURL_WRITEFUNC_ERROR;
    }
    // A failed allocation must not unwind through the library's C code: the transfer fails instead, as a body that
    // is too large does.
    try {
        received.append(bytes, count);
    } catch (const std::bad_alloc&) {
        return CURL_WRITEFUNC_ERROR;
    }
    return count;
}

} // namespace

struct HttpRequest::Library::Opening {
    std::atomic<bool> isDone = false;
    /// Written by the opening thread before `isDone`, and only read after it.
    std::optional<Curl> curl;
    std::string failure;
};

HttpRequest::Library& HttpRequest::Library::System() {
    static Library system("libcurl.so.4");
    return system;
}

HttpRequest::Library::Library(std::string fileName) : m_fileName(std::move(fileName)) {}

HttpRequest::Library::~Library() {
    if (m_opener.joinable()) {
        m_opener.join();
    }
}

const HttpRequest::Library::Opening& HttpRequest::Library::Open() {
    // Requests are made on the game thread only, so nothing else can be here at the same time.
    if (!m_opening) {
        m_opening = std::make_unique<Opening>();
        try {
            m_opener = std::thread([&opening = *m_opening, &fileName = m_fileName] {
                opening.curl = Curl::Load(fileName, opening.failure);
                opening.isDone.store(true, std::memory_order_release);
            });
        } catch (const std::system_error& error) {
            m_opening->failure = fmt::format("libcurl could not be opened ({})", error.what());
            m_opening->isDone = true;
        }
    }
    return *m_opening;
}

class HttpRequest::Transfer {
public:
    /// Nothing, with a warning, unless the library takes every option that the promises of the request rest on.
    static std::unique_ptr<Transfer> Begin(const Curl& curl, const std::string& url) {
        auto transfer = std::unique_ptr<Transfer>(new Transfer(curl));
        return transfer->Start(url) ? std::move(transfer) : nullptr;
    }
    ~Transfer() {
        if (m_isAdded) {
            m_curl.multiRemoveHandle(m_multi.get(), m_easy.get());
        }
    }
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

    explicit Transfer(const Curl& curl)
        : m_curl(curl), m_easy(curl.easyInit(), {curl.easyCleanup}), m_multi(curl.multiInit(), {curl.multiCleanup}) {}

    bool Start(const std::string& url) {
        if (!m_easy || !m_multi) {
            Log::Warning("Nothing is fetched from {}: libcurl could not make a transfer", url);
            return false;
        }
        // A library that ignored the protocols would read local files or speak to anything a redirect names; one
        // without the write function would print the body; one without the quick exit would make cancelling wait
        // for a name look-up that is still under way.
        const bool isSetUp = Set(url, CURLOPT_URL, "CURLOPT_URL", url.c_str()) &&
                             Set(url, CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR", PROTOCOLS) &&
                             Set(url, CURLOPT_REDIR_PROTOCOLS_STR, "CURLOPT_REDIR_PROTOCOLS_STR", PROTOCOLS) &&
                             Set(url, CURLOPT_FOLLOWLOCATION, "CURLOPT_FOLLOWLOCATION", 1L) &&
                             Set(url, CURLOPT_MAXREDIRS, "CURLOPT_MAXREDIRS", MOST_REDIRECTS) &&
                             Set(url, CURLOPT_WRITEFUNCTION, "CURLOPT_WRITEFUNCTION", Receive) &&
                             Set(url, CURLOPT_WRITEDATA, "CURLOPT_WRITEDATA", &m_received) &&
                             Set(url, CURLOPT_QUICK_EXIT, "CURLOPT_QUICK_EXIT", 1L);
        if (!isSetUp) {
            return false;
        }
        if (const CURLMcode result = m_curl.multiAddHandle(m_multi.get(), m_easy.get()); result != CURLM_OK) {
            Log::Warning("Nothing is fetched from {}: libcurl could not start the transfer ({})", url,
                         static_cast<int>(result));
            return false;
        }
        m_isAdded = true;
        return true;
    }

    template <class Value>
    bool Set(const std::string& url, CURLoption option, const char* name, Value value) {
        const CURLcode result = m_curl.easySetopt(m_easy.get(), option, value);
        if (result != CURLE_OK) {
            Log::Warning("Nothing is fetched from {}: libcurl {} refuses {} ({})", url,
                         m_curl.versionInfo(CURLVERSION_NOW)->version, name, m_curl.easyStrerror(result));
        }
        return result == CURLE_OK;
    }

    const Curl& m_curl;
    std::string m_received;
    std::unique_ptr<CURL, Release<CURL, void>> m_easy;
    std::unique_ptr<CURLM, Release<CURLM, CURLMcode>> m_multi;
    bool m_isAdded = false;
};

HttpRequest::HttpRequest(std::string url, Library& library) : m_url(std::move(url)), m_library(&library.Open()) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (m_library) {
        if (!m_library->isDone.load(std::memory_order_acquire)) {
            return false;
        }
        const Library::Opening& opening = *std::exchange(m_library, nullptr);
        if (opening.curl) {
            m_transfer = Transfer::Begin(*opening.curl, m_url);
        } else {
            Log::Warning("Nothing is fetched from {}: {}", m_url, opening.failure);
        }
    }
    if (m_transfer && !m_transfer->Advance()) {
        m_body = m_transfer->TakeBody();
        m_transfer.reset();
    }
    return !m_transfer;
}

} // namespace Tervallo::inline Engine
