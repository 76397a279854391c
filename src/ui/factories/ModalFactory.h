#pragma once

#include "platform/engine/Component.h"
#include "ui/models/Page.h"

namespace Trelk::Core::inline Views {
class CelebrationModalView;
}

namespace Trelk::Core::inline Factories {

/// The overlay that explains a page.
struct PageInfoOverlay {
    Models::Page Page;
    Template Overlay;
};

/// The templates that the factory itself must know. Every other one is named by the operation that opens it.
struct GameModalAddressables {
    std::vector<PageInfoOverlay> PageInfoOverlays;
    std::vector<Template> Preloaded;
};

/// Opens every modal, and keeps the stack of those that hide the one below them.
///
/// The operations that open each kind (`CreateConfirmation(modals, …)`) are free functions in their feature's
/// factories/…Modals.h, so this class knows no feature. See CommonModals.h.
class ModalFactory : public Owner {
public:
    ModalFactory(GameModalAddressables modals, Named<Node, "modalCanvas"> modalCanvas, Container& container);

    template <class T>
    Task<Ref<T>> CreateModal(Template source) {
        co_return ViewOf<T>(co_await Instantiate(std::move(source)));
    }

    /// Hides the stacked modal below until the new one goes.
    template <class T>
    Task<Ref<T>> CreateModalOnStack(Template source) {
        co_return ViewOf<T>(co_await InstantiateOnStack(std::move(source)));
    }

    /// Creates a modal and hands the arguments to its view's Initialize.
    template <class T, class... Args>
    Task<Ref<T>> Open(std::string source, Args... args) {
        const Ref<T> view = co_await CreateModal<T>(Template(std::move(source)));
        view->Initialize(std::move(args)...);
        co_return view;
    }

    template <class T, class... Args>
    Task<Ref<T>> OpenOnStack(std::string source, Args... args) {
        const Ref<T> view = co_await CreateModalOnStack<T>(Template(std::move(source)));
        view->Initialize(std::move(args)...);
        co_return view;
    }

    /// On the stack, and every other modal open now, stacked or not, is hidden until the new one goes.
    template <class T, class... Args>
    Task<Ref<T>> OpenAlone(std::string source, Args... args) {
        const Ref<T> view = ViewOf<T>(co_await InstantiateAlone(Template(std::move(source))));
        view->Initialize(std::move(args)...);
        co_return view;
    }

    // These three touch stacked modals only.
    void CloseTopModal();
    void CloseTopModalAndShowPrevModal();
    void CloseAllModals();

    void PreLoadModalPrefabs() const;

    bool HasPageInfoOverlay(Page page) const;
    Task<Ref<CelebrationModalView>> CreatePageInfoOverlay(Page page);

private:
    struct ModalInStack {
        Node Modal;
        Subscription Destruction;
    };

    template <class T>
    static Ref<T> ViewOf(const Node& modal) {
        if (!modal.GetComponent<T>()) {
            modal.Destroy();
        }
        return modal.Require<T>();
    }

    Task<Node> Instantiate(Template source);
    Task<Node> InstantiateOnStack(Template source);
    Task<Node> InstantiateAlone(Template source);
    void LeaveStack(const Node& modal);
    Node Top() const;

    GameModalAddressables _modals;
    Node _modalCanvas;
    Container& _container;
    std::vector<ModalInStack> _stack;
};

} // namespace Trelk::Core::inline Factories
