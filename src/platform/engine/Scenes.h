#pragma once

#include "platform/engine/Component.h"

namespace Trelk {

class Assembly;

/// A loaded scene: the instance of one template, with a container of its own below the project's.
class Scene {
public:
    Scene(std::string name, Container& project);

    const std::string& Name() const { return _name; }
    const Node& Root() const { return _root; }
    Container& Services() { return _services; }

    /// For an installer: binds the scene's own component of that class, so that it can be injected.
    template <class T>
    Binding<T> BindComponent() {
        return _services.BindFactory<T>(
            [this](Container&) { return std::static_pointer_cast<T>(BuildComponent(typeid(T))); });
    }

private:
    friend class Scenes;

    std::shared_ptr<Component> BuildComponent(const std::type_info& type);

    std::string _name;
    Node _root;
    /// Set while the scene is being put together.
    Assembly* _assembly = nullptr;
    Container _services;
};

/// What makes a scene. On loading: `Install` binds, the components are injected, the container creates its eager
/// bindings and initialises, the components wake and are enabled; they start in the next frame.
struct SceneDefinition {
    std::string Name;
    Template Content;
    std::function<void(Scene&)> Install;
};

/// A scene on its way in.
struct SceneLoad {
    Task<> Done;

    bool IsDone() const { return Done.IsCompleted(); }
    /// 0.9 once only the building is left, and 1 when that is done too.
    float Progress() const { return IsDone() ? 1 : *Loaded ? 0.9f : 0; }

    std::shared_ptr<bool> Loaded;
};

/// Loads and unloads scenes. Both happen in a later frame, so a scene may ask for its own end.
class Scenes : public Owner {
public:
    enum class Mode { Single, Additive };

    Scenes(Container& project, Node parent);
    ~Scenes() override;

    void Define(SceneDefinition definition);
    /// In the order of their definition.
    std::vector<std::string> DefinedNames() const;

    /// A single load replaces every loaded scene, also one of the same name.
    SceneLoad Load(std::string name, Mode mode = Mode::Single);
    Task<> Unload(std::string name);

    /// The longest loaded scene; empty before the first.
    std::string ActiveName() const;
    std::vector<std::string> LoadedNames() const;
    /// Null unless it is loaded.
    Scene* Find(std::string_view name) const;

private:
    Task<> Build(SceneDefinition definition, Mode mode, std::shared_ptr<bool> loaded);
    void UnloadNow(const Scene* scene);
    void UnloadAll();

    Container& _project;
    Node _parent;
    std::vector<SceneDefinition> _definitions;
    std::vector<std::unique_ptr<Scene>> _loaded;
};

} // namespace Trelk
