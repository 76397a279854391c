#pragma once

#include "app/clients/DataPersistingClient.h"
#include "engagement/dtos/TutorialDTO.h"

namespace Trelk::Core::inline Models {
class TutorialModel;
}

namespace Trelk::Core::inline Converter {
class TutorialConverter;
}

namespace Trelk::Core::inline Clients {

/// Keeps the tutorial's state on the device.
class TutorialClient {
public:
    TutorialClient(TutorialModel& model, const TutorialConverter& converter,
                   IDataPersistingClient<TutorialDTO>& storage);

    /// Reads the stored state the first time; later calls only hand out the model.
    TutorialModel& GetTutorialData();
    void StoreData();

private:
    TutorialModel& _model;
    const TutorialConverter& _converter;
    IDataPersistingClient<TutorialDTO>& _storage;
    bool _isLoaded = false;
};

} // namespace Trelk::Core::inline Clients
