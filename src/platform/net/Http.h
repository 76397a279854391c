#pragma once

#include "platform/async/Task.h"
#include "platform/text/Enum.h"

#include <optional>
#include <string>
#include <vector>

namespace Trelk {

struct Header {
    std::string Key;
    std::string Value;

    bool operator==(const Header&) const = default;
};

/// One field of a multipart form; with a file name it is an upload.
struct FormPart {
    std::string Name;
    std::string Content;
    std::string FileName;
    std::string ContentType;
};

struct HttpRequest {
    std::string Url;
    std::string Method = "GET";
    /// Of two headers with one name the later holds.
    std::vector<Header> Headers;
    std::optional<std::string> Body;

    /// A POST of JSON text.
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const std::vector<FormPart>& parts);
};

/// A protocol error is an answer with a status of 400 or more; a data-processing error is an answer cut short.
BOOST_DEFINE_ENUM_CLASS(HttpOutcome, Success, ConnectionError, ProtocolError, DataProcessingError)

struct HttpResponse {
    HttpOutcome Outcome = HttpOutcome::Success;
    /// 0 when no whole answer arrived.
    int Status = 200;
    std::string Body;
    /// What went wrong, without the address.
    std::string Error;

    bool IsSuccess() const { return Outcome == HttpOutcome::Success; }
};

/// Sends HTTP and HTTPS requests without blocking; they complete on the main thread.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// The task does not fail: the response says what happened. When `owner` ends first, the request is dropped
    /// and the task cancelled. A coroutine that ends while it waits needs no more care than that.
    Task<HttpResponse> Send(HttpRequest request, const LifetimeToken& owner = Forever()) {
        return Start(std::move(request), owner);
    }

private:
    virtual Task<HttpResponse> Start(HttpRequest request, const LifetimeToken& owner) = 0;
};

/// The real client. Its requests end with it.
class HttpClient final : public IHttpClient {
public:
    HttpClient();
    ~HttpClient() override;

private:
    Task<HttpResponse> Start(HttpRequest request, const LifetimeToken& owner) override;

    struct Connections;
    std::unique_ptr<Connections> _connections;
};

} // namespace Trelk
