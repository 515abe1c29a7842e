/*
 * Performs one HTTP request with libcurl and blocks until it ends. Each call sets up its own
 * handle, and curl calls back to store the body and to ask whether to stop. A failed start or
 * transfer becomes a connection error, while an HTTP error status comes back as an ordinary
 * response.
 */
#include "engine/net/CurlTransport.h"

#include <charconv>
#include <cstring>

#include <curl/curl.h>

#include "engine/core/Threads.h"

namespace engine::http {
namespace {

// 16 × 1,048,576 = 16,777,216 bytes.
constexpr size_t LargestBody = 16 << 20;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

size_t AppendToBody(char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl fail the transfer. A body of exactly the limit
    // still passes.
    if (body.size() + size > LargestBody) return 0;
    body.append(data, size);
    return size;
}

int AbortWhenEnding(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but zero aborts the transfer.
    return Threads::IsEnding();
}

HeaderList ListHeaders(const Request& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // curl copies the text, so the temporary may go.
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    }
    return {list, curl_slist_free_all};
}

void SetMethodAndBody(CURL* curl, const Request& request) {
    if (request.method == Method::Get) return;
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    // curl keeps the pointer without copying, so the request must outlive the transfer. This
    // option also makes the request a POST; for PUT just the verb is replaced.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    if (request.method == Method::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
}

int StatusOf(CURL* curl) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_header* header = nullptr;
    if (status == 400 && curl_easy_header(curl, LongStatusHeader, 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
        // On a 400, a number in this header takes the place of the status: "450" gives 450. If no
        // number can be read, `status` stays 400.
        std::from_chars(header->value, header->value + std::strlen(header->value), status);
    }
    return static_cast<int>(status);
}

}  // namespace

Response PerformWithCurl(const Request& request) {
    // Runs once, on the first call, and the outcome is kept: after a failed start, later calls
    // fail too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Easy easy(started == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup);
    CURL* curl = easy.get();
    if (!curl) return Response::ConnectionError("The network library did not start");

    Response response;
    // curl does not copy the list, so it has to live until the transfer is over.
    const HeaderList headers = ListHeaders(request);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Keeps curl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenEnding);
    // The progress callback is not called unless this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    SetMethodAndBody(curl, request);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) return Response::ConnectionError(curl_easy_strerror(result));
    response.status = StatusOf(curl);
    return response;
}

}  // namespace engine::http
