#pragma once

#include "town/views/plots/PlotUIView.h"

namespace Trelk::Core::inline Models {
class ZibHutModel;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class ProduceBuildingView;
class ProgressWithLabelView;

/// The overlay of a creature hut: the bar of its cycle, at whose end the output rides to the storage.
class ZibHutUIView : public PlotUIView {
public:
    explicit ZibHutUIView(ModalFactory& modalFactory);

    void Initialize(std::shared_ptr<ZibHutModel> zibHutModel, ProduceBuildingView& building);
    void HandleBuildingClick() override;

private:
    void Update() override;
    bool HasCreatures() const;
    void ShowCreatures() const;

    ModalFactory& _modalFactory;
    Child<ProgressWithLabelView> _progress{this, "progress"};

    std::shared_ptr<ZibHutModel> _zibHutModel;
    Ref<ProduceBuildingView> _produceBuildingView;
    double _resourceOutTimeCountDownSeconds = 0;
};

} // namespace Trelk::Core::inline Views
