/*
 * Awaits a GET from the HttpClient service and judges it by the error text alone, so an empty body
 * without an error still counts as an answer.
 */
#include "services/HttpHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/HttpClient.h"

namespace velmora {

TaskOf<std::optional<std::string>> HttpHelper::GetRequest(std::string url) {
    HttpResponse response = co_await AppService<HttpClient>().Get(std::move(url));
    if (response.error.empty()) co_return std::move(response.body);
    Log::Warning("{}: {}", response.error, response.body);
    co_return std::nullopt;
}

}  // namespace velmora
