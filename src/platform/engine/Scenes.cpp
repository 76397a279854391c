/*
 * Puts scenes together from their definitions and takes them down again. Load looks up a
 * definition at once and leaves the work to the Build task, which waits for the template to
 * compile and then for a frame before it touches the list of loaded scenes. Removal goes through
 * UnloadNow, whether it comes from a single load, an explicit unload, a failed build or the
 * destructor.
 */
#include "platform/engine/Scenes.h"

#include "platform/engine/qt/Assembly.h"
#include "platform/reactive/ScopeExit.h"

namespace Trelk {

Scene::Scene(std::string name, Container& project) : _name(std::move(name)), _services(&project) {
    _services.BindReference(*this);
}

std::shared_ptr<Component> Scene::BuildComponent(const std::type_info& type) {
    auto found = _assembly ? _assembly->Build(type) : nullptr;
    for (const auto& component : _root.GetComponentsInChildren<Component>(Inactive::Include)) {
        // The types must be equal, so a subclass of the requested class does not match. The tree
        // is only a fallback for what the assembly did not supply, and its first match wins.
        if (Component& candidate = *component; !found && typeid(candidate) == type) {
            found = candidate.shared_from_this();
        }
    }
    return found ? found : throw CompositionError(fmt::format("The scene {} has no {}", _name, TypeName(type)));
}

Scenes::Scenes(Container& project, Node parent) : _project(project), _parent(std::move(parent)) {}

Scenes::~Scenes() {
    EndLife();
    UnloadAll();
}

void Scenes::Define(SceneDefinition definition) {
    _definitions.push_back(std::move(definition));
}

std::vector<std::string> Scenes::DefinedNames() const {
    const auto names = _definitions | std::views::transform(&SceneDefinition::Name);
    return {names.begin(), names.end()};
}

SceneLoad Scenes::Load(std::string name, Mode mode) {
    // The first definition of a name wins. An unknown name throws here, from the call itself, and
    // not through the returned task.
    const auto definition = std::ranges::find(_definitions, name, &SceneDefinition::Name);
    if (definition == _definitions.end()) {
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    }
    const auto loaded = std::make_shared<bool>(false);
    // Build takes the definition by value, so a later Define that reallocates the vector cannot
    // pull it away from the suspended task.
    return {Build(*definition, mode, loaded), loaded};
}

Task<> Scenes::Build(SceneDefinition definition, Mode mode, std::shared_ptr<bool> loaded) {
    co_await definition.Content.Load();
    *loaded = true;
    co_await NextFrame();
    // The old scenes go only after the content has loaded, so they stay if loading throws.
    if (mode == Mode::Single) {
        UnloadAll();
    }

    // The list holds pointers, so this reference survives its growth. The scene is listed before
    // it is built, and Find already returns it during Install.
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(definition.Name, _project));
    try {
        Assembly assembly(definition.Content, scene._services, _parent);
        scene._root = assembly.Root();
        scene._root.SetName(definition.Name);
        scene._assembly = &assembly;
        // Declared after the assembly and thus run before its destruction, also on an exception,
        // so that the scene never keeps a pointer to a dead local.
        const ScopeExit assembled([&] { scene._assembly = nullptr; });
        if (definition.Install) {
            definition.Install(scene);
        }
        assembly.Inject();
        scene._services.Start();
        assembly.Wake();
    } catch (...) {
        UnloadNow(&scene);
        throw;
    }
}

Task<> Scenes::Unload(std::string name) {
    co_await NextFrame();
    // The name is looked up after the wait. If it is not loaded, Find gives null, which matches no
    // entry, and nothing happens.
    UnloadNow(Find(name));
}

void Scenes::UnloadNow(const Scene* scene) {
    const auto found = std::ranges::find(_loaded, scene, &std::unique_ptr<Scene>::get);
    if (found != _loaded.end()) {
        // Takes the scene out of the list before it is destroyed at the end of this block, so code
        // run by its destruction no longer finds it there.
        const auto leaving = std::move(*found);
        _loaded.erase(found);
    }
}

void Scenes::UnloadAll() {
    while (!_loaded.empty()) {
        UnloadNow(_loaded.back().get());
    }
}

std::string Scenes::ActiveName() const {
    return _loaded.empty() ? "" : _loaded.front()->Name();
}

std::vector<std::string> Scenes::LoadedNames() const {
    std::vector<std::string> names;
    names.reserve(_loaded.size());
    for (const auto& scene : _loaded) {
        names.push_back(scene->Name());
    }
    return names;
}

Scene* Scenes::Find(std::string_view name) const {
    const auto found = std::ranges::find(_loaded, name, &Scene::Name);
    return found == _loaded.end() ? nullptr : found->get();
}

} // namespace Trelk
