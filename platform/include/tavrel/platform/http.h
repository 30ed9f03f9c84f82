// Asynchronous HTTP GET. HttpClient is what the program holds (one per window
// that needs it); the backend's HttpTransport does the work and calls back on
// the event thread. A client destroyed before its answer arrives hears nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrel::platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The program's own failure codes, the same on every backend; the update
// window shows them as "error # n" and docs/behaviour.md lists them.
enum class HttpError : int {
    CouldNotConnect = 1,  // no such host, refused, network down, connection lost
    TimedOut = 2,         // the whole request ran past its deadline
    AddressRefused = 3,   // not https (plain http only to 127.0.0.1 or ::1)
    SecureChannel = 4,    // certificate or TLS failure
    ServerStatus = 5,     // the server answered with a status other than 2xx
    NotAVersionFile = 6,  // the reply is not a version number and a short text
};

inline int code(HttpError e) {
    return static_cast<int>(e);
}

// Every request ends within this time, whatever the server does.
inline constexpr int kHttpDeadlineMs = 15000;
// No reply is read past this many bytes: the rest is cut off unread.
inline constexpr std::size_t kHttpMaxReplyBytes = 64 * 1024;

// The address a transport may fetch: "https://..." as given, or
// "host[:port]/path" without a scheme (https, except plain http for
// 127.0.0.1 and ::1, which only tests serve). Plain http to any other host
// and every other scheme give none.
std::optional<std::string> webAddress(std::string_view address);

struct HttpCallbacks {
    std::function<void(std::int64_t received, std::int64_t total, const std::string& data)>
        progress;
    std::function<void(const std::string& url, int status, const HttpHeaders& headers,
                       const std::string& body)>
        pageReceived;
    std::function<void(int code)> error;
};

class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    virtual void get(const std::string& url, HttpCallbacks callbacks) = 0;
};

class HttpClient {
  public:
    explicit HttpClient(HttpTransport& transport);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET; the events below arrive later, at a loop turn.
    void get(const std::string& url);

    std::function<void(const std::string& url, int status, const HttpHeaders& headers,
                       const std::string& body)>
        onPageReceived;
    std::function<void(std::int64_t received, std::int64_t total, const std::string& data)>
        onReceiveProgress;
    std::function<void(int code)> onError;

  private:
    HttpTransport& transport_;
    std::shared_ptr<HttpClient*> self_;  // cleared on destruction
};

}  // namespace tavrel::platform
