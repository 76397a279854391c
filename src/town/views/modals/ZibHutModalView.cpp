/*
 * Shows a creature hut: its name, text and picture once, and its inhabitants and joint output
 * again whenever their number changes. The list view makes a card for each creature through the
 * factory, while ShowCreatures handles the rest. Initialize has to run first, because
 * ShowCreatures reads the stored model.
 */
#include "town/views/modals/ZibHutModalView.h"

#include "app/utils/Localization.h"
#include "state/models/ZibHutModel.h"
#include "town/factories/ZibHutFactory.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/dialogs/ModalStatRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ZibCardsListView);
HALVORA_COMPONENT(ZibHutModalView, Close);

Ref<ZibCardView> ZibCardsListView::CreateRow(const std::shared_ptr<ZibModel>& model) {
    // The model is dereferenced here, so the list must not hold null entries.
    return _zibHutFactory.CreateZibCard(*model, RowParent());
}

// Defined here, where ModalStatRenderer is a complete type; the header only declares it.
ZibHutModalView::ZibHutModalView() = default;

void ZibHutModalView::Initialize(std::shared_ptr<ZibHutModel> zibHutModel) {
    _zibHutModel = std::move(zibHutModel);
    const ZibHutDefinition& definition = _zibHutModel->Definition;
    _hutNameText.SetText(Localization::GetLocalizedString(definition.Name));
    _hutDescriptionText.SetText(Localization::GetLocalizedString(definition.Description));
    _hutImage.SetSprite(definition.Sprite);

    _zibCardsList->Initialize(_zibHutModel->Zibs);
    // Called once directly, since the subscription below is for changes of the count.
    ShowCreatures();
    _zibHutModel->Zibs.CountChanged.Subscribe(Life(), [this] { ShowCreatures(); });
}

void ZibHutModalView::ShowCreatures() const {
    const bool isInhabited = _zibHutModel->Zibs.Count() > 0;
    // Exactly one of the two parents is active: the first from one creature on, the second at
    // zero.
    _buildingActiveParent.SetActive(isInhabited);
    _buildingInactiveParent.SetActive(!isInhabited);
    const auto output = _zibHutModel->OutputPerCycle();
    _productionSpeedRenderer->RenderCurrent(ToProductionString(output->Amount.Value(), ProductionFormat::PerHour),
                                            output->Symbol.Value());
}

} // namespace Trelk::Core::inline Views
