/*
 * Shows error modals in turn, with at most one tracked in _current and the rest waiting in _queue.
 * A request joins the queue, and ShowNext shows the front one once nothing is tracked. Closing it
 * ends the tracking, shows the next and then completes the task of whoever waited. If the tracked
 * modal leaves the screen in another way, the queue is emptied and its task is canceled.
 */
#include "backend/factories/ErrorModalFactory.h"

namespace Trelk::Core::inline Factories {

ErrorModalFactory::ErrorModalFactory(IErrorModalCanvas& canvas) : _modalCanvas(canvas) {}

ErrorModalFactory::~ErrorModalFactory() {
    // The removal callback holds this, so it must not outlive the factory.
    Untrack();
}

Task<bool> ErrorModalFactory::CreateErrorModal(std::string headline, std::string body, bool enqueue) {
    if (_current && !enqueue) {
        return _current->Completion.GetTask();
    }
    const TaskSource<bool> completion;
    _queue.push_back({std::move(headline), std::move(body), completion});
    ShowNext();
    return completion.GetTask();
}

void ErrorModalFactory::CreateVersionErrorModal() {
    // Every refusal brings its own modal; the newest is the one that later error modals wait behind.
    Track(_modalCanvas.ShowVersionError());
}

void ErrorModalFactory::CreateMaintenanceModeModal(std::function<void()> onReloadGame) {
    const IErrorView& modal = _modalCanvas.ShowMaintenance();
    Track(modal);
    modal.OnClose.Subscribe(Life(), std::move(onReloadGame));
}

void ErrorModalFactory::ShowNext() {
    while (!_current && !_queue.empty()) {
        const Request request = std::move(_queue.front());
        _queue.pop_front();
        try {
            CreateErrorModalInternal(request);
        } catch (const std::exception&) {
            // When the canvas cannot show a modal, only that request fails. Nothing has been
            // tracked then, so the loop goes on to the next one.
            request.Completion.SetException(std::current_exception());
        }
    }
}

void ErrorModalFactory::CreateErrorModalInternal(const Request& request) {
    const IErrorView& modal = _modalCanvas.ShowError(request.Headline, request.Body);
    Track(modal, request.Completion);
    // The queue moves on first, so that an error raised by whoever waited cannot jump it.
    modal.OnClose.Subscribe(Life(), [this, &modal, completion = request.Completion] {
        HandleClose(modal);
        completion.SetResult(true);
    });
}

void ErrorModalFactory::Track(const IErrorView& modal, TaskSource<bool> completion) {
    // The former modal's callback is removed first. Left in place, the end of that older modal
    // would empty the queue and reset the tracking of the new one.
    Untrack();
    _current = {&modal, std::move(completion), modal.Presence().OnEnd([this] {
                    _queue.clear();
                    _current->Completion.SetCanceled();
                    _current.reset();
                })};
}

void ErrorModalFactory::Untrack() {
    if (const auto former = std::exchange(_current, std::nullopt)) {
        former->Removal.Dispose();
    }
}

void ErrorModalFactory::HandleClose(const IErrorView& modal) {
    // A modal that another has superseded can still be closed, and that must not release the one
    // tracked now.
    if (_current && _current->Modal == &modal) {
        Untrack();
        ShowNext();
    }
}

} // namespace Trelk::Core::inline Factories
