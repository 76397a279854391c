/*
 * Declares a selectable avatar that keeps its own model, so that its owner can compare it with the
 * current selection.
 */
#pragma once

#include "auth/models/AvatarModel.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

class AvatarRenderer;

/// One picture to choose in the profile editor.
class AvailableAvatarView : public Component {
public:
    AvailableAvatarView();

    // Must run before a click can arrive, since OnClick calls the callback without testing it.
    void InitializeClickable(AvatarModel avatarModel, std::function<void(const AvatarModel&)> onAvatarSelected);
    void OnClick() const { _onAvatarSelected(_avatar); }
    void SetSelected(bool isSelected) const { _selectionFrame.SetActive(isSelected); }

    const AvatarModel& Avatar() const { return _avatar; }

private:
    Child<AvatarRenderer> _renderer{this, "renderer"};
    Child<> _ensMarker{this, "ensMarker"};
    Child<> _selectionFrame{this, "selectionFrame"};
    AvatarModel _avatar;
    std::function<void(const AvatarModel&)> _onAvatarSelected;
};

} // namespace Trelk::Core::inline Views
