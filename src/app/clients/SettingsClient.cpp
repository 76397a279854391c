/*
 * Builds the settings model from the store on first request, and writes the whole model back when
 * a watched setting changes.
 */
#include "app/clients/SettingsClient.h"

namespace Trelk::Core::inline Clients {

std::shared_ptr<SettingsModel> SettingsClient::GetSettingsModel() {
    if (!_model) {
        _model = _converter.Convert(_store.Load());
    }
    return _model;
}

void SettingsClient::Initialize() {
    const auto model = GetSettingsModel();
    // A setting left out of this list would not trigger a save.
    Watch(Life(), [this] { StoreData(); }, model->MusicEnabled, model->SoundEnabled, model->ScrollSpeedFactor);
}

void SettingsClient::StoreData() {
    _store.Save(_converter.Convert(*_model));
}

} // namespace Trelk::Core::inline Clients
