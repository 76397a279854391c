/*
 * Sends a request through Qt's network manager and wraps the reply in a coroutine that waits for
 * its finished signal, then turns it into a response. Failures come back as response values, not
 * as exceptions. Each exchange is bound to two lifetimes, the client's and the caller's, and
 * counts as in flight until it ends.
 */
#include "platform/net/Http.h"

#include "platform/net/Network.h"
#include "platform/numerics/Uuid.h"
#include "platform/text/Url.h"
#include "platform/text/qt/QtText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Trelk {
namespace {

/// How long an exchange may go without a byte moving.
constexpr int SilenceMilliseconds = 60'000;

QNetworkRequest ToQt(const HttpRequest& request, const QUrl& url) {
    QNetworkRequest result(url);
    result.setTransferTimeout(SilenceMilliseconds);
    for (const auto& [key, value] : request.Headers) {
        // Setting a raw header replaces an earlier one of the same name, which is why the later
        // holds.
        result.setRawHeader(ToQByteArray(key), ToQByteArray(value));
    }
    // A redirect repeats every header, and a credential is meant for one server only.
    if (result.hasRawHeader("Authorization")) {
        // A redirect to another scheme, host or port then ends in an error instead of being
        // followed.
        result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    return result;
}

HttpResponse Read(QNetworkReply& reply) {
    // The attribute is missing when no answer came, and converts to 0.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::string body = reply.isReadable() ? reply.readAll().toStdString() : "";
    // Checked before Qt's own error, which is also set for such answers; otherwise a 404 would
    // lose its status and body. A connection lost after a 200 goes on to the next check and
    // becomes a DataProcessingError with status 0 and no body, while one that never got a status
    // is a ConnectionError.
    if (status >= 400) {
        const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        return {HttpOutcome::ProtocolError, status, body, fmt::format("HTTP {} {}", status, reason.toStdString())};
    }
    if (reply.error() != QNetworkReply::NoError) {
        const auto outcome = status == 0 ? HttpOutcome::ConnectionError : HttpOutcome::DataProcessingError;
        return {outcome, 0, "", reply.errorString().toStdString()};
    }
    return {HttpOutcome::Success, status, body};
}

// The tokens, the reply and the flight all live in the coroutine's frame. Ending it early
// therefore destroys the reply and lowers the in-flight count with no further code.
Task<HttpResponse> Exchange(LifetimeToken /*client*/, LifetimeToken /*owner*/, std::unique_ptr<QNetworkReply> reply) {
    const Network::Flight flight;
    const TaskSource<> finished;
    // Queued, so that the reply is not destroyed inside its own signal.
    QObject::connect(
        reply.get(), &QNetworkReply::finished, reply->manager(), [finished] { finished.SetResult(); },
        Qt::QueuedConnection);
    co_await finished.GetTask();
    co_return Read(*reply);
}

} // namespace

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {std::move(url), "POST", {{"Content-Type", "application/json"}}, std::move(json)};
}

HttpRequest HttpRequest::PostForm(std::string url, const std::vector<FormPart>& parts) {
    // The boundary must not occur in any part's content; a random one makes that practically
    // impossible.
    const std::string boundary = Uuid::V4();
    std::string body;
    for (const FormPart& part : parts) {
        // Escaped, so that a quote or line break in a name cannot end the header early.
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, EscapeUrl(part.Name));
        if (!part.FileName.empty()) {
            body += fmt::format("; filename=\"{}\"", EscapeUrl(part.FileName));
        }
        if (!part.ContentType.empty()) {
            body += "\r\nContent-Type: " + part.ContentType;
        }
        // The blank line ends the part's headers. The last line break belongs to the next
        // boundary, not to the content.
        body += "\r\n\r\n" + part.Content + "\r\n";
    }
    body += fmt::format("--{}--\r\n", boundary);
    return {std::move(url), "POST", {{"Content-Type", "multipart/form-data; boundary=" + boundary}}, std::move(body)};
}

struct HttpClient::Connections {
    QNetworkAccessManager Manager;
    /// Declared last: the exchanges end before the manager does.
    Lifetime Exchanges;
};

HttpClient::HttpClient() : _connections(std::make_unique<Connections>()) {}

// Defined here because destroying the unique_ptr needs the complete Connections type.
HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Start(HttpRequest request, const LifetimeToken& owner) {
    const QUrl url(ToQString(request.Url));
    // Addresses also come from the server, and Qt would just as well read a local file.
    if (url.scheme() != u"http" && url.scheme() != u"https") {
        // Answered with a finished task, before the network manager is touched.
        return FromResult(HttpResponse{HttpOutcome::ConnectionError, 0, "", "Not an HTTP address"});
    }
    QNetworkAccessManager& manager = _connections->Manager;
    const QByteArray method = ToQByteArray(request.Method);
    // A request with a body goes out as a custom request whatever its method, GET included;
    // without one, only GET takes the plain path.
    std::unique_ptr<QNetworkReply> reply(
        request.Body      ? manager.sendCustomRequest(ToQt(request, url), method, ToQByteArray(*request.Body))
        : method == "GET" ? manager.get(ToQt(request, url))
                          : manager.sendCustomRequest(ToQt(request, url), method));
    return Exchange(_connections->Exchanges, owner, std::move(reply));
}

} // namespace Trelk
