#pragma once

#include "platform/engine/Component.h"
#include "platform/text/Strings.h"
#include "progression/models/WorkshopModel.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Views {

/// A resource's icon followed by its name, as markup.
inline std::string SkillTitle(const std::string& symbol) {
    return fmt::format("<sprite name=\"{}\"><size=70%>{}</size>", ToLower(symbol), symbol);
}

/// The base of the views that show one skill for as long as they live. Without a skill they hide.
class WorkshopSkillPart : public Component, public IInitializer<std::shared_ptr<WorkshopSkillModel>> {
public:
    bool IsInitialized() const final { return _skill != nullptr; }

    void Initialize(const std::shared_ptr<WorkshopSkillModel>& skill) final {
        _skill = skill;
        if (skill) {
            Bind();
        } else {
            SetActive(false);
        }
    }

protected:
    std::shared_ptr<WorkshopSkillModel> _skill;

private:
    virtual void Bind() = 0;
};

} // namespace Trelk::Core::inline Views
