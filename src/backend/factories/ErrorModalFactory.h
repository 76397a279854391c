#pragma once

#include "platform/async/Task.h"

#include <deque>
#include <string>

namespace Trelk::Core::inline Factories {

/// An error, version or maintenance modal on screen.
class IErrorView {
public:
    virtual ~IErrorView() = default;

    Event<> OnClose;

    virtual void Close() = 0;
    /// Ends when the modal leaves the screen, closed or not.
    virtual LifetimeToken Presence() const = 0;
};

/// Where those modals appear.
class IErrorModalCanvas {
public:
    virtual ~IErrorModalCanvas() = default;

    virtual IErrorView& ShowError(const std::string& headline, const std::string& body) = 0;
    virtual IErrorView& ShowVersionError() = 0;
    virtual IErrorView& ShowMaintenance() = 0;
};

/// Shows error modals one at a time. When the modal that it tracks goes with its scene, so does everything
/// that waited for it.
class ErrorModalFactory : public Owner {
public:
    explicit ErrorModalFactory(IErrorModalCanvas& canvas);
    ~ErrorModalFactory() override;

    /// Ends with true when the modal has been closed. While another is open, this one follows it if `enqueue` is
    /// set; if not, it is never shown and the task ends with the open one.
    Task<bool> CreateErrorModal(std::string headline, std::string body, bool enqueue = true);

    /// These two stay: error modals that come later wait behind them.
    void CreateVersionErrorModal();
    void CreateMaintenanceModeModal(std::function<void()> onReloadGame);

private:
    struct Request {
        std::string Headline;
        std::string Body;
        TaskSource<bool> Completion;
    };

    struct Tracked {
        const IErrorView* Modal;
        TaskSource<bool> Completion;
        Subscription Removal;
    };

    void ShowNext();
    void CreateErrorModalInternal(const Request& request);
    void Track(const IErrorView& modal, TaskSource<bool> completion = {});
    void Untrack();
    void HandleClose(const IErrorView& modal);

    IErrorModalCanvas& _modalCanvas;
    std::deque<Request> _queue;
    std::optional<Tracked> _current;
};

} // namespace Trelk::Core::inline Factories
