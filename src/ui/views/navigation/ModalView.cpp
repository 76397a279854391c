#include "ui/views/navigation/GameView.h"

namespace Trelk::Core::inline Views {

/// Counts its modal as open, from its first frame until it is destroyed. Scenes without a game view count nothing.
class ModalView : public Component {
public:
    explicit ModalView(IfBound<GameView> gameView) : _gameView(gameView ? &*gameView : nullptr) {}

private:
    void Start() override {
        _startInvoked = true;
        Count(+1);
    }

    void OnDestroy() override {
        if (_startInvoked) {
            Count(-1);
        }
    }

    void Count(int change) const {
        if (_gameView) {
            _gameView->SetOpenModalCount(_gameView->OpenModalCount() + change);
        }
    }

    Ref<GameView> _gameView;
    bool _startInvoked = false;
};

HALVORA_COMPONENT(ModalView);

} // namespace Trelk::Core::inline Views
