/*
 * Declares the modal of a creature hut and the list of cards inside it. The list builds its rows
 * through the factory, and the modal owns the list as a child and shares the hut's model, whose
 * creatures both of them show.
 */
#pragma once

#include "town/views/modals/ZibCardView.h"
#include "ui/views/lists/ReactiveListView.h"

namespace Trelk::Core::inline Models {
class ZibHutModel;
}

namespace Trelk::Core::inline Views {

/// The cards of a hut's creatures.
class ZibCardsListView : public ReactiveListView<std::shared_ptr<ZibModel>, ZibCardView> {
public:
    // ZibHutFactory is known here through the forward declaration in ZibCardView.h. The reference
    // is kept, so the factory has to outlive the list.
    explicit ZibCardsListView(const ZibHutFactory& zibHutFactory) : _zibHutFactory(zibHutFactory) {}

private:
    Ref<ZibCardView> CreateRow(const std::shared_ptr<ZibModel>& model) override;

    const ZibHutFactory& _zibHutFactory;
};

/// Who lives in a creature hut, and what they produce together.
class ZibHutModalView : public Component {
public:
    ZibHutModalView();

    void Initialize(std::shared_ptr<ZibHutModel> zibHutModel);
    void Close() { Destroy(); }

private:
    // Reads the whole state from the model each time, so it can be called again after any change.
    void ShowCreatures() const;

    Child<Text> _hutNameText{this, "hutNameText"};
    Child<Text> _hutDescriptionText{this, "hutDescriptionText"};
    Child<Image> _hutImage{this, "hutImage"};
    Child<> _buildingActiveParent{this, "buildingActiveParent"};
    Child<> _buildingInactiveParent{this, "buildingInactiveParent"};
    Child<ZibCardsListView> _zibCardsList{this, "zibCardsList"};
    Child<ModalStatRenderer> _productionSpeedRenderer{this, "productionSpeedRenderer"};

    // Shared, so the hut's model stays alive as long as the modal does. Null until Initialize.
    std::shared_ptr<ZibHutModel> _zibHutModel;
};

} // namespace Trelk::Core::inline Views
