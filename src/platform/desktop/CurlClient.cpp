/*
 * Runs each GET as a background job with its own libcurl handle. The job sets up the request,
 * drives it through a multi handle so that a stop request can interrupt the wait, and gathers the
 * body in memory up to a limit. Every outcome, failures included, comes back as a response, not as
 * an exception.
 */
#include "platform/desktop/CurlClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/async/Background.h"

namespace velmora {
namespace {

constexpr long kMostRedirections = 5;
constexpr int kPollMilliseconds = 1000;

struct Download {
    size_t limit;
    std::string body;
};

// Returning less than the size offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
// which Request reports as too large. With a limit of 1000 and 900 bytes held, a piece of 100
// still fits and one of 101 does not.
size_t Receive(char* data, size_t, size_t size, void* target) {
    auto& download = *static_cast<Download*>(target);
    if (download.body.size() + size > download.limit) return 0;
    download.body.append(data, size);
    return size;
}

/// Like `curl_easy_perform`, but a stop request ends it at once.
CURLcode Perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;

    // Declared after the multi handle, so it is destroyed first: its destructor waits for a
    // callback running on another thread, which therefore never wakes a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    // There is no message when the loop was stopped before the transfer ended. The result is
    // copied before the handle is removed, because removal invalidates the message.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return code;
}

HttpResponse Request(const std::string& url, HttpLimits limits, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owned(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owned.get();
    // The list of protocols binds redirections too.
    if (!request || curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) {
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    Download download{limits.bodyBytes, {}};
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirections);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Keeps libcurl from using signals for its timeouts, which is unsafe off the main thread.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &download);

    const CURLcode code = Perform(request, stop);
    if (code == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
    if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};

    long status = 0;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(request, CURLINFO_RETRY_AFTER, &retryAfter);
    // A 404 gives the error "HTTP 404" but keeps its status and body, unlike the failures above,
    // which leave the status at 0.
    return {status / 100 == 2 ? "" : fmt::format("HTTP {}", status), static_cast<int>(status), std::move(download.body),
            retryAfter};
}

}  // namespace

TaskOf<HttpResponse> CurlClient::Get(std::string url) {
    return Background::Run<HttpResponse>(
        [url = std::move(url), limits = limits](const std::stop_token& stop) { return Request(url, limits, stop); });
}

}  // namespace velmora
