/*
 * Passes a failure down a chain of handlers to an error modal. TryToHandle makes the common
 * checks, then calls the subclass's TryToHandleInternal; wrappers fill in texts or pick out
 * special failures there and call their base handler's TryToHandle, so the checks run again at
 * each link. SimpleErrorHandler ends the usual chain: it awaits the modal, then runs its action.
 * AttachErrorHandler starts a chain when a task fails.
 */
#include "backend/utils/ErrorHandlers.h"

#include "backend/factories/ErrorModalFactory.h"
#include "platform/log/Log.h"
#include "platform/text/Strings.h"

#include <boost/core/demangle.hpp>
#include <cxxabi.h>

namespace Trelk::Core::inline Utils {
namespace {

std::shared_ptr<IErrorHandler> Required(std::shared_ptr<IErrorHandler> baseHandler) {
    if (!baseHandler) {
        throw std::invalid_argument("baseHandler cannot be null");
    }
    return baseHandler;
}

/// The first failure inside an aggregate; any other failure as it is.
std::exception_ptr Unwrapped(const std::exception_ptr& error) {
    const auto* aggregate = ExceptionAs<AggregateException>(error);
    // An empty aggregate comes back as itself, which also ends the recursion in DefaultHeadline.
    return aggregate && !aggregate->InnerExceptions.empty() ? aggregate->InnerExceptions.front() : error;
}

/// A failure goes by the full name of its type, as thrown, whatever namespace it is in. The aggregate in which a task
/// hands on its failure goes by the failure inside it, and the standard library's names lose the version tags that it
/// puts into them ("std::__cxx11::", "[abi:cxx11]"): neither tells anybody anything.
std::string DefaultHeadline(const std::exception_ptr& error) {
    if (const std::exception_ptr inner = Unwrapped(error); inner != error) {
        return DefaultHeadline(inner);
    }
    std::string name;
    try {
        // The type can be asked for only while the exception is being handled, hence the rethrow.
        // Without a type the name stays empty.
        std::rethrow_exception(error);
    } catch (...) {
        if (const std::type_info* type = abi::__cxa_current_exception_type()) {
            name = boost::core::demangle(type->name());
        }
    }
    for (const std::string_view tag : {"__cxx11::", "__1::", "[abi:cxx11]"}) {
        // Repeats until the tag is gone: std::__cxx11::list<int> becomes std::list<int>.
        for (auto at = name.find(tag); at != std::string::npos; at = name.find(tag)) {
            name.erase(at, tag.size());
        }
    }
    return name;
}

} // namespace

Task<> BaseErrorHandler::TryToHandle(std::exception_ptr error, std::string message, std::string headline) {
    if (!error) {
        throw std::logic_error("null exception can't be handled");
    }
    // An UnhandledException ends the task normally, with nothing shown. In an aggregate, only the
    // first failure is looked at here.
    if (!ExceptionAs<UnhandledException>(Unwrapped(error))) {
        co_await TryToHandleInternal(error, std::move(message), std::move(headline));
    }
}

SimpleErrorHandler::SimpleErrorHandler(ErrorModalFactory& factory) : _factory(factory), _factoryLife(factory.Life()) {}

void SimpleErrorHandler::SetOnExceptionAction(const LifetimeToken& owner, std::function<void()> action) {
    // A null action clears the old one. It must stay unwrapped, or the test before the call would
    // take the guard for an action.
    _action = action ? std::function<void()>(owner.Guard(std::move(action))) : nullptr;
}

Task<> SimpleErrorHandler::TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) {
    // _factory is a plain reference, so its life is checked before use. Once the factory has
    // ended, the action is skipped too.
    if (!_factoryLife.IsAlive()) {
        co_return;
    }
    co_await _factory.CreateErrorModal(IsBlank(headline) ? DefaultHeadline(error) : headline,
                                       IsBlank(message) ? MessageOf(error) : message, true);
    // Read after the modal closes, so an action set meanwhile is the one that runs. The copy stays
    // intact if the action calls SetOnExceptionAction.
    if (const auto action = _action) {
        action();
    }
}

CustomMessageHandler::CustomMessageHandler(std::shared_ptr<IErrorHandler> baseHandler, std::string message,
                                           std::string headline)
    : _baseHandler(Required(std::move(baseHandler))), _message(std::move(message)), _headline(std::move(headline)) {}

