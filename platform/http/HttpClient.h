#pragma once
// A small HTTP client over libcurl for the game's few outside requests (the feedback form's post
// and the spreadsheet reader's download). Each request runs on a thread of its own; the caller
// polls the request it gets back on the main thread (a routine waits on Done()), so nothing blocks
// a frame. Every request has a time-out, only http and https are spoken and redirects are not
// followed. An answer longer than maxResponseBytes is refused: the request fails with no body, so
// a caller never reads a cut-off text as if it were whole. Destroying the client cancels what is
// still running and waits for its threads, which stop within a fraction of a second.
//
// Request bodies are never logged: a feedback text may be personal.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::http {

struct FormField {
    std::string name;
    std::string value;
};

// One request's outcome, filled in by its thread; read it once Done() is true.
class HttpRequest {
  public:
    bool Done() const { return done_.load(std::memory_order_acquire); }
    // Finished with a status below 400 (and not cancelled, timed out or over-long).
    bool Succeeded() const { return Done() && succeeded_; }
    // The HTTP status, 0 when no answer came.
    long Status() const { return Done() ? status_ : 0; }
    // The answer's body once the request has succeeded; empty otherwise.
    const std::string& Body() const;

  private:
    friend class HttpClient;
    std::atomic<bool> done_{false};
    bool succeeded_ = false;
    long status_ = 0;
    std::string body_;
};

struct HttpClientDef {
    std::chrono::milliseconds timeout{15000};  // the whole request, connection included
    size_t maxResponseBytes = 4u << 20;
};

class HttpClient {
  public:
    explicit HttpClient(HttpClientDef def = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A form-encoded POST of `fields` to `url`. The request is under way when this returns; a URL
    // that is not http or https finishes at once, failed.
    std::shared_ptr<const HttpRequest> PostForm(const std::string& url, const std::vector<FormField>& fields);
    // A GET of `url`, under the same rules.
    std::shared_ptr<const HttpRequest> Get(const std::string& url);

    // "name=value&..." with every byte but the unreserved ones (letters, digits, "-._~") as %XX.
    static std::string FormEncode(const std::vector<FormField>& fields);

  private:
    // `body` is null for a GET.
    std::shared_ptr<const HttpRequest> Start(const std::string& url, std::optional<std::string> body);
    void Run(const std::shared_ptr<HttpRequest>& request, const std::string& url,
             const std::optional<std::string>& body);
    void JoinFinished();

    HttpClientDef def_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    struct Job {
        std::shared_ptr<HttpRequest> request;
        std::thread thread;
    };
    std::vector<Job> jobs_;
};

}  // namespace platform::http
