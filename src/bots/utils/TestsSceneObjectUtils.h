#pragma once

#include "platform/engine/Application.h"

namespace Trelk::Core::inline Utils {

/// Look-ups in the scene tree by the names of its objects, for play-throughs and bots that know the game only by
/// what is on the screen.
namespace TestsSceneObjectUtils {

/// The active object of that name in any loaded scene, or none. An instance of a template of that name counts too,
/// as "(Clone)" is added to its name.
Node FindActiveObject(std::string_view name);

/// Every active `T` in the loaded scenes, in the order of the tree.
template <class T>
std::vector<Ref<T>> FindActiveComponents() {
    const Application* application = Application::Current();
    return application ? application->Root().GetComponentsInChildren<T>() : std::vector<Ref<T>>();
}

/// Every `T` in the loaded scenes, inactive ones too.
template <class T>
std::vector<Ref<T>> FindAllComponents() {
    const Application* application = Application::Current();
    return application ? application->Root().GetComponentsInChildren<T>(Inactive::Include) : std::vector<Ref<T>>();
}

/// `root` itself when it has that name; else its child of that name ("A/B" is a path of children); else the first
/// match of a search that takes the children in order and asks each of them the same. Inactive objects count.
Node FindObjectInHierarchy(const Node& root, std::string_view name);

/// With `includeRoot`, the first `T` on the root or its active descendants; otherwise, or when there is none, the
/// same asked of the parent, up to the top.
template <class T>
Handle<T> FindComponentInParents(Node root, bool includeRoot) {
    for (; root; root = root.Parent(), includeRoot = true) {
        if (includeRoot) {
            if (const auto found = root.GetComponent<T>()) {
                return found;
            }
            if (const auto found = root.GetComponentInChildren<T>()) {
                return found;
            }
        }
    }
    return {};
}

/// The map camera: "HalvoraCamera" > "Camera".
Node GetCameraSceneObject();
Vector3 GetCameraPosition();
float GetCameraZoom();

} // namespace TestsSceneObjectUtils
} // namespace Trelk::Core::inline Utils
