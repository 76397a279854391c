/*
 * Finds objects by name, either among the active ones of the whole scene tree or beneath a given
 * root, and reads the map camera through those two searches.
 */
#include "bots/utils/TestsSceneObjectUtils.h"

#include "platform/world/Camera.h"

namespace Trelk::Core::inline Utils::TestsSceneObjectUtils {

Node FindActiveObject(std::string_view name) {
    const Application* application = Application::Current();
    if (!application) {
        return {};
    }
    const Node found = application->Root().FindDescendant(name, Inactive::Skip);
    // The exact name is tried across the whole tree first, so it wins over a clone that stands
    // earlier.
    return found ? found : application->Root().FindDescendant(fmt::format("{}(Clone)", name), Inactive::Skip);
}

Node FindObjectInHierarchy(const Node& root, std::string_view name) {
    if (!root) {
        return {};
    }
    if (root.Name() == name) {
        return root;
    }
    // Direct children go before deeper levels, so a nearer match beats one inside an earlier
    // sibling.
    if (const Node child = root.Find(name)) {
        return child;
    }
    for (const Node& child : root.Children()) {
        if (const Node found = FindObjectInHierarchy(child, name)) {
            return found;
        }
    }
    return {};
}

Node GetCameraSceneObject() {
    return FindObjectInHierarchy(FindActiveObject("HalvoraCamera"), "Camera");
}

Vector3 GetCameraPosition() {
    return GetCameraSceneObject().Require<Camera>()->Position();
}

float GetCameraZoom() {
    return GetCameraSceneObject().Require<Camera>()->OrthographicSize();
}

} // namespace Trelk::Core::inline Utils::TestsSceneObjectUtils
