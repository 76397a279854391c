/*
 * Ties the account's level and experience to texts, a star and a progress bar, and keeps the level
 * last seen apart from a level-up that is yet to be shown.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/numerics/BigInteger.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class GameBalancingModel;
}

namespace Trelk::Core::inline Controllers {
class SoundManager;
}

namespace Trelk::Core::inline Views {

class ProgressBar;

/// The HUD's level and experience. A level-up shows when the bar has run full.
class AccountLevelView : public Component {
public:
    AccountLevelView(AccountModel& account, GameBalancingModel& balancing, IfBound<SoundManager> soundManager,
                     Named<Node, "modalCanvas"> modalCanvas);

    // Nothing is shown or followed until this is called, and a second call would subscribe twice.
    void Initialize();

private:
    void ShowLevel();
    void ShowExperience(const BigInteger& experience);
    void Celebrate();
    // The points at which the level begins, or 0 for an index below 0.
    BigInteger LevelStart(int index) const;
    /// 0 at the last level.
    BigInteger LevelSpan(int index) const;

    AccountModel& _account;
    GameBalancingModel& _balancing;
    // May be unbound, and then a level-up makes no sound.
    IfBound<SoundManager> _soundManager;
    Node _modalCanvas;

    Child<Text> _currentLevelText{this, "currentLevelText"};
    Child<Text> _experienceText{this, "experienceText"};
    Child<Text> _experienceTextNextLevel{this, "experienceTextNextLevel"};
    Child<Animator> _starAnimator{this, "starAnimator"};
    Child<ProgressBar> _experienceBar{this, "experienceBar"};
    Setting<std::string> _levelUpSound{this, "levelUpSound"};
    Setting<Template> _levelUpEffectPrefab{this, "levelUpEffectPrefab", {}};
    Setting<float> _levelUpEffectDuration{this, "levelUpEffectDuration", 2};
    // The index at the last experience update, which the level text may not show yet.
    int _currentLevel = 0;
    bool _hasLevelChanged = false;
};

} // namespace Trelk::Core::inline Views
