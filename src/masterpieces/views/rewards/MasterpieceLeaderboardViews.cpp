/*
 * Shows a masterpiece's rankings and progress from live models. The list views ask the factory for
 * a row per entry, and the rows subscribe to rank and points so that later changes reach the
 * texts. The modal fills the list first, because the player's own row and the automatic scroll are
 * both decided by comparing the player's rank with that list. Handlers are tied to lifetimes, and
 * views that can be given a new model reset theirs before taking it.
 */
#include "masterpieces/views/rewards/MasterpieceLeaderboardViews.h"

#include "app/signals/Signals.h"
#include "auth/models/AuthUserModel.h"
#include "auth/views/profile/ProfileView.h"
#include "masterpieces/factories/MasterpieceFactory.h"
#include "masterpieces/factories/MasterpieceModals.h"
#include "masterpieces/views/contribution/SpendResourcesView.h"
#include "platform/text/Format.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/utils/ScrollRectExtension.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/resources/ResourceListView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(MasterpieceLeaderboardRowView);
HALVORA_COMPONENT(MasterpieceLeaderboardView);
HALVORA_COMPONENT(SquadLeaderboardRowView);
HALVORA_COMPONENT(MasterpieceSquadLeaderboardView);
HALVORA_COMPONENT(MasterpieceLeaderboardModalView, OpenSpendModal, Close, OnPointerDown);
HALVORA_COMPONENT(MasterpieceStatusRenderer);

Task<> ScrollToRow(LifetimeToken scroll, ScrollView view, Node row, float duration, float delay, Ease ease) {
    co_await Delay(Seconds(delay), scroll);
    // Both ends are read after the delay, so the motion starts from wherever the view stands by
    // then and not from where it stood at the call.
    const Vector2 from = view.NormalizedPosition();
    const Vector2 to = ScrollRectExtension::CalculateFocusedScrollPosition(view, row);
    // A duration of zero or less skips the loop, which also avoids the division by zero, and the
    // row is reached in one jump below.
    for (float elapsed = 0; elapsed < duration && !view.IsDragged(); elapsed += Frame::DeltaTime()) {
        const float t = Evaluate(ease, elapsed / duration);
        view.SetNormalizedPosition(from + (to - from) * t);
        co_await NextFrame();
    }
    // The loop ends without having drawn the full duration, so the exact target is set here. After
    // a drag the view stays where the player put it.
    if (!view.IsDragged()) {
        view.SetNormalizedPosition(to);
    }
}

std::string ProgressLabel(float fraction) {
    // Rounds half up to one decimal: 0.1238 becomes 123.8, then 124 after the floor, then 12.4. A
    // fraction just under one can therefore read as full: 0.9996 gives 1000 and shows 100%.
    const double tenths = std::floor(double{fraction} * 1000 + 0.5) / 10;
    return Trelk::Format("{0:0.#}%", tenths);
}

void MasterpieceLeaderboardRowView::Initialize(const MasterpieceLeaderboardModel& entry) {
    Bind(entry.Position, entry.MasterpiecePoints, entry.Profile.Value());
}

void MasterpieceLeaderboardRowView::Initialize(const MasterpieceContributionModel& contribution) {
    Bind(contribution.Position, contribution.MasterpiecePoints, contribution.Profile);
}

// An entry without a profile shows a nameless placeholder that cannot be opened.
void MasterpieceLeaderboardRowView::Bind(const Property<int>& position, const Property<float>& points,
                                         std::shared_ptr<LiteProfileModel> profile) {
    // Ends the subscriptions of an earlier call, so a row bound again is not written to by two
    // models.
    _bound.Reset();
    // The user id is copied once per call; a later change of user shows only after the next Bind.
    _playerUid = _authUserModel.UID.Value();
    _profileModel = std::move(profile);
    position.Subscribe(_bound, [this](int rank) { UpdateRank(rank); });
    points.Subscribe(_bound, [this](float score) { _scoreText.SetText(ToGameString(score)); });
    _profileView->Initialize(_profileModel);
    if (_profileModel) {
        // The empty check keeps a profile without an id from matching a user without an id, which
        // would outline a stranger's row.
        _profileModel->UID.Subscribe(
            _bound, [this](const std::string& uid) { _playerOutline.SetActive(!uid.empty() && uid == _playerUid); });
    } else {
        _playerOutline.SetActive(false);
    }
}

