// The callbacks hold a weak reference to the client, so late answers to a
// destroyed client are dropped.
#include "tavrel/platform/http.h"

namespace tavrel::platform {

namespace {

// The host of "host[:port][/path]": "[::1]" keeps its brackets.
std::string_view hostOf(std::string_view rest) {
    // The authority ends at the first '/', '?' or '#'; any '@' yields an empty host, which the
    // callers treat as rejection.
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return {};  // no user info
    // A bracket with no closing ']' yields an empty host, because npos plus one wraps to zero.
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

// Only these two literal hosts count as loopback; "localhost" does not.
bool isLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

std::optional<std::string> webAddress(std::string_view address) {
    constexpr std::string_view kHttps = "https://";
    constexpr std::string_view kHttp = "http://";
    if (address.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
    if (address.starts_with(kHttps)) {
        if (hostOf(address.substr(kHttps.size())).empty()) return std::nullopt;
        return std::string(address);
    }
    if (address.starts_with(kHttp)) {
        if (!isLoopback(hostOf(address.substr(kHttp.size())))) return std::nullopt;
        return std::string(address);
    }
    if (address.find("://") != std::string_view::npos) return std::nullopt;
    const std::string_view host = hostOf(address);
    if (host.empty()) return std::nullopt;
    return std::string(isLoopback(host) ? kHttp : kHttps) + std::string(address);
}

// self_ is a shared cell holding this client's address, so callbacks can tell whether the client
// is still alive.
HttpClient::HttpClient(HttpTransport& transport)
    : transport_(transport), self_(std::make_shared<HttpClient*>(this)) {}

// Clearing the cell makes every outstanding callback's alive() return null, even while the
// transport still holds it.
HttpClient::~HttpClient() {
    *self_ = nullptr;
}

void HttpClient::get(const std::string& url) {
    std::weak_ptr<HttpClient*> weak = self_;
    // Each callback captures only this weak handle, never the client itself, and checks it again
    // on each call.
    auto alive = [weak]() -> HttpClient* {
        auto p = weak.lock();
        return p ? *p : nullptr;
    };
    HttpCallbacks cb;
    cb.progress = [alive](std::int64_t received, std::int64_t total, const std::string& data) {
        if (auto* c = alive(); c && c->onReceiveProgress)
            c->onReceiveProgress(received, total, data);
    };
    cb.pageReceived = [alive](const std::string& u, int status, const HttpHeaders& headers,
                              const std::string& body) {
        if (auto* c = alive(); c && c->onPageReceived) c->onPageReceived(u, status, headers, body);
    };
    cb.error = [alive](int code) {
        if (auto* c = alive(); c && c->onError) c->onError(code);
    };
    transport_.get(url, std::move(cb));
}

}  // namespace tavrel::platform
