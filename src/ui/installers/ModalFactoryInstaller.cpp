/*
 * Binds the canvas node that modals are shown on and the factory that opens them. The two are
 * separate calls, so that several containers can each have a factory over one canvas.
 */
#include "ui/installers/ModalFactoryInstaller.h"

#include "app/views/Layers.h"
#include "platform/engine/Application.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Installers::ModalFactoryInstaller {

void InstallModalCanvas(Container& container) {
    const auto make = [](Container& from) {
        // Hung under the application's persistent node rather than a scene's, so a scene change
        // does not take the canvas away.
        const Node canvas = Template("ui/ModalCanvas").Instantiate(from, from.Resolve<Application>().Persistent());
        canvas.SetName("ModalCanvas");
        canvas.SetSortingOrder(Layers::Modals);
        return std::make_shared<Node>(canvas);
    };
    // Node is too general a type to be bound without an id. ModalFactory asks for this one as
    // Named<Node, "modalCanvas">, so the two strings must stay equal.
    container.BindFactory<Node>(make).WithId("modalCanvas");
}

void InstallBindings(Container& container) {
    const GameModalAddressables modals{
        .PageInfoOverlays =
            {
                {Page::RESEARCH, Template("ui/info/ResearchInfo")},
                {Page::WORKSHOP, Template("ui/info/WorkshopInfo")},
                {Page::PROFICIENCY, Template("ui/info/ProficiencyInfo")},
                {Page::EXCHANGE, Template("ui/info/ExchangeInfo")},
                {Page::BANK, Template("ui/info/BankInfo")},
                {Page::VAULT, Template("ui/info/VaultInfo")},
                {Page::MASTERPIECE_MAP, Template("ui/info/MasterpieceInfo")},
            },
        .Preloaded =
            {
                Template("ui/TooltipBalloon"),
                Template("ui/ResourceUnlockedModal"),
                Template("town/modals/FactoryUpgradeModal"),
                Template("town/modals/MineUpgradeModal"),
            },
    };
    // The lists are captured by copy, because the local is gone when the container calls this.
    container.BindFactory<ModalFactory>([modals](Container& from) { return from.Create<ModalFactory>(modals); });
}

} // namespace Trelk::Core::inline Installers::ModalFactoryInstaller