// Picks the configuration whose Rank equals the given rank, or the default one. With
// configurations for 1, 2 and 3, rank 2 shows the second element and hides the others, while rank
// 7 falls back to the default.
void MasterpieceLeaderboardRowView::UpdateRank(int rank) const {
    const RankConfig* chosen = &*_defaultRankConfig;
    for (const auto& config : *_rankConfigs) {
        if (config.Element) {
            config.Element.SetActive(config.Rank == rank);
        }
        // The loop goes on after a match because the remaining elements still have to be hidden.
        // If two configurations name the same rank, the later one is chosen.
        if (config.Rank == rank) {
            chosen = &config;
        }
    }
    if (chosen != &*_defaultRankConfig && _defaultRankConfig->Element) {
        _defaultRankConfig->Element.SetActive(false);
    }
    if (chosen->RankText) {
        Text(chosen->RankText).SetText(std::to_string(rank));
    }
    _topRankElement.SetActive(chosen->IsTopRank);
    _topRankOutline.Set("outlineColor", chosen->OutlineColor);
    // This comes last for two reasons: the loop never shows the default's element, and an element
    // shared by two configurations may have been switched off again after its match.
    if (chosen->Element) {
        chosen->Element.SetActive(true);
    }
}

Ref<MasterpieceLeaderboardRowView>
MasterpieceLeaderboardView::CreateRow(const std::shared_ptr<MasterpieceLeaderboardModel>& entry) {
    return _factory.CreateLeaderboardRow(entry, RowParent());
}

void SquadLeaderboardRowView::Initialize(std::shared_ptr<SquadLeaderboardEntryModel> entry) {
    _squadLeaderboardEntryModel = std::move(entry);
    // These subscriptions last as long as the row and are not reset, so a row is meant to be
    // initialized once.
    _squadLeaderboardEntryModel->Position.Subscribe(Life(),
                                                    [this](int rank) { _rankText.SetText(std::to_string(rank)); });
    _squadLeaderboardEntryModel->MasterpiecePoints.Subscribe(
        Life(), [this](float points) { _scoreText.SetText(ToGameString(points) + " MP"); });
    // The squad's name and members are read once here; only rank and points follow later changes.
    const auto& squad = _squadLeaderboardEntryModel->Squad;
    _squadNameText.SetPlainText(squad ? squad->Name : "");
    const std::string uid = _authUserModel.UID.Value();
    // The outline marks the squad that has the player among its members. Null members are skipped,
    // and an entry without a squad gets no outline.
    _playerOutline.SetActive(squad && std::ranges::any_of(squad->Members, [&](const auto& member) {
                                 return member && member->UID.Value() == uid;
                             }));
}

Ref<SquadLeaderboardRowView>
MasterpieceSquadLeaderboardView::CreateRow(const std::shared_ptr<SquadLeaderboardEntryModel>& entry) {
    return _factory.CreateSquadLeaderboardRow(entry, RowParent());
}