Task<> CustomMessageHandler::TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) {
    // Texts already given win, so the outermost wrapper does: WithMessage(WithMessage(h, "a"),
    // "b") hands "b" to h.
    return _baseHandler->TryToHandle(error, message.empty() ? _message : message,
                                     headline.empty() ? _headline : headline);
}

ExceptionFilter::ExceptionFilter(std::shared_ptr<IErrorHandler> baseHandler, Callback callback)
    : _baseHandler(Required(std::move(baseHandler))), _callback(std::move(callback)) {}

Task<> ExceptionFilter::TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) {
    // The callback sees an aggregate whole before its parts are tried. Texts in its result replace
    // the caller's.
    if (const auto result = _callback(error)) {
        if (!result->IsHandled) {
            co_await _baseHandler->TryToHandle(error, result->Message, result->Headline);
        }
    } else if (const auto* aggregate = ExceptionAs<AggregateException>(error)) {
        for (const auto& inner : aggregate->InnerExceptions) {
            // Goes through TryToHandle, so nested aggregates are walked too. Each failure is
            // awaited before the next, and a handler that fails ends the loop.
            co_await TryToHandle(inner, message, headline);
        }
    } else {
        co_await _baseHandler->TryToHandle(error);
    }
}

SmartWalletCreationErrorHandler::SmartWalletCreationErrorHandler(std::shared_ptr<SimpleErrorHandler> baseHandler,
                                                                 ErrorModalFactory& factory)
    : CustomExceptionHandler(std::move(baseHandler), [&factory](const SmartWalletCreationException& error) {
          const ErrorHandlingResult result{true, error.what(), "Smart Wallet Creation Error"};
          // Not awaited, so the handler can be done while this modal is still open. The true in
          // the result keeps the base handler from showing another.
          factory.CreateErrorModal(result.Headline, result.Message, false);
          return result;
      }) {}

VersionValidationErrorHandler::VersionValidationErrorHandler(std::shared_ptr<SimpleErrorHandler> baseHandler,
                                                             ErrorModalFactory& factory)
    : CustomExceptionHandler(std::move(baseHandler), [&factory](const VersionValidationException& error) {
          factory.CreateVersionErrorModal();
          // The false passes the failure on to the base handler, whose own modal and action
          // follow.
          return ErrorHandlingResult{false, error.what(), "Version Validation Error"};
      }) {}

std::shared_ptr<IErrorHandler> WithMessage(std::shared_ptr<IErrorHandler> handler, std::string message) {
    // The empty headline leaves the gap for an inner wrapper or the default to fill.
    return std::make_shared<CustomMessageHandler>(std::move(handler), std::move(message), "");
}

std::shared_ptr<IErrorHandler> WithHeadline(std::shared_ptr<IErrorHandler> handler, std::string headline) {
    return std::make_shared<CustomMessageHandler>(std::move(handler), "", std::move(headline));
}

ErrorHandlerBuilder::ErrorHandlerBuilder(ErrorModalFactory& factory)
    : _errorHandler(std::make_shared<SimpleErrorHandler>(factory)) {}

ErrorHandlerBuilder& ErrorHandlerBuilder::WithMessage(std::string body) {
    _body = std::move(body);
    return *this;
}

ErrorHandlerBuilder& ErrorHandlerBuilder::WithHeadline(std::string headline) {
    _headline = std::move(headline);
    return *this;
}

ErrorHandlerBuilder& ErrorHandlerBuilder::SetAction(const LifetimeToken& owner, std::function<void()> action) {
    // Set on the shared handler, so it also reaches handlers created earlier.
    _errorHandler->SetOnExceptionAction(owner, std::move(action));
    return *this;
}

std::shared_ptr<IErrorHandler> ErrorHandlerBuilder::Create() const {
    // Copies the texts: a later WithMessage changes only the handlers created after it.
    return std::make_shared<CustomMessageHandler>(_errorHandler, _body, _headline);
}

void AttachErrorHandler(const AnyTask& task, const std::shared_ptr<IErrorHandler>& handler) {
    // Not tied to the handler's own life, which the callback prolongs. A handler that its container owned may be
    // gone by the time the task fails, and then there is nobody left to show the failure.
    task.OnCompleted(Forever(), [task, handler, life = LifetimeToken(handler->Life())] {
        if (life.IsAlive() && task.IsFaulted()) {
            // The empty callback is there for its capture, which keeps an owned handler until its
            // task ends.
            handler->TryToHandle(task.Exception()).OnCompleted(Forever(), [handler] {});
        }
    });
}

} // namespace Trelk::Core::inline Utils
