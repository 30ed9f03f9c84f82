// Worker threads touch only their own curl handle and, under the shared
// mutex, the list of finished requests; callbacks run only on the event
// thread, from poll(). A stop flag, checked by curl's progress callback,
// lets the destructor end transfers at once.
#include "tavrel/platform/headless/curl_http.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <optional>

namespace tavrel::platform::headless {

namespace {

// One request's outcome, carried from its worker thread to the event thread: when error is set,
// body and headers stay empty and status stays 0, and status is filled only after curl reports
// success.
struct Finished {
    HttpCallbacks callbacks;
    std::string url;
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::optional<int> error;
};

// Per-request state that every curl callback of one worker points at; it lives on that worker's
// stack for the whole of curl_easy_perform.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool cut = false;
    HttpHeaders headers;
    const std::atomic<bool>* stop = nullptr;
};

// The body never grows past limit, because at most room bytes are appended. For example, with
// limit 10, a body of 8 and a chunk of 5, room is 2: two bytes are kept, cut is set and 0 is
// returned, which curl treats as a write error that fetch turns back into success. With limit 0,
// the first non-empty chunk is cut at once and the body stays empty.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::size_t room = t.limit - t.body.size();
    if (n > room) {
        t.body.append(data, room);
        t.cut = true;
        return 0;  // ends the transfer: nothing past the limit is read
    }
    t.body.append(data, n);
    return n;
}

// curl calls this once per header line, including the status line and the closing blank line.
// Trailing CR and LF are stripped, and lines without a colon add nothing. The name is kept as
// sent, and only leading blanks are trimmed from the value. Returning n lets the transfer go on.
std::size_t writeHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.starts_with("HTTP/")) {
        t.headers.clear();  // a new response (after a redirect) starts its own headers
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        t.headers.emplace_back(line.substr(0, colon), std::move(value));
    }
    return n;
}

// curl's many codes folded into the program's few.
HttpError failureOf(CURLcode rc) {
    switch (rc) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::TimedOut;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::AddressRefused;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpError::SecureChannel;
        default:
            return HttpError::CouldNotConnect;
    }
}

// A nonzero return aborts the transfer. That abort code falls to the default branch of failureOf,
// so a stopped request ends as CouldNotConnect.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

}  // namespace

// Owned through a shared_ptr but handed to workers by plain reference, which holds only because
// the destructor joins every worker before shared_ptr releases it.
struct CurlHttp::Shared {
    std::mutex mutex;
    std::vector<Finished> finished;
    std::atomic<bool> stop{false};
};

namespace {

// Runs on its own thread, with job taken by value. An address that webAddress rejects gets no
// handle and ends as AddressRefused, while a failed curl_easy_init ends as CouldNotConnect.
void fetch(CurlHttp::Shared& shared, Finished job, CurlHttpOptions options,
           std::shared_ptr<std::atomic<bool>> done) {
    Transfer t;
    t.limit = options.maxBodyBytes;
    t.stop = &shared.stop;
    const std::optional<std::string> address = webAddress(job.url);
    CURL* h = address ? curl_easy_init() : nullptr;
    CURLcode rc = address ? CURLE_FAILED_INIT : CURLE_UNSUPPORTED_PROTOCOL;
    if (h) {
        const long timeout = static_cast<long>(options.timeout.count());
        curl_easy_setopt(h, CURLOPT_URL, address->c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect never leaves https (certificates checked, curl's default).
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeout);  // the whole transfer
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeout);
        curl_easy_setopt(h, CURLOPT_USERAGENT, "tavrel");
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, writeHeader);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
        rc = curl_easy_perform(h);
        // A write error caused by the body limit is not a failure: the cut body is delivered with
        // its status.
        if (rc == CURLE_WRITE_ERROR && t.cut) rc = CURLE_OK;
        if (rc == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
            job.status = static_cast<int>(status);
        }
        curl_easy_cleanup(h);
    }
    if (rc != CURLE_OK) {
        job.error = code(failureOf(rc));
    } else {
        job.body = std::move(t.body);
        job.headers = std::move(t.headers);
    }
    // done is set only after the result is pushed, so a worker joined in poll has already handed
    // over its result, even if that result waits for the next poll.
    std::lock_guard lock(shared.mutex);
    shared.finished.push_back(std::move(job));
    *done = true;
}

}  // namespace

CurlHttp::CurlHttp(EventLoop& loop, CurlHttpOptions options)
    : loop_(loop), options_(options), shared_(std::make_shared<Shared>()) {
    // Paired with curl_global_cleanup in the destructor.
    curl_global_init(CURL_GLOBAL_DEFAULT);  // counted by libcurl; paired below
}

// The timer is cancelled first so poll never runs on a destroyed object, and stop is set before
// the joins so running transfers end through progress. Results not yet polled never reach their
// callbacks.
CurlHttp::~CurlHttp() {
    if (pollTimer_) loop_.cancel(*pollTimer_);
    shared_->stop = true;
    for (auto& w : workers_) w.thread.join();
    curl_global_cleanup();
}

// Each request gets its own thread. outstanding_ counts requests not yet delivered, and a poll is
// scheduled only when none is pending.
void CurlHttp::get(const std::string& url, HttpCallbacks callbacks) {
    Finished job;
    job.url = url;
    job.callbacks = std::move(callbacks);
    auto done = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back(
        {std::thread(fetch, std::ref(*shared_), std::move(job), options_, done), done});
    ++outstanding_;
    if (!pollTimer_) schedulePoll();
}

void CurlHttp::schedulePoll() {
    pollTimer_ =
        loop_.schedule(std::chrono::microseconds(options_.poll).count(), [this] { poll(); });
}

// The timer is cleared first so schedulePoll can set a new one. The swap keeps the lock short, and
// callbacks run outside it.
void CurlHttp::poll() {
    pollTimer_.reset();
    std::vector<Finished> done;
    {
        std::lock_guard lock(shared_->mutex);
        done.swap(shared_->finished);
    }
    outstanding_ -= static_cast<int>(done.size());
    // Only threads whose done flag is set are joined, so the event thread never waits on a running
    // transfer.
    std::erase_if(workers_, [](Worker& w) {
        if (!*w.done) return false;
        w.thread.join();
        return true;
    });
    // Rescheduled before the callbacks run, so a callback that calls get finds pollTimer_ set and
    // does not schedule a second poll.
    if (outstanding_ > 0) schedulePoll();
    for (auto& f : done) {
        if (f.error) {
            if (f.callbacks.error) f.callbacks.error(*f.error);
            continue;
        }
        // Progress is reported once, with the whole body as both received and total.
        const auto size = static_cast<std::int64_t>(f.body.size());
        if (f.callbacks.progress) f.callbacks.progress(size, size, f.body);
        if (f.callbacks.pageReceived) f.callbacks.pageReceived(f.url, f.status, f.headers, f.body);
    }
}

}  // namespace tavrel::platform::headless
