// Stands for a libcurl that is older than the game expects: it refuses the one option that it is told to, and hands
// every other call to the system's libcurl, on which it is built.
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

CURLoption g_refusedOption = CURLOPT_PROTOCOLS_STR;

} // namespace

extern "C" {

void RefuseOption(CURLoption option) {
    g_refusedOption = option;
}

CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    if (option == g_refusedOption) {
        return CURLE_UNKNOWN_OPTION;
    }
    static const auto setOption = reinterpret_cast<decltype(&curl_easy_setopt)>(
        dlsym(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), "curl_easy_setopt"));
    // The option's number says what kind of value follows, as in the library itself.
    va_list arguments;
    va_start(arguments, option);
    CURLcode result = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = setOption(easy, option, va_arg(arguments, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = setOption(easy, option, va_arg(arguments, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = setOption(easy, option, va_arg(arguments, void (*)()));
    } else {
        result = setOption(easy, option, va_arg(arguments, curl_off_t));
    }
    va_end(arguments);
    return result;
}

} // extern "C"
