/*
 * Fetches web addresses with libcurl and answers with the time. Fetch starts a Transfer on its own
 * thread, and a step given to Local::Poll looks each frame whether it is done, so the answer is
 * called from the main loop and not from the worker. The time service first goes through
 * Local::Answer, which applies a configured fault, then either makes up a reply from the device's
 * clock or sends a request through Web.
 */
#include "services/web.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <future>

#include "engine/base/calendar.h"
#include "services/local/replies.h"

namespace Services {

using namespace Engine;

namespace {

constexpr size_t kMaxReplyBytes = 8 << 20;

// An address that cannot be parsed counts as remote, so the stricter rules apply to it. Curl hands
// back an IPv6 host in its brackets, hence "[::1]".
bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &host, 0))
        return false;
    const std::string name = host;
    curl_free(host);
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

/// One request on a thread of its own, which is called off when this is destroyed.
class Transfer {
public:
    // The thread uses `this`, so calledOff has to be initialised before it starts. Declaring
    // calledOff ahead of reply ensures that.
    explicit Transfer(Web::Request request)
        : reply(std::async(std::launch::async, [this, request = std::move(request)] { return Run(request); })) {}
    // Only raises the flag. The thread notices it in Progress, and the future's destructor then
    // waits for the thread to end.
    ~Transfer() { calledOff = true; }

    bool IsDone() const { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    Web::Reply Take() { return reply.get(); }

private:
    static size_t Receive(char* bytes, size_t, size_t count, std::string* body) {
        // Taking fewer bytes than were offered makes curl end the transfer with an error, so an
        // oversized body is refused and not cut short.
        if (body->size() + count > kMaxReplyBytes) return 0;
        body->append(bytes, count);
        return count;
    }

    // Curl calls this repeatedly during a transfer, and a result other than zero aborts it.
    static int Progress(Transfer* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return self->calledOff; }

    Web::Reply Run(const Web::Request& request) {
        if (!IsWebAddress(request.url)) return {.error = "Not a web address"};
        const bool local = IsOnThisMachine(request.url);
        std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, curl_slist_free_all);
        if (!request.headerName.empty()) {
            const std::string header = request.headerName + ": " + request.headerValue;
            if (!request.url.starts_with("https://") && !local) return {.error = "The header needs https"};
            if (header.find_first_of("\r\n") != std::string::npos) return {.error = "Malformed header"};
            headers.reset(curl_slist_append(nullptr, header.c_str()));
        }

        const std::unique_ptr<CURL, void (*)(CURL*)> session(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = session.get();
        std::string body;
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // Keeps curl from using signals for its timeouts, which do not go together with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // An empty proxy overrides one set in the environment, so a request to this machine,
        // perhaps with its header over plain http, is not sent elsewhere.
        if (local) curl_easy_setopt(curl, CURLOPT_PROXY, "");

        if (const CURLcode code = curl_easy_perform(curl)) return {.error = curl_easy_strerror(code)};
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Integer division accepts 200 to 299: 204 / 100 is 2 and passes, while a redirect such as
        // 302 gives 3 and becomes an error.
        if (status / 100 != 2) return {.error = Format("HTTP status {}", status)};
        return {.body = std::move(body)};
    }

    std::atomic<bool> calledOff = false;
    std::future<Web::Reply> reply;  ///< Last, so that its destructor waits for the thread while the rest is whole.
};

class CurlWeb final : public Web {
public:
    void Fetch(Request request, Callback<void(const Reply&)> answer) override {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        // A std::function must be copyable and a Transfer is not, so the step holds it through a
        // shared pointer. When the step is destroyed, so is the Transfer.
        Local::Poll([transfer = std::make_shared<Transfer>(std::move(request)), answer](float) {
            if (!transfer->IsDone()) return false;
            answer(transfer->Take());
            return true;
        });
    }
};

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Let the request find out.
    bool found = false;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next)
        found |= (at->ifa_flags & IFF_RUNNING) && !(at->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return found;
}

class ConfiguredTimeService final : public TimeService {
public:
    bool IsReachable() const override {
        const Settings& settings = Settings::Get();
        if (settings.FaultOf(ServiceName::Time) == Fault::Fail) return false;
        return settings.timeUrl.empty() || IsOnThisMachine(settings.timeUrl) || HasNetwork();
    }

    void RequestTime(Callback<void(std::optional<std::string>)> answer) override {
        Local::Answer(ServiceName::Time, [answer](bool working) {
            const Settings& settings = Settings::Get();
            if (!working) return answer(std::nullopt);
            if (settings.timeUrl.empty()) return answer(DeviceReply());
            Web::Get().Fetch({settings.timeUrl, "Auth-Token", settings.timeToken}, [answer](const Web::Reply& reply) {
                if (reply.error.empty()) return answer(reply.body);
                Log::Warning("The time service did not answer: {}", reply.error);
                answer(std::nullopt);
            });
        });
    }

private:
    static std::string DeviceReply() {
        // kSecond / 1000 is the number of ticks in a millisecond, so the quotient is milliseconds
        // since 1970, as in the server's reply.
        const int64_t milliseconds = (Calendar::Universal().ticks - Moment::kTicksAt1970) / (Duration::kSecond / 1000);
        return Json(Json::Object{{"code", 200}, {"message", milliseconds}}).Text();
    }
};

}  // namespace

bool IsWebAddress(std::string_view url) {
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return printable && (url.starts_with("https://") || url.starts_with("http://"));
}

std::unique_ptr<Web> Web::MakeLocal() { return std::make_unique<CurlWeb>(); }
std::unique_ptr<TimeService> TimeService::MakeLocal() { return std::make_unique<ConfiguredTimeService>(); }

}  // namespace Services