void MasterpieceLeaderboardModalView::Initialize(std::shared_ptr<MasterpieceModel> masterpieceModel,
                                                 bool currentMasterpiece) {
    _masterpieceModel = std::move(masterpieceModel);
    _signalBus.TryFire<MasterpieceModalOpenedSignal>();
    // The list is filled before the rest because the rank checks below compare against its entries
    // and rows.
    _leaderboardView->Initialize(_masterpieceModel->SoloLeaderboard);
    const auto& contribution = *_masterpieceModel->PlayerContribution;
    if (!contribution.SpentItems.IsEmpty()) {
        _resourceList->Initialize(contribution.SpentItems);
        _playerEntry->Initialize(contribution);
    }
    _spentItemsSection.SetActive(!contribution.SpentItems.IsEmpty());
    // The player's own row stands below the ranking while their rank lies past its end; a poll may bring the rank
    // before the entries, so both are followed.
    const auto showOwnRowBelow = [this] {
        // With 10 entries, rank 12 shows the row and rank 10 hides it. Rank 0 counts as unranked
        // and hides it as well.
        const int position = _masterpieceModel->PlayerContribution->Position.Value();
        _playerEntry->SetActive(position > 0 && position > _masterpieceModel->SoloLeaderboard.Count());
    };
    contribution.Position.Subscribe(Life(), showOwnRowBelow);
    _masterpieceModel->SoloLeaderboard.CountChanged.Subscribe(Life(), showOwnRowBelow);
    _masterpieceModel->CollectedPoints.Subscribe(Life(), [this] {
        const bool complete = _masterpieceModel->IsComplete();
        _masterpieceProgress->SetActive(!complete);
        _completedMasterpieceProgress.SetActive(complete);
        if (!complete) {
            _masterpieceProgress->SetProgress(_masterpieceModel->GetProgressPercentage());
            _masterpieceProgress->SetLabel(ProgressLabel(_masterpieceModel->GetProgressPercentage()));
        }
    });
    _masterpieceName.SetText(_masterpieceModel->Name.Value());

    // The rank is read once, so the scroll happens on opening only and a later change of rank does
    // not move the list.
    const int position = contribution.Position.Value();
    const auto& rows = _leaderboardView->Rows();
    // Ranks count from 1 and rows from 0, so rank 3 scrolls to rows[2]. An unranked player, or one
    // past the last row, causes no scroll.
    if (position >= 1 && position <= std::ssize(rows)) {
        // The rows are new, so the layout is rebuilt to give them their places before ScrollToRow
        // measures them.
        _scrollRect.RebuildLayout();
        _scroll.Reset();
        ScrollToRow(_scroll, _scrollRect, rows[position - 1].GetNode(), *_autoScrollDuration, *_autoScrollDelay,
                    *_autoScrollAnimationCurve);
    }
    _spendButton.SetActive(currentMasterpiece);
    _signalBus.Subscribe<VisitFriendSignal>(Life(), [this](const VisitFriendSignal& visit) {
        if (visit.IsOpening) {
            Close();
        }
    });
}

void MasterpieceLeaderboardModalView::OpenSpendModal() {
    SetActive(false);
    // The callback is bound to this modal's life, since a friend visit can close the modal while
    // the spend view is open. Spending closes the modal, and leaving without spending brings it
    // back.
    CreateResourceSpendView(_modalFactory, _masterpieceModel, Life().Guard([this](bool spent) {
        if (spent) {
            Close();
        } else {
            SetActive(true);
        }
    }));
}

void MasterpieceStatusRenderer::Render(const std::shared_ptr<MasterpieceModel>& model) {
    // The handlers read _model rather than a captured model, so the old subscriptions must end
    // before it is replaced; otherwise a change in the old model would redraw the new one.
    _disposables.Reset();
    _model = model;
    _model->Name.Subscribe(_disposables, [this](const std::string& name) { _masterpieceName.SetText(name); });
    _model->CollectedPoints.Subscribe(_disposables, [this] {
        const bool complete = _model->IsComplete();
        _masterpieceCompleted.SetActive(complete);
        _masterpieceIncomplete.SetActive(!complete);
        if (!complete) {
            _masterpieceProgress->SetProgress(_model->GetProgressPercentage());
            _masterpieceProgress->SetLabel(ToPercent(_model->GetProgressPercentage(), 1));
        }
    });
}

} // namespace Trelk::Core::inline Views
