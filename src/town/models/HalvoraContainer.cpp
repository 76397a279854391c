/*
 * Turns a resource name into a template path and checks that the template exists; a missing
 * producer is logged, and a missing ruin falls back to mud.
 */
#include "town/models/HalvoraContainer.h"

#include "platform/text/Strings.h"

namespace Trelk::Core::inline Models {
namespace {

Template FindTemplate(std::string_view folder, std::string_view type) {
    if (type.empty()) {
        // substr(1) below would throw on an empty name.
        return {};
    }
    // "iRON" in the folder "ruins" gives town/ruins/Iron, so the case of the name does not matter.
    const std::string name = fmt::format("town/{}/{}{}", folder, ToUpper(type.substr(0, 1)), ToLower(type.substr(1)));
    return Template::Exists(name) ? Template(name) : Template();
}

} // namespace

Template HalvoraContainer::GetProduceBuildingPrefab(std::string_view type) const {
    const Template prefab = FindTemplate("producers", type);
    if (!prefab) {
        Log::Error("Doesn't Contain Prefab for Resource {}", ToLower(type));
    }
    return prefab;
}

Template HalvoraContainer::GetRuinPrefab(std::string_view type) const {
    const Template prefab = FindTemplate("ruins", type);
    return prefab ? prefab : FindTemplate("ruins", "mud");
}

} // namespace Trelk::Core::inline Models
