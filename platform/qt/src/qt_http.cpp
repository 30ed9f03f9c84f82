// Each GET is one QNetworkReply. Its events go through the model's loop, so
// they arrive at a loop turn like every other, never inside a wait. A reply
// that carries an HTTP status is a page (whatever the status); one without
// is an error with the program's own code. A timer holds the whole request
// to its deadline (Qt's own time-out fires only on silence, so a server
// dripping a byte at a time would outlast it), and the body is cut at the
// size limit: the reply is aborted there and what arrived is the page.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "tavrel/platform/qt/qt_services.h"

namespace tavrel::platform::qt {

namespace {

struct Transfer {
    std::string body;
    bool cut = false;
    bool timedOut = false;
};

HttpError failureOf(QNetworkReply::NetworkError e) {
    switch (e) {
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            return HttpError::TimedOut;
        case QNetworkReply::SslHandshakeFailedError:
            return HttpError::SecureChannel;
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::InsecureRedirectError:
            return HttpError::AddressRefused;
        default:
            return HttpError::CouldNotConnect;
    }
}

}  // namespace

QtHttp::QtHttp(EventLoop& loop, int timeoutMs) : loop_(loop), timeoutMs_(timeoutMs) {}

QtHttp::~QtHttp() {
    // Requests still running end here unheard: their handlers must not run
    // (and post to a loop that may be gone) while the manager aborts them.
    if (!manager_) return;
    for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>()) {
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
    }
}

// Made on first use, so a run without a request pays nothing for the network stack.
QNetworkAccessManager& QtHttp::manager() {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    return *manager_;
}

void QtHttp::release() {
    holding_ = false;
    // A request's own handlers may ask for more: those go out at once.
    std::vector<std::function<void()>> waiting;
    waiting.swap(held_);
    for (auto& start : waiting) start();
}

void QtHttp::get(const std::string& url, HttpCallbacks callbacks) {
    auto cb = std::make_shared<HttpCallbacks>(std::move(callbacks));
    const std::optional<std::string> address = webAddress(url);
    if (!address) {
        loop_.post([cb] {
            if (cb->error) cb->error(code(HttpError::AddressRefused));
        });
        return;
    }
    if (holding_) {
        held_.push_back([this, url, a = *address, cb] { start(url, a, cb); });
        return;
    }
    start(url, *address, cb);
}

void QtHttp::start(const std::string& url, const std::string& address,
                   std::shared_ptr<HttpCallbacks> cb) {
    QNetworkRequest request{QUrl(QString::fromStdString(address))};
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager().get(request);
    reply->setReadBufferSize(static_cast<qint64>(kHttpMaxReplyBytes));
    auto t = std::make_shared<Transfer>();

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, t] {
        t->timedOut = true;
        reply->abort();
    });
    deadline->start(timeoutMs_);

    auto take = [reply, t] {
        if (t->cut) return;
        const QByteArray more = reply->readAll();
        const std::size_t room = kHttpMaxReplyBytes - t->body.size();
        const auto n = static_cast<std::size_t>(more.size());
        t->body.append(more.constData(), std::min(n, room));
        if (n > room) {
            t->cut = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply, cb, t, take] {
        take();
        // A cut ended the reply inside take(): its page is already on its
        // way, and no progress may follow it.
        if (t->cut) return;
        const auto total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        loop_.post(
            [cb, received = static_cast<std::int64_t>(t->body.size()), total, data = t->body] {
                if (cb->progress) cb->progress(received, total, data);
            });
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, url, cb, t, take] {
        if (reply->isOpen() && !t->timedOut) take();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool page = status.isValid() && status.toInt() > 0;
        if (!t->timedOut && (page || t->cut)) {
            HttpHeaders headers;
            for (const auto& [name, value] : reply->rawHeaderPairs())
                headers.emplace_back(name.toStdString(), value.toStdString());
            loop_.post([cb, url, status = page ? status.toInt() : 200, headers, data = t->body] {
                if (cb->pageReceived) cb->pageReceived(url, status, headers, data);
            });
        } else {
            const HttpError e = t->timedOut ? HttpError::TimedOut : failureOf(reply->error());
            loop_.post([cb, e] {
                if (cb->error) cb->error(code(e));
            });
        }
        reply->deleteLater();
    });
}

}  // namespace tavrel::platform::qt
