/*
 * Puts modals on one canvas and keeps a stack of them, where a newly opened modal hides the one
 * below. When a stacked modal's life ends, LeaveStack drops its entry and, if it was on top, shows
 * the next. The closing methods detach that handler and update the stack themselves.
 */
#include "ui/factories/ModalFactory.h"

#include "app/utils/Loader.h"
#include "platform/text/Enum.h"
#include "ui/views/effects/CelebrationModalView.h"

#include <ranges>

namespace Trelk::Core::inline Factories {

ModalFactory::ModalFactory(GameModalAddressables modals, Named<Node, "modalCanvas"> modalCanvas, Container& container)
    : _modals(std::move(modals)), _modalCanvas(*modalCanvas), _container(container) {}

// The template is taken by value because the coroutine still needs it after the wait.
Task<Node> ModalFactory::Instantiate(Template source) {
    co_await WithLoadingStatus(source.Load());
    co_return source.Instantiate(_container, _modalCanvas);
}

Task<Node> ModalFactory::InstantiateOnStack(Template source) {
    Top().SetActive(false);
    try {
        const Node modal = co_await Instantiate(std::move(source));
        _stack.push_back({modal, modal.Life().OnEnd(Life().Guard([this, modal] { LeaveStack(modal); }))});
        co_return modal;
    } catch (...) {
        // A failed load has pushed nothing, so the modal hidden at the start is shown again before
        // the error reaches the caller.
        Top().SetActive(true);
        throw;
    }
}

Task<Node> ModalFactory::InstantiateAlone(Template source) {
    const Node modal = co_await InstantiateOnStack(std::move(source));
    // Every modal's frame has "leaving"; whatever else the canvas holds (flying icons, overlays) stays. Hiding one
    // may bring back another that stepped aside for it, so this goes on until nothing else stands.
    std::vector<Node> hidden;
    // If hiding B brings back A, which this pass has already gone by, the next pass hides A, and
    // the loop ends after a pass that hides nothing.
    for (bool hidAny = true; hidAny;) {
        hidAny = false;
        for (const Node& child : _modalCanvas.Children()) {
            if (child != modal && child.IsActive() && child.Has("leaving") && !child.IsBeingDestroyed()) {
                child.SetActive(false);
                hidden.push_back(child);
                hidAny = true;
            }
        }
    }
    // Back in the opposite order, so that each one finds what it stepped aside for as it was.
    modal.Life().OnEnd(Life().Guard([hidden] {
        for (const Node& below : std::views::reverse(hidden)) {
            if (below && !below.IsBeingDestroyed()) {
                below.SetActive(true);
            }
        }
    }));
    co_return modal;
}

void ModalFactory::LeaveStack(const Node& modal) {
    // Read before the erase, which changes Top(). With A, B and C stacked, the end of B leaves C
    // on top and A hidden; the end of C shows B.
    const bool wasTop = modal == Top();
    std::erase_if(_stack, [&](const ModalInStack& entry) { return entry.Modal == modal; });
    if (wasTop) {
        Top().SetActive(true);
    }
}

// Gives an empty node when nothing is stacked, and the callers here use SetActive on it without a
// check.
Node ModalFactory::Top() const {
    return _stack.empty() ? Node() : _stack.back().Modal;
}

void ModalFactory::CloseTopModal() {
    if (!_stack.empty()) {
        // Detached before the destruction, or LeaveStack would run and show the modal below. That
        // one stays hidden here, so CloseAllModals does not bring up each modal on its way down.
        _stack.back().Destruction.Dispose();
        _stack.back().Modal.Destroy();
        _stack.pop_back();
    }
}

void ModalFactory::CloseTopModalAndShowPrevModal() {
    CloseTopModal();
    Top().SetActive(true);
}

void ModalFactory::CloseAllModals() {
    while (!_stack.empty()) {
        CloseTopModal();
    }
}

void ModalFactory::PreLoadModalPrefabs() const {
    for (const Template& source : _modals.Preloaded) {
        // Not awaited, so the method returns without waiting for the templates.
        source.Load();
    }
}

bool ModalFactory::HasPageInfoOverlay(Page page) const {
    return std::ranges::count(_modals.PageInfoOverlays, page, &PageInfoOverlay::Page) > 0;
}

Task<Ref<CelebrationModalView>> ModalFactory::CreatePageInfoOverlay(Page page) {
    const auto entry = std::ranges::find(_modals.PageInfoOverlays, page, &PageInfoOverlay::Page);
    if (entry == _modals.PageInfoOverlays.end()) {
        // Ask HasPageInfoOverlay first; as this is a coroutine, the exception reaches the caller
        // through the task.
        throw std::invalid_argument(fmt::format("The page {} has no information overlay", page));
    }
    co_return co_await Open<CelebrationModalView>(entry->Overlay.Name(), nullptr);
}

} // namespace Trelk::Core::inline Factories
