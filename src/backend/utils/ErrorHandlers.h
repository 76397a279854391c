#pragma once

#include "backend/utils/Exceptions.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Factories {
class ErrorModalFactory;
}

namespace Trelk::Core::inline Utils {

/// Turns a failure into something that the player sees, or lets it pass.
class IErrorHandler : public Owner {
public:
    /// Ends when the handler is done, which for a modal is when the player has closed it; fails when the handler
    /// lets the failure pass. An empty text is one not given.
    virtual Task<> TryToHandle(std::exception_ptr error, std::string message = {}, std::string headline = {}) = 0;
};

/// A handler that shows nothing for an `UnhandledException`.
class BaseErrorHandler : public IErrorHandler {
public:
    Task<> TryToHandle(std::exception_ptr error, std::string message = {}, std::string headline = {}) final;

private:
    virtual Task<> TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) = 0;
};

/// Shows a queued error modal, then runs its action.
class SimpleErrorHandler : public BaseErrorHandler {
public:
    explicit SimpleErrorHandler(ErrorModalFactory& factory);

    /// The action does not run once its owner has ended.
    void SetOnExceptionAction(const LifetimeToken& owner, std::function<void()> action);

private:
    Task<> TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) override;

    ErrorModalFactory& _factory;
    LifetimeToken _factoryLife;
    std::function<void()> _action;
};

/// Gives another handler the texts that the caller left out.
class CustomMessageHandler : public BaseErrorHandler {
public:
    CustomMessageHandler(std::shared_ptr<IErrorHandler> baseHandler, std::string message, std::string headline);

private:
    Task<> TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) override;

    std::shared_ptr<IErrorHandler> _baseHandler;
    std::string _message;
    std::string _headline;
};

/// What is left to do after a special failure: unless it is handled, the base handler shows these texts.
struct ErrorHandlingResult {
    bool IsHandled = false;
    std::string Message;
    std::string Headline;
};

/// Walks down aggregate failures, offering each failure to a callback before the base handler.
class ExceptionFilter : public BaseErrorHandler {
protected:
    /// Empty for a failure that is nothing special.
    using Callback = std::function<std::optional<ErrorHandlingResult>(const std::exception_ptr&)>;

    ExceptionFilter(std::shared_ptr<IErrorHandler> baseHandler, Callback callback);

private:
    Task<> TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) override;

    std::shared_ptr<IErrorHandler> _baseHandler;
    Callback _callback;
};

/// Treats failures of type `T` in a way of its own.
template <class T>
class CustomExceptionHandler : public ExceptionFilter {
public:
    CustomExceptionHandler(std::shared_ptr<IErrorHandler> baseHandler,
                           const std::function<ErrorHandlingResult(const T&)>& callback)
        : ExceptionFilter(std::move(baseHandler), [callback](const std::exception_ptr& error) {
              const T* special = ExceptionAs<T>(error);
              return special ? std::optional(callback(*special)) : std::nullopt;
          }) {
        if (!callback) {
            throw std::invalid_argument("callback cannot be null");
        }
    }
};

/// Shows why a smart wallet could not be made.
class SmartWalletCreationErrorHandler : public CustomExceptionHandler<SmartWalletCreationException> {
public:
    SmartWalletCreationErrorHandler(std::shared_ptr<SimpleErrorHandler> baseHandler, ErrorModalFactory& factory);
};

/// Asks the player to update the game.
class VersionValidationErrorHandler : public CustomExceptionHandler<VersionValidationException> {
public:
    VersionValidationErrorHandler(std::shared_ptr<SimpleErrorHandler> baseHandler, ErrorModalFactory& factory);
};

std::shared_ptr<IErrorHandler> WithMessage(std::shared_ptr<IErrorHandler> handler, std::string message);
std::shared_ptr<IErrorHandler> WithHeadline(std::shared_ptr<IErrorHandler> handler, std::string headline);

template <class T>
std::shared_ptr<IErrorHandler> HandleCustomException(std::shared_ptr<IErrorHandler> handler,
                                                     std::function<ErrorHandlingResult(const T&)> callback) {
    return std::make_shared<CustomExceptionHandler<T>>(std::move(handler), std::move(callback));
}

/// Assembles the usual handler. Each holder gets a builder of its own: inject it as a `std::shared_ptr`.
/// Its texts and its one action stay until they are set again.
class ErrorHandlerBuilder {
public:
    explicit ErrorHandlerBuilder(ErrorModalFactory& factory);

    ErrorHandlerBuilder& WithMessage(std::string body);
    ErrorHandlerBuilder& WithHeadline(std::string headline);
    /// What every handler of this builder does once its modal is closed, if `owner` is still alive.
    ErrorHandlerBuilder& SetAction(const LifetimeToken& owner, std::function<void()> action);

    std::shared_ptr<IErrorHandler> Create() const;
    std::shared_ptr<SimpleErrorHandler> GetErrorHandler() const { return _errorHandler; }

private:
    std::shared_ptr<SimpleErrorHandler> _errorHandler;
    std::string _body;
    std::string _headline;
};

/// Hands the task's failure to the handler, which is kept until it is done.
void AttachErrorHandler(const AnyTask& task, const std::shared_ptr<IErrorHandler>& handler);

/// Shows the task's failure and returns the same task: whoever awaits it still receives the failure.
template <class T>
Task<T> WithErrorHandler(Task<T> task, const std::shared_ptr<IErrorHandler>& handler) {
    AttachErrorHandler(task, handler);
    return task;
}

/// The same for a handler that the container owns.
template <class T>
Task<T> WithErrorHandler(Task<T> task, IErrorHandler& handler) {
    return WithErrorHandler(std::move(task), std::shared_ptr<IErrorHandler>(std::shared_ptr<void>(), &handler));
}

} // namespace Trelk::Core::inline Utils
