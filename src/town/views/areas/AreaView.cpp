/*
 * Ties one area of a land plot to its model and decides which of three looks it has. Initialize
 * finds the area, creates the view for its kind, wires the storage to its producers and then
 * subscribes to the symbol. From then on, changes of symbol, research or player level all end in
 * UpdateArea, which works out the look afresh from the current models. In the player's own world
 * research decides the look; elsewhere the area's own lock does. Two animations change the same
 * elements directly, outside that path.
 */
#include "town/views/areas/AreaView.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "platform/world/ParticleSystem.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/controllers/AbstractHalvoraController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotModel.h"
#include "town/factories/PlotFactory.h"
#include "town/factories/PlotUIFactory.h"
#include "town/views/areas/FactoryAreaView.h"
#include "town/views/areas/MineAreaView.h"
#include "town/views/areas/ZibHutAreaView.h"
#include "town/views/plots/PlotWorldView.h"
#include "town/views/plots/StoragePlotView.h"
#include "town/views/plots/WorkerHutPlotView.h"

namespace Trelk::Core::inline Views {
namespace {

constexpr std::string_view UnlockClip = "Unlock";
/// How far the clearing is when the area may show its buildings.
constexpr float ClearedAt = 0.75f;

// An unlisted kind throws, which stops Initialize before any storage is wired.
std::shared_ptr<ISpecializedAreaView> CreateViewOfKind(Container& container, AreaType type) {
    switch (type) {
    case AreaType::Factory:
        return container.Create<FactoryAreaView>();
    case AreaType::Mine:
        return container.Create<MineAreaView>();
    case AreaType::ZibHut:
        return container.Create<ZibHutAreaView>();
    default:
        throw std::runtime_error("An area is of an unknown kind");
    }
}

} // namespace

HALVORA_COMPONENT(AreaView);

AreaView::AreaView(Container& container, PlotFactory& plotFactory, PlotUIFactory& plotUIFactory,
                   ResearchTreeModel& researchTreeModel, HalvoraModel& halvoraModel, AccountModel& accountModel)
    : _container(container),
      _plotFactory(plotFactory),
      _plotUIFactory(plotUIFactory),
      _researchTreeModel(researchTreeModel),
      _halvoraModel(halvoraModel),
      _accountModel(accountModel) {}

void AreaView::Initialize(std::shared_ptr<LandPlotModel> landPlotModel, const Node& uiParent,
                          AbstractHalvoraController& halvoraController) {
    _landPlot = std::move(landPlotModel);
    // The position is a setting of this view, so it must match an area of the plot that is passed
    // in.
    _areaModel = _landPlot->GetArea(*_landPlotPosition);
    if (!_areaModel) {
        throw std::runtime_error(fmt::format("{} has no area {}", _landPlot->Name.Value(), *_landPlotPosition));
    }
    _areaUiParent = uiParent;
    _halvoraController = &halvoraController;

    // This must come before the symbol subscription below, since UpdateArea uses the specialized
    // view and the controller without checking either for null.
    Specialize();
    InitializeStorage();
    if (_workerHutPlotView) {
        _workerHutPlotView->Initialize(_areaModel, uiParent, halvoraController);
    }
    _areaModel->Symbol.Subscribe(Life(), [this](const std::string& symbol) { OnAreaSymbolChanged(symbol); });
    // Level changes matter only at home, where they can alter what may be researched next; the
    // look of another player's area doesn't depend on this account.
    if (_areaModel->IsInMyWorld) {
        _accountModel.LevelIndex.Changed().Subscribe(Life(), [this] { UpdateArea(); });
    }
}

void AreaView::Specialize() {
    _specializationView = CreateViewOfKind(_container, _areaModel->Definition->Type);
    // The callback holds its own reference, so the specialized view still exists when this view's
    // life ends and it is told to end too.
    Life().OnEnd([view = _specializationView] { view->EndLife(); });
    _specializationView->Initialize(_areaModel, _plotWorldViews, _areaUiParent);
}

void AreaView::InitializeStorage() {
    _storagePlotView->Initialize(*_areaModel);
    _areaModel->Storage.Type.Set(_areaModel->Definition->Type);
    const auto slot = _plotFactory.CreatePlotUI(_storagePlotView->UIHook(), _areaUiParent);
    _plotUIFactory.CreateStorageUI(_storagePlotView.GetNode(), *slot, *this, *_halvoraController);
    ConnectStorageToProducers();
}

void AreaView::ConnectStorageToProducers() {
    // Empty producers are passed over, so the storage receives only real claimables.
    const auto store = [this](const auto& producer) {
        if (producer) {
            _areaModel->Storage.AddClaimable(producer);
        }
    };
    // Case is ignored, and the area's symbol is read at each call, so a producer that turns up
    // later is compared with the symbol of that moment.
    const auto isOurs = [this](std::string_view symbol) {
        return EqualsIgnoreCase(symbol, _areaModel->Symbol.Value());
    };

    const AreaType type = _areaModel->Definition->Type;
    // Factories belong to the area itself and are connected in any town. Mines and huts come from
    // the player's town as a whole, so they are connected only at home and filtered by symbol. The
    // last branch means huts, because Specialize has already thrown for any other kind.
    if (type == AreaType::Factory) {
        _areaModel->ObserveAllFactories().Subscribe(Life(), store);
        _areaModel->Factories.Cleared.Subscribe(Life(), [this] { _areaModel->Storage.RemoveAllClaimables(); });
    } else if (_areaModel->IsInMyWorld && type == AreaType::Mine) {
        _halvoraModel.ObserveAllMines()
            .Where([isOurs](const auto& mine) { return isOurs(mine->Symbol()); })
            .Subscribe(Life(), store);
    } else if (_areaModel->IsInMyWorld) {
        ObserveAll(_halvoraModel.ZibHuts)
            .Where([isOurs](const auto& hut) { return isOurs(hut->Symbol); })
            .Subscribe(Life(), store);
    }
}

// Without a model, before Initialize, the area counts as assigned; afterwards an empty symbol
// means unassigned.
bool AreaView::IsResourceAssigned() const {
    return !_areaModel || !_areaModel->Symbol.Value().empty();
}

void AreaView::OnAreaSymbolChanged(const std::string& symbol) {
    // Ends the subscriptions to the previous symbol's research first, so that it can no longer
    // trigger updates here.
    _researchSubscription.Reset();
    // Stays null in another player's town; at home it is also null if the tree has no research for
    // the symbol, and the methods below allow for that.
    _researchModel = _areaModel->IsInMyWorld ? _researchTreeModel.GetById(ToUpper(symbol)) : nullptr;
    if (_researchModel) {
        _researchModel->State.Changed().Subscribe(_researchSubscription, [this] { UpdateArea(); });
        _researchModel->RequiredResearchDone.Changed().Subscribe(_researchSubscription, [this] { UpdateArea(); });
    }
    // An empty symbol isn't passed on, so the plots keep the one they had.
    if (!symbol.empty()) {
        for (const auto& plot : _plotWorldViews) {
            plot->InitializeSymbol(symbol);
        }
    }
    UpdateArea();
}

// The cases are ordered by precedence: no resource beats the fully locked setting, which beats the
// research state. CurrentResearchState is written only in the last case and otherwise keeps its
// earlier value.
void AreaView::UpdateArea() {
    _halvoraController->UpdateAreaPlots(*_areaModel);
    if (_areaModel->IsInMyWorld) {
        _specializationView->UpdateState(_researchModel.get());
    } else {
        _specializationView->UpdateState(*_areaModel);
    }

    if (!IsResourceAssigned()) {
        SetLook(Look::Overgrown);
    } else if (*_isFullyLocked) {
        SetLook(Look::Foreshadowed);
        _foreshadowSign.SetActive(_researchModel && _researchModel->IsActive());
    } else {
        CurrentResearchState = ShownResearchState();
        const bool isLocked = CurrentResearchState == ResearchState::LOCKED;
        // ACTIVE gives Cleared. LOCKED gives Foreshadowed, unless the research is among the next
        // to unlock, in which case the area is Overgrown. RUNNING is Overgrown as well.
        SetLook(CurrentResearchState == ResearchState::ACTIVE ? Look::Cleared
                : isLocked && !IsNextToResearch()             ? Look::Foreshadowed
                                                              : Look::Overgrown);
        _foreshadowSign.SetActive(isLocked);
    }
}

// At home, a symbol without research counts as RUNNING and so looks overgrown. In other towns only
// a factory area can be locked; mines and huts there are always ACTIVE.
ResearchState AreaView::ShownResearchState() const {
    if (_areaModel->IsInMyWorld) {
        return _researchModel ? _researchModel->State.Value() : ResearchState::RUNNING;
    }
    const bool isLocked = _areaModel->Definition->Type == AreaType::Factory && _areaModel->IsLocked.Value();
    return isLocked ? ResearchState::LOCKED : ResearchState::ACTIVE;
}

bool AreaView::IsNextToResearch() const {
    // Compares the researches themselves, not their pointers, so separate objects that are equal
    // still match.
    return _researchModel && std::ranges::any_of(_researchTreeModel.GetNextResearchesToUnlock(),
                                                 [this](const auto& next) { return *next == *_researchModel; });
}

// Sets every group on each call, so nothing of the former look remains and the looks can follow
// each other in any order.
void AreaView::SetLook(Look look) const {
    _storagePlotView->SetRebuild(look == Look::Cleared);
    _unlockedElements.SetActive(look == Look::Cleared);
    _areaSign.SetActive(look == Look::Overgrown);
    _lockedElements.SetActive(look == Look::Overgrown);
    _foreshadowElements.SetActive(look == Look::Foreshadowed);
    SetAreaActive(look == Look::Cleared);
}

void AreaView::SetAreaActive(bool active) const {
    if (_workerHutPlotView) {
        // An area whose definition rules out a hut keeps it hidden even when cleared.
        _workerHutPlotView->SetAreaActive(active && _areaModel->Definition->CanEnableWorkerHut());
    }
}

void AreaView::ActivateFactoryVisuals(bool active) const {
    for (const auto& plot : _plotWorldViews) {
        plot->SetActive(active);
    }
}

Task<> AreaView::PlayChangeResourceAnimation() {
    HideAreaUI();
    _areaSign.SetActive(false);
    _assignResourceParticles->SetActive(true);
    // Waits until shortly before the particles end: with a duration of 2 seconds and the default
    // offset of 0.3, the elements appear after 1.7 seconds, still covered by the effect.
    co_await Delay(Seconds(_assignResourceParticles->Duration() - *_unlockAnimationOffset));
    _unlockedElements.SetActive(true);
    ShowAreaUI();
    // Not awaited, so this animation counts as finished while the last particles are still
    // playing.
    HideParticlesWhenDone();
}

Task<> AreaView::HideParticlesWhenDone() {
    // Also stops waiting once the particles no longer exist, as the condition could otherwise
    // never be met.
    co_await WaitUntil([this] { return !_assignResourceParticles || !_assignResourceParticles->IsPlaying(); });
    _assignResourceParticles.GetNode().SetActive(false);
}

Task<> AreaView::PlayClaimAnimation(std::function<void()> onAnimationFinished) {
    ActivateFactoryVisuals(false);
    // Both groups are on while the clip plays, a mix that SetLook never produces. The plots stay
    // hidden until the callback has run.
    _lockedElements.SetActive(true);
    _unlockedElements.SetActive(true);
    _areaSign.SetActive(false);

    const Animator animator(GetNode());
    animator.Play(UnlockClip);
    // The animator is captured by value, and the wait ends if it disappears, so leaving during the
    // clip doesn't keep this task waiting forever.
    co_await WaitUntil([animator] { return !animator || animator.NormalizedTime(UnlockClip) >= ClearedAt; });
    if (!IsDestroyed()) {
        onAnimationFinished();
        ActivateFactoryVisuals(true);
    }
}

} // namespace Trelk::Core::inline Views
