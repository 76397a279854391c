#pragma once

#include "platform/engine/Component.h"
#include "progression/models/ProficiencyModel.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Views {

/// The base of the views that show one proficiency for as long as they live.
class ProficiencyPart : public Component, public IInitializer<std::shared_ptr<ProficiencyResourceModel>> {
public:
    bool IsInitialized() const final { return _data != nullptr; }

    void Initialize(const std::shared_ptr<ProficiencyResourceModel>& proficiency) final {
        if (!proficiency) {
            throw MissingReferenceException(MissingDataMessage());
        }
        _data = proficiency;
        Bind();
    }

protected:
    std::shared_ptr<ProficiencyResourceModel> _data;

private:
    virtual void Bind() = 0;
    virtual const char* MissingDataMessage() const { return "missing data"; }
};

} // namespace Trelk::Core::inline Views
