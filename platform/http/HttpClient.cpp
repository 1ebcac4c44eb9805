/*
 * Runs each accepted HTTP request as a blocking libcurl transfer on its own thread and publishes
 * the outcome through an atomic flag. Start checks the URL, reaps finished threads and launches
 * Run, which fills in the shared HttpRequest and sets done_ last. Until then the request's other
 * fields belong to the worker. The curl callbacks cap the answer's size and watch cancelled_,
 * which the destructor sets before it joins what is left.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace platform::http {
namespace {

// libcurl's global set-up must be complete before transfers start on several threads; call_once
// makes clients constructed at the same time wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The ranges are spelled out because isalnum depends on the locale. Bytes above 127 match none of
// them and get encoded.
bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a space becomes %20 and a UTF-8 "é" becomes %C3%A9. The unsigned loop
// variable keeps c >> 4 within 0..15; a negative char would index outside kHex.
void PercentEncode(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

bool IsHttpUrl(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

// Borrowed pointers for the curl callbacks. They live on Run's stack, which outlasts the blocking
// transfer.
struct Transfer {
    std::string* body;
    size_t maxBytes;
    const std::atomic<bool>* cancelled;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never grows past maxBytes, so the subtraction cannot wrap, whereas adding the sizes
    // first could.
    if (bytes > transfer->maxBytes - transfer->body->size()) return 0;  // aborts the transfer
    transfer->body->append(data, bytes);
    return bytes;
}

// curl calls this while no data arrives too, so a stalled transfer also notices the cancellation.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;  // non-zero aborts the transfer
}

}  // namespace

const std::string& HttpRequest::Body() const {
    static const std::string kEmpty;
    return Done() ? body_ : kEmpty;
}

HttpClient::HttpClient(HttpClientDef def) : def_(def) {
    GlobalInit();
}

// The flag goes up before the joins so that running transfers abort instead of lasting until their
// time-out. The threads use this object's members, so they must all end before it does.
HttpClient::~HttpClient() {
    cancelled_ = true;
    std::vector<Job> jobs;
    {
        std::lock_guard lock(mutex_);
        jobs.swap(jobs_);
    }
    for (Job& job : jobs) job.thread.join();
}

std::string HttpClient::FormEncode(const std::vector<FormField>& fields) {
    std::string out;
    for (const FormField& field : fields) {
        // Even a field with an empty name has written its '=', so a non-empty out means a field
        // came before.
        if (!out.empty()) out += '&';
        PercentEncode(out, field.name);
        out += '=';
        PercentEncode(out, field.value);
    }
    return out;
}

std::shared_ptr<const HttpRequest> HttpClient::PostForm(const std::string& url,
                                                        const std::vector<FormField>& fields) {
    return Start(url, FormEncode(fields));
}

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url) {
    return Start(url, std::nullopt);
}

std::shared_ptr<const HttpRequest> HttpClient::Start(const std::string& url,
                                                     std::optional<std::string> body) {
    auto request = std::make_shared<HttpRequest>();
    if (!IsHttpUrl(url)) {
        request->done_ = true;
        return request;
    }
    // Takes mutex_ itself, so it must run before the lock below.
    JoinFinished();
    std::lock_guard lock(mutex_);
    // The thread gets its own copies of the URL and body, as the caller's strings may be gone
    // before it runs.
    jobs_.push_back(
        {request, std::thread([this, request, url, body = std::move(body)] { Run(request, url, body); })});
    return request;
}

void HttpClient::Run(const std::shared_ptr<HttpRequest>& request, const std::string& url,
                     const std::optional<std::string>& body) {
    CURL* curl = curl_easy_init();
    if (curl) {
        Transfer transfer{
            .body = &request->body_, .maxBytes = def_.maxResponseBytes, .cancelled = &cancelled_};
        const long timeoutMs = static_cast<long>(def_.timeout.count());
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its time-outs, which is unsafe with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_slist* headers = nullptr;
        if (body) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // curl keeps the pointer without copying, so body must live until the transfer ends.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        }
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        const CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        request->status_ = status;
        // A 404 is a completed transfer for curl, so the status is checked as well. Such a request
        // keeps its status but loses its body.
        request->succeeded_ = code == CURLE_OK && status > 0 && status < 400;
        if (!request->succeeded_) request->body_.clear();
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
    }
    // Must stay the last write: the release pairs with the acquire in Done(), so a reader who sees
    // true also sees the fields above. It is reached without a curl handle too, leaving a failed
    // request with status 0.
    request->done_.store(true, std::memory_order_release);
}

void HttpClient::JoinFinished() {
    std::vector<Job> finished;
    {
        std::lock_guard lock(mutex_);
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if (it->request->Done()) {
                finished.push_back(std::move(*it));
                it = jobs_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined outside the lock; these threads have already set done_ and have nothing left but to
    // return.
    for (Job& job : finished) job.thread.join();
}

}  // namespace platform::http
