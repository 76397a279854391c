/*
 * Loads the stored tutorial state into the shared model on first use and saves it on request.
 */
#include "engagement/clients/TutorialClient.h"

#include "engagement/converters/TutorialConverter.h"
#include "engagement/models/TutorialModel.h"

namespace Trelk::Core::inline Clients {

TutorialClient::TutorialClient(TutorialModel& model, const TutorialConverter& converter,
                               IDataPersistingClient<TutorialDTO>& storage)
    : _model(model), _converter(converter), _storage(storage) {}

TutorialModel& TutorialClient::GetTutorialData() {
    if (!std::exchange(_isLoaded, true)) {
        if (const auto stored = _storage.Load()) {
            _model.UpdateFrom(*_converter.Convert(*stored));
        }
    }
    return _model;
}

// Call GetTutorialData first: saving before the load would overwrite the stored state with the
// model's starting values.
void TutorialClient::StoreData() {
    _storage.Save(_converter.Convert(_model));
}

} // namespace Trelk::Core::inline Clients
