#pragma once

#include "state/models/ResourceModel.h"
#include "ui/views/lists/ReactiveListView.h"

namespace Trelk::Core::inline Models {
class AreaModel;
class BoosterModel;
class TimeProvider;
}

namespace Trelk::Core::inline Factories {
class PlotUIFactory;
}

namespace Trelk::Core::inline Views {

enum class TextStyle { Normal, Boosted, BoostedByAd };

/// One rate of a storage: a resource's icon and its amount per minute.
class StorageProductionDetailView : public Component {
public:
    void Initialize(std::shared_ptr<ResourceModel> resourceModel, TextStyle initialTextStyle);
    void SetTextStyle(TextStyle textStyle);

private:
    void Render() const;

    std::shared_ptr<ResourceModel> _resourceModel;
    TextStyle _textStyle = TextStyle::Normal;
};

/// What an area takes in and puts out per minute at full load: golden with workers, pink under an ad's boost.
class StorageProductionUIView : public ReactiveListView<std::shared_ptr<ResourceModel>, StorageProductionDetailView> {
public:
    StorageProductionUIView(PlotUIFactory& plotUIFactory, TimeProvider& timeProvider)
        : _plotUIFactory(plotUIFactory), _timeProvider(timeProvider) {}

    void Initialize(std::shared_ptr<AreaModel> areaModel);

private:
    Node RowParent() const override { return _inputsParent; }
    Ref<StorageProductionDetailView> CreateRow(const std::shared_ptr<ResourceModel>& model) override;

    TextStyle CurrentStyle() const;
    void Restyle() const;
    void SetAdBoosted(bool isBoosted);
    void OnLandPlotBoosterChanged(const std::shared_ptr<BoosterModel>& booster);

    PlotUIFactory& _plotUIFactory;
    TimeProvider& _timeProvider;

    Child<> _inputsParent{this, "inputsParent"};
    Child<> _outputParent{this, "outputParent"};
    Child<> _sign{this, "sign"};
    Child<> _backgroundBoost{this, "backgroundBoost"};
    Child<> _backgroundBoostAd{this, "backgroundBoostAd"};

    std::shared_ptr<AreaModel> _areaModel;
    Ref<StorageProductionDetailView> _outputView;
    bool _isAdBoosted = false;
    Lifetime _boosterExpiry{Life()};
};

} // namespace Trelk::Core::inline Views
