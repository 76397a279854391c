#pragma once

#include "auth/views/profile/ProfileView.h"
#include "masterpieces/models/MasterpieceModel.h"
#include "masterpieces/views/contribution/MasterpieceInputView.h"
#include "platform/engine/Input.h"
#include "ui/views/IMessageView.h"
#include "ui/views/IRenderer.h"
#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/resources/ResourceListView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AuthUserModel;
}

namespace Trelk::Core::inline Factories {
class MasterpieceFactory;
class ModalFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

/// The look of one rank on a leaderboard row.
struct RankConfig {
    int Rank = 0;
    bool IsTopRank = false;
    Color OutlineColor = Color::White;
    Node Element;
    Node RankText;
};
BOOST_DESCRIBE_STRUCT(RankConfig, (), (Rank, IsTopRank, OutlineColor, Element, RankText))

/// One player's rank and points on a masterpiece.
class MasterpieceLeaderboardRowView : public Component {
public:
    explicit MasterpieceLeaderboardRowView(AuthUserModel& user) : _authUserModel(user) {}

    void Initialize(const MasterpieceLeaderboardModel& entry);
    /// The player's own row, pinned below the list.
    void Initialize(const MasterpieceContributionModel& contribution);

private:
    void Bind(const Property<int>& position, const Property<float>& points, std::shared_ptr<LiteProfileModel> profile);
    void UpdateRank(int rank) const;

    AuthUserModel& _authUserModel;
    Setting<RankConfig> _defaultRankConfig{this, "defaultRankConfig"};
    Setting<std::vector<RankConfig>> _rankConfigs{this, "rankConfigs", {}};
    Child<> _topRankElement{this, "topRankElement"};
    Child<> _topRankOutline{this, "topRankOutline"};
    Child<> _playerOutline{this, "playerOutline"};
    Child<Text> _scoreText{this, "scoreText"};
    Child<ProfileView> _profileView{this, "profileView"};
    std::shared_ptr<LiteProfileModel> _profileModel;
    std::string _playerUid;
    Lifetime _bound{Life()};
};

/// The rows of a masterpiece's ranking of players, in the order of the ranking.
class MasterpieceLeaderboardView
    : public ReactiveListView<std::shared_ptr<MasterpieceLeaderboardModel>, MasterpieceLeaderboardRowView> {
public:
    explicit MasterpieceLeaderboardView(MasterpieceFactory& factory) : _factory(factory) {}

protected:
    Ref<MasterpieceLeaderboardRowView> CreateRow(const std::shared_ptr<MasterpieceLeaderboardModel>& entry) override;

private:
    MasterpieceFactory& _factory;
};

/// One squad's rank and points.
class SquadLeaderboardRowView : public Component {
public:
    explicit SquadLeaderboardRowView(AuthUserModel& user) : _authUserModel(user) {}

    void Initialize(std::shared_ptr<SquadLeaderboardEntryModel> entry);

private:
    AuthUserModel& _authUserModel;
    Child<Text> _rankText{this, "rankText"};
    Child<> _playerOutline{this, "playerOutline"};
    Child<Text> _scoreText{this, "scoreText"};
    Child<Text> _squadNameText{this, "squadNameText"};
    std::shared_ptr<SquadLeaderboardEntryModel> _squadLeaderboardEntryModel;
};

/// A masterpiece's ranking of squads. No screen shows it yet.
class MasterpieceSquadLeaderboardView
    : public ReactiveListView<std::shared_ptr<SquadLeaderboardEntryModel>, SquadLeaderboardRowView> {
public:
    explicit MasterpieceSquadLeaderboardView(MasterpieceFactory& factory) : _factory(factory) {}

protected:
    Ref<SquadLeaderboardRowView> CreateRow(const std::shared_ptr<SquadLeaderboardEntryModel>& entry) override;

private:
    MasterpieceFactory& _factory;
};

/// A masterpiece's ranking, what the player has given, and for the build under way the way to give more.
class MasterpieceLeaderboardModalView : public Component, public IMessageView {
public:
    MasterpieceLeaderboardModalView(ModalFactory& modals, SignalBus& signalBus)
        : _modalFactory(modals), _signalBus(signalBus) {}

    void Initialize(std::shared_ptr<MasterpieceModel> masterpieceModel, bool currentMasterpiece);
    void OpenSpendModal();
    void Close() override { Destroy(); }
    void OnPointerDown() { _scroll.Reset(); }

private:
    /// A touch anywhere on the modal stops the scroll, as a drag of the list does.
    void Update() override {
        if (_press.BeganOver(GetNode().ScreenRect())) {
            OnPointerDown();
        }
    }
    void OnDisable() override { _scroll.Reset(); }

    ModalFactory& _modalFactory;
    SignalBus& _signalBus;
    Setting<float> _autoScrollDuration{this, "autoScrollDuration", 0.6f};
    Setting<float> _autoScrollDelay{this, "autoScrollDelay", 0.2f};
    Setting<Ease> _autoScrollAnimationCurve{this, "autoScrollAnimationCurve", Ease::OutCubic};
    Child<MasterpieceLeaderboardView> _leaderboardView{this, "leaderboardView"};
    Child<ResourceListView> _resourceList{this, "resourceList"};
    Child<> _spentItemsSection{this, "spentItemsSection"};
    Child<MasterpieceLeaderboardRowView> _playerEntry{this, "playerEntry"};
    Child<ProgressWithLabelView> _masterpieceProgress{this, "masterpieceProgress"};
    Child<> _completedMasterpieceProgress{this, "completedMasterpieceProgress"};
    Child<Text> _masterpieceName{this, "masterpieceName"};
    Child<ScrollView> _scrollRect{this, "scrollRect"};
    Child<> _spendButton{this, "spendButton"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    /// The running scroll to the player's row; a touch stops it.
    Lifetime _scroll{Life()};
    Input::PressWatch _press;
};

/// A masterpiece's name and progress, on any template that renders one.
class MasterpieceStatusRenderer : public Component, public IRenderer<std::shared_ptr<MasterpieceModel>> {
public:
    void Render(const std::shared_ptr<MasterpieceModel>& model) override;

private:
    Child<> _masterpieceCompleted{this, "masterpieceCompleted"};
    Child<> _masterpieceIncomplete{this, "masterpieceIncomplete"};
    Child<ProgressWithLabelView> _masterpieceProgress{this, "masterpieceProgress"};
    Child<Text> _masterpieceName{this, "masterpieceName"};
    std::shared_ptr<MasterpieceModel> _model;
    Lifetime _disposables{Life()};
};

/// Eases the scroll view to centre the row; it ends with `scroll`, and when the player takes hold of the view.
Task<> ScrollToRow(LifetimeToken scroll, ScrollView view, Node row, float duration, float delay, Ease ease);

/// "0.#" percent of a fraction: 0.4567 is 45.7%.
std::string ProgressLabel(float fraction);

} // namespace Trelk::Core::inline Views
