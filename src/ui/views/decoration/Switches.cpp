#include "app/models/GameFeaturesModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"
#include "ui/views/IHighlightable.h"
#include "ui/views/IMessageView.h"

namespace Trelk::Core::inline Views {

/// Lets a button close the message view on its node or below it.
class MessageViewCloser : public Component {
public:
    void Close() const { _messageView->Close(); }

private:
    void Awake() override {
        _messageView = GetNode().GetComponentInChildren<IMessageView>();
        if (!_messageView) {
            throw MissingReferenceException("MessageViewCloser has to be placed with IMessageView");
        }
    }

    Ref<IMessageView> _messageView;
};

HALVORA_COMPONENT(MessageViewCloser, Close);

/// Shows a node when its own is clicked.
class SpriteClickHandler : public Component {
    void Awake() override {
        GetNode().Require<Button>().OnClick(Life(), [this] { _objectToShow.SetActive(true); });
    }

    OptionalChild<> _objectToShow{this, "objectToShow"};
};

HALVORA_COMPONENT(SpriteClickHandler);

/// Hides its parent, and at the next call shows it again.
class DisableParentOnClick : public Component {
public:
    void ToggleParent() { _parentObject.SetActive(std::exchange(_isParentDisabled, !_isParentDisabled)); }

private:
    void Start() override {
        _parentObject = GetNode().Parent();
        GetNode().GetComponent<Button>().OnClick(Life(), [this] { ToggleParent(); });
    }

    Node _parentObject;
    bool _isParentDisabled = false;
};

HALVORA_COMPONENT(DisableParentOnClick, ToggleParent);

/// Shows its node while the server has a feature switched on.
class FeatureElementView : public Component {
public:
    explicit FeatureElementView(GameFeaturesModel& features) : _features(features) {}

private:
    void Awake() override {
        WhenInitialized(_features).Subscribe(Life(), [this] { SetActive(_features.IsFeatureEnabled(*_featureName)); });
    }

    GameFeaturesModel& _features;
    Setting<std::string> _featureName{this, "featureName"};
};

HALVORA_COMPONENT(FeatureElementView);

/// Shows one of two backgrounds behind a reward.
class RewardItemHighlightView : public Component, public IHighlightable {
public:
    void SetHighlight(bool highlight) override {
        _highlight.SetActive(highlight);
        _notHighlighted.SetActive(!highlight);
    }

private:
    Child<> _highlight{this, "highlight"};
    Child<> _notHighlighted{this, "notHighlighted"};
};

HALVORA_COMPONENT(RewardItemHighlightView);

/// Swaps the layers on and below its node for one picture of them all, which lies outside it.
class SpriteLayersMerge : public Component {
public:
    void ShowSprite() const { ShowLayers(false); }
    void ShowObjects() const { ShowLayers(true); }

private:
    static void SetAllActive(const Node& node, bool active) {
        node.SetActive(active);
        for (const Node& child : node.Children()) {
            SetAllActive(child, active);
        }
    }

    void ShowLayers(bool layers) const {
        SetAllActive(GetNode(), layers);
        _spriteGO.SetActive(!layers);
    }

    Child<> _spriteGO{this, "spriteGO"};
};

HALVORA_COMPONENT(SpriteLayersMerge, ShowSprite, ShowObjects);

/// Pops nodes in one after another, and after a pause shows a last one.
class ObjectEnablerAndScaler : public Component {
    void Start() override {
        for (const Node& node : _objectsToEnable) {
            node.SetActive(false);
        }
        _finalObject.SetActive(false);
        Reveal();
    }

    Routine Reveal() {
        for (const Node& node : _objectsToEnable) {
            node.SetActive(true);
            node.SetScale(0);
            Tween(Life(), Seconds(*_scaleDuration), Ease::OutBack, [node](float scale) { node.SetScale(scale); });
            co_await Delay(Seconds(*_delayBetweenObjects));
        }
        co_await Delay(Seconds(*_finalObjectDelay));
        _finalObject.SetActive(true);
    }

    Children<> _objectsToEnable{this, "objectsToEnable"};
    OptionalChild<> _finalObject{this, "finalObject"};
    Setting<float> _delayBetweenObjects{this, "delayBetweenObjects", 0.2f};
    Setting<float> _finalObjectDelay{this, "finalObjectDelay", 1};
    Setting<float> _scaleDuration{this, "scaleDuration", 0.8f};
};

HALVORA_COMPONENT(ObjectEnablerAndScaler);

} // namespace Trelk::Core::inline Views
