/*
 * Loads one resource's leaderboard and shows it as a single row for the own entry and a list for
 * the others in the Leaderboard collection. The initializer waits until it has both started and
 * received its resource, then awaits the client and hands out the result. The list makes its rows
 * through the factory, and each row follows the amount and rank of its entry.
 */
#include "auth/views/profile/ProfileView.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/factories/ProficiencyFactory.h"
#include "progression/views/proficiency/ProficiencyLeaderboardListElementView.h"
#include "progression/views/proficiency/ProficiencyPart.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/resources/ResourceWidgets.h"

namespace Trelk::Core::inline Views {

void ProficiencyLeaderboardListElementView::Initialize(const std::shared_ptr<ProficiencyLeaderboardEntryModel>& entry) {
    _data = entry;
    // A missing entry hides the row and leaves its texts as they were.
    SetActive(entry != nullptr);
    if (!entry) {
        return;
    }
    // The profile is read once, whereas the amount and the rank are subscribed to.
    _walletProfileView->Initialize(entry->Profile.Value());
    entry->CollectedAmount.Subscribe(Life(),
                                     [this](double amount) { _collectedAmountText.SetText(ToGameString(amount)); });
    entry->Position.Subscribe(Life(), [this](int rank) { _rankText.SetText(std::to_string(rank)); });
}

/// The top rows of a leaderboard.
class ProficiencyLeaderboardListView : public ReactiveListView<std::shared_ptr<ProficiencyLeaderboardEntryModel>,
                                                               ProficiencyLeaderboardListElementView> {
public:
    explicit ProficiencyLeaderboardListView(const ProficiencyFactory& factory) : _factory(factory) {}

private:
    Ref<ProficiencyLeaderboardListElementView>
    CreateRow(const std::shared_ptr<ProficiencyLeaderboardEntryModel>& entry) override {
        return _factory.CreateLeaderboardListElement(entry, RowParent());
    }

    const ProficiencyFactory& _factory;
};

/// Fetches a resource's leaderboard once, when the panel is both shown and told its resource.
class ProficiencyLeaderboardInitializer : public ProficiencyPart {
public:
    explicit ProficiencyLeaderboardInitializer(ProficiencyClient& client) : _client(client) {}

private:
    void Start() override {
        _started = true;
        TryLoad();
    }

    void Bind() override { TryLoad(); }

    Task<> TryLoad() {
        // Start and Bind may come in either order. The first to call returns here and the second
        // passes, so the request goes out once unless a proficiency is given again.
        if (!_started || !_data) {
            co_return;
        }
        // Needs nothing from the server, so the name is drawn before the wait.
        _resourceNameRenderer->RenderSymbol(_data->Symbol);
        const auto leaderboard = co_await _client.GetResourceLeaderboard(_data->Symbol);
        // The panel can be destroyed during the request, and its children must not be used after
        // that.
        if (!IsDestroyed()) {
            _ownLeaderboardEntry->Initialize(leaderboard->OwnEntry.Value());
            _leaderboardList->Initialize(leaderboard->Leaderboard);
        }
    }

    ProficiencyClient& _client;
    Child<ProficiencyLeaderboardListElementView> _ownLeaderboardEntry{this, "ownLeaderboardEntry"};
    Child<ProficiencyLeaderboardListView> _leaderboardList{this, "leaderboardList"};
    Child<ResourceNameRenderer> _resourceNameRenderer{this, "resourceNameRenderer"};
    bool _started = false;
};

HALVORA_COMPONENT(ProficiencyLeaderboardListElementView);
HALVORA_COMPONENT(ProficiencyLeaderboardListView);
HALVORA_COMPONENT(ProficiencyLeaderboardInitializer);

} // namespace Trelk::Core::inline Views
