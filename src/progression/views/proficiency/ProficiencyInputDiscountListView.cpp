/*
 * Lists the inputs of one resource's factory, each with the discount factor of a chosen level.
 * Bind reads the inputs once and then follows the next level or the current one, as _showNext
 * says. Both ways end in Show, which updates the pooled renderers and makes those still lacking,
 * or hides the view and empties the pool when there is no level.
 */
#include "progression/views/proficiency/ProficiencyPart.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "ui/factories/ResourceFactory.h"
#include "ui/views/resources/IInputResourceDiscountRenderer.h"

namespace Trelk::Core::inline Views {

/// The inputs of a resource's factory, each with what it comes to at the claimed level or at the next.
class ProficiencyInputDiscountListView : public ProficiencyPart {
public:
    ProficiencyInputDiscountListView(ResourceFactory& factory, const HalvoraConfigurationModel& configuration)
        : _factory(factory), _configuration(configuration) {}

private:
    void Bind() override {
        // Taken from the first factory level only. Show needs just the ids, as one factor applies
        // to the whole list.
        _inputs = _configuration.GetFactoryDefinition(_data->Symbol, Casing::Ignore)->Levels.at(0).Input;
        if (*_showNext) {
            _data->NextLevel.Subscribe(Life(), [this](const auto& next) { Show(next, *_nextTextColor); });
        } else {
            // The next level is watched too, because its absence changes the colour and the layout
            // of the current one.
            Watch(Life(), [this] { ShowCurrent(); }, _data->CurrentLevel, _data->NextLevel);
        }
    }

    void ShowCurrent() {
        const bool maxedOut = !_data->NextLevel.Value();
        _horizontalLayout.Set("centred", maxedOut);
        Show(_data->CurrentLevel.Value(), maxedOut ? *_maxedOutTextColor : *_currentTextColor);
    }

    void Show(const std::shared_ptr<ProficiencyResourceModel::Level>& level, Color color) {
        SetActive(level != nullptr);
        if (!level) {
            // The pool is emptied before the nodes are destroyed, so no dead renderer stays in it
            // and a later level builds the list anew.
            for (const auto& entry : std::exchange(_discountPool, {})) {
                entry.GetNode().Destroy();
            }
            return;
        }
        const auto factor = static_cast<float>(level->InputDiscountFactor);
        for (const auto& entry : _discountPool) {
            entry->SetDiscountFactor(factor);
            entry->SetTextColor(color);
        }
        // The pool's size is the index of the next input: with three inputs an empty pool gets 0,
        // 1 and 2, and a full one gets nothing. Pool and inputs thus keep the same order.
        while (_discountPool.size() < _inputs.size()) {
            _discountPool.push_back(_factory.CreateInputResourceDiscountRenderer(_inputs[_discountPool.size()]->Id(),
                                                                                 factor, _listRoot, color));
        }
    }

    ResourceFactory& _factory;
    const HalvoraConfigurationModel& _configuration;
    Child<> _listRoot{this, "listRoot"};
    Child<> _horizontalLayout{this, "horizontalLayout"};
    Setting<bool> _showNext{this, "showNext", false};
    Setting<Color> _currentTextColor{this, "currentTextColor", Color::White};
    Setting<Color> _nextTextColor{this, "nextTextColor", Color::Green};
    Setting<Color> _maxedOutTextColor{this, "maxedOutTextColor", Color::Yellow};
    ResourceList _inputs;
    std::vector<Ref<IInputResourceDiscountRenderer>> _discountPool;
};

HALVORA_COMPONENT(ProficiencyInputDiscountListView);

} // namespace Trelk::Core::inline Views
