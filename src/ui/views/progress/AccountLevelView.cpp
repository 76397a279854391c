/*
 * Follows the account's experience and shows it as a share of the present level. A new level is
 * noticed when experience changes, but its number, animation and sound wait for the progress bar
 * to report a target reached. _hasLevelChanged carries the level-up from ShowExperience to that
 * callback.
 */
#include "ui/views/progress/AccountLevelView.h"

#include "app/controllers/SoundManager.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/utils/UIExtensions.h"
#include "ui/views/progress/ProgressBar.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AccountLevelView);

AccountLevelView::AccountLevelView(AccountModel& account, GameBalancingModel& balancing,
                                   IfBound<SoundManager> soundManager, Named<Node, "modalCanvas"> modalCanvas)
    : _account(account), _balancing(balancing), _soundManager(soundManager), _modalCanvas(*modalCanvas) {}

void AccountLevelView::Initialize() {
    // Taken before the subscription, so that the first experience value is not mistaken for a
    // level-up.
    _currentLevel = _account.LevelIndex.Value();
    ShowLevel();
    _account.ExperiencePoints.Subscribe(Life(), [this](const BigInteger& experience) { ShowExperience(experience); });
    _experienceBar->OnAnimationReachedNextTarget.Subscribe(Life(), [this] {
        if (_hasLevelChanged) {
            Celebrate();
        }
    });
}

BigInteger AccountLevelView::LevelStart(int index) const {
    return index < 0 ? 0 : _balancing.Levels[index]->Points;
}

BigInteger AccountLevelView::LevelSpan(int index) const {
    return index + 1 < _balancing.Levels.Count() ? LevelStart(index + 1) - LevelStart(index) : 0;
}

void AccountLevelView::ShowLevel() {
    const int index = _account.LevelIndex.Value();
    _hasLevelChanged = false;
    _currentLevelText.SetText(std::to_string(index + 1));
    _experienceTextNextLevel.SetText(ToGameStringWith3Digits(LevelSpan(index), false, false));
}

void AccountLevelView::ShowExperience(const BigInteger& experience) {
    _starAnimator.Play("XpGain");
    const int index = _account.LevelIndex.Value();
    // Stays set over further updates until ShowLevel clears it. It must be up to date before
    // SetProgress, which can raise the bar's event at once.
    _hasLevelChanged |= std::exchange(_currentLevel, index) != index;

    const BigInteger gained = experience - LevelStart(index);
    const BigInteger span = LevelSpan(index);
    _experienceText.SetText(ToGameStringWith3Digits(gained));
    // With levels starting at 100 and 250 points, 175 experience is 75 of 150, so 0.5. The last
    // level has a span of 0 and leaves the bar empty.
    _experienceBar->SetProgress(span.IsZero() ? 0 : static_cast<float>(gained.ToDouble() / span.ToDouble()),
                                _hasLevelChanged);
}

void AccountLevelView::Celebrate() {
    _starAnimator.Play("LevelUp");
    // This also clears the flag, so that the bar's later targets in the same run do not celebrate
    // again.
    ShowLevel();
    if (_soundManager) {
        _soundManager->PlaySound(*_levelUpSound);
    }
    if (*_levelUpEffectPrefab) {
        DestroyAfter(Instantiate(*_levelUpEffectPrefab, _modalCanvas), Seconds(*_levelUpEffectDuration));
    }
}

} // namespace Trelk::Core::inline Views
