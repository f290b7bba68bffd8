/*
 * Owns the scenes and drives the lives of objects and components. New components pass through
 * Created, at once or when their batch ends, then wait in _unstarted until StartNewComponents lets
 * them take part in frame calls. Destruction, scene loads and unloads are queued by request and
 * carried out by DestroyPending and PerformSceneLoads, so callers can ask for them from inside a
 * hook. Since hooks may create or destroy other things, the queues hold Refs that are checked
 * again before use.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"

namespace engine
{
namespace
{
// Pre-order: the object, then its descendants.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& out)
{
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children())
    {
        CollectTree(child->Object(), out);
    }
}
} // namespace

World& World::I()
{
    static World world;
    return world;
}

// The persistent scene is held apart from _scenes, so a Single load, which empties that list,
// leaves it alone.
World::World()
    : _persistent(std::make_unique<Scene>("KeptAcrossLoads"))
{
}

void World::RegisterScene(const std::string& name, SceneBuilder builder)
{
    _builders[name] = std::move(builder);
}

std::shared_ptr<SceneLoad> World::LoadScene(const std::string& name, LoadMode mode)
{
    // The caller and the queue share this handle; Done and Failed are filled in by
    // PerformSceneLoads.
    auto load = std::make_shared<SceneLoad>();
    load->Name = name;
    load->Mode = mode;
    _pendingLoads.push_back(load);
    return load;
}

void World::UnloadScene(const std::string& name)
{
    _pendingUnloads.push_back(name);
}

Scene* World::ActiveScene() const
{
    // The most recently built scene counts as active; with none loaded, the persistent one stands
    // in.
    return _scenes.empty() ? _persistent.get() : _scenes.back().get();
}

Scene* World::FindScene(std::string_view name) const
{
    for (const auto& scene : _scenes)
    {
        if (scene->Name() == name)
        {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const
{
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes)
    {
        scenes.push_back(scene.get());
    }
    return scenes;
}

void World::MoveToScene(SceneObject& object, Scene& scene)
{
    if (&object.OwnerScene() == &scene)
    {
        return;
    }
    // The tree is gathered before anything moves, parents first, so the target scene's list keeps
    // parents ahead of their children. Ownership changes hands but the parent links stay.
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* member : tree)
    {
        if (auto owned = member->OwnerScene().Take(*member))
        {
            scene.Add(std::move(owned));
        }
    }
}

void World::KeepAcrossLoads(SceneObject& object)
{
    // The whole tree moves from its root, since a kept child would otherwise have a parent in a
    // scene that can be unloaded.
    SceneObject* root = &object;
    while (root->Parent())
    {
        root = root->Parent();
    }
    MoveToScene(*root, *_persistent);
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent)
{
    // A parent decides the scene first, then a scene under construction, then the active one.
    Scene& scene = parent ? parent->OwnerScene() : _building ? *_building : *ActiveScene();
    SceneObject& object = scene.Add(std::make_unique<SceneObject>(scene, std::move(name)));
    if (parent)
    {
        // Local values are kept, so the new object starts at its parent's origin. The layer is
        // copied once and does not follow later changes.
        object.GetTransform().SetParent(&parent->GetTransform(), false);
        object.SetLayer(parent->Layer());
    }
    return object;
}

void World::Destroy(SceneObject& object)
{
    // The flag lets repeated requests queue the object once.
    if (!object._destroyRequested)
    {
        object._destroyRequested = true;
        SceneObject::HierarchyChanged();
        _pendingObjects.emplace_back(object);
    }
}

void World::Destroy(Component& component)
{
    if (!component._destroyRequested)
    {
        component._destroyRequested = true;
        _pendingComponents.emplace_back(component);
    }
}

void World::BeginBatch()
{
    _batches.emplace_back();
}

void World::EndBatch()
{
    if (_batches.empty())
    {
        return;
    }
    // The batch leaves the stack before its hooks run, so components created by those hooks run at
    // once or join the enclosing batch instead of growing the list being walked.
    std::vector<Ref<Component>> made = std::move(_batches.back());
    _batches.pop_back();
    for (const Ref<Component>& ref : made)
    {
        Component* component = ref.Get();
        // Components on inactive objects are dropped here with _created still false; Activate
        // picks them up later.
        if (component && !component->_destroyRequested && component->Object().ActiveInHierarchy())
        {
            RunCreated(*component);
        }
    }
}

void World::Created(Component& component)
{
    if (!_batches.empty())
    {
        _batches.back().emplace_back(component);
    }
    else if (component.Object().ActiveInHierarchy())
    {
        RunCreated(component);
    }
}

void World::RunCreated(Component& component)
{
    if (component._created)
    {
        return;
    }
    // Set before the hook, so that a nested activation does not run OnCreated a second time.
    component._created = true;
    Ref<Component> ref(component);
    Guarded("OnCreated", [&] { component.OnCreated(); });
    // OnCreated may have led to the component's removal, so it is not touched again until the Ref
    // confirms it.
    if (!ref)
    {
        return;
    }
    _unstarted.push_back(ref);
    if (component.IsActiveAndEnabled() && !component._enabledCalled)
    {
        component._enabledCalled = true;
        Guarded("OnEnabled", [&] { component.OnEnabled(); });
    }
}

void World::Activate(SceneObject& object)
{
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* member : tree)
    {
        // A descendant whose own flag is off stays inactive, and an earlier hook may have switched
        // a member off during this walk.
        if (!member->ActiveInHierarchy())
        {
            continue;
        }
        // Indexed because a hook may add components and reallocate the vector, which would
        // invalidate iterators. The component itself stays put, as the vector holds pointers.
        for (size_t i = 0; i < member->_components.size(); ++i)
        {
            Component& component = *member->_components[i];
            if (!component._created)
            {
                if (!_batches.empty())
                {
                    _batches.back().emplace_back(component);
                }
                else
                {
                    RunCreated(component);
                }
            }
            else if (component._enabled && !component._enabledCalled && !component._destroyRequested)
            {
                component._enabledCalled = true;
                Guarded("OnEnabled", [&] { component.OnEnabled(); });
            }
        }
    }
}

void World::Deactivate(SceneObject& object)
{
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* member : tree)
    {
        for (size_t i = 0; i < member->_components.size(); ++i)
        {
            Component& component = *member->_components[i];
            // _enabledCalled pairs the hooks: OnDisabled goes to components whose OnEnabled was
            // called and not yet matched.
            if (component._created && component._enabledCalled)
            {
                component._enabledCalled = false;
                Guarded("OnDisabled", [&] { component.OnDisabled(); });
            }
        }
    }
}

void World::StartNewComponents()
{
    // Taking the queue out first means that components created by an OnStarted hook wait for the
    // next call.
    std::vector<Ref<Component>> waiting = std::move(_unstarted);
    _unstarted.clear();
    for (Ref<Component>& ref : waiting)
    {
        Component* component = ref.Get();
        if (!component || component->_started || component->_destroyRequested)
        {
            continue;
        }
        if (!component->IsActiveAndEnabled())
        {
            // Starts on the first frame it is active and enabled.
            _unstarted.push_back(ref);
            continue;
        }
        component->_started = true;
        Guarded("OnStarted", [&] { component->OnStarted(); });
    }
}

void World::CallFrame()
{
    ForEachActiveComponent(
        [](Component& component)
        {
            // A component created in mid-frame gets no frame hooks until OnStarted has been called
            // for it.
            if (component._started)
            {
                Guarded("OnFrame", [&] { component.OnFrame(); });
            }
        });
}

void World::CallEndOfFrame()
{
    ForEachActiveComponent(
        [](Component& component)
        {
            if (component._started)
            {
                Guarded("OnEndOfFrame", [&] { component.OnEndOfFrame(); });
            }
        });
}

void World::CallApplicationPause(bool paused)
{
    ForEachActiveComponent([&](Component& component)
                           { Guarded("OnApplicationPause", [&] { component.OnApplicationPause(paused); }); });
}

void World::CallApplicationFocus(bool focused)
{
    ForEachActiveComponent([&](Component& component)
                           { Guarded("OnApplicationFocus", [&] { component.OnApplicationFocus(focused); }); });
}

void World::DestroyNow(const std::vector<SceneObject*>& roots)
{
    std::vector<SceneObject*> tree;
    for (SceneObject* root : roots)
    {
        CollectTree(*root, tree);
    }
    std::vector<Ref<SceneObject>> doomed(tree.begin(), tree.end());
    // The whole tree is flagged before the first hook runs, so a hook that calls Destroy on a
    // member returns early instead of queueing it again.
    for (SceneObject* object : tree)
    {
        object->_destroyRequested = true;
    }
    SceneObject::HierarchyChanged();
    for (const Ref<SceneObject>& ref : doomed)
    {
        SceneObject* object = ref.Get();
        if (!object)
        {
            continue;
        }
        for (size_t i = 0; i < object->_components.size(); ++i)
        {
            Component& component = *object->_components[i];
            // A component that was never created, such as one on an object that was never active,
            // gets neither OnDisabled nor OnDestroyed.
            if (component._created)
            {
                if (component._enabledCalled)
                {
                    component._enabledCalled = false;
                    Guarded("OnDisabled", [&] { component.OnDisabled(); });
                }
                Guarded("OnDestroyed", [&] { component.OnDestroyed(); });
            }
            component.EndBindings();
        }
        object->EndBindings();
    }
    // Leaves first, so that each object leaves a parent that still exists.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    {
        if (SceneObject* object = it->Get())
        {
            // Take removes the object from the scene's list first, so its destructor runs when the
            // scene no longer lists it.
            std::unique_ptr<SceneObject> owned = object->OwnerScene().Take(*object);
            owned.reset();
        }
    }
}

void World::DestroyPending()
{
    // A destroy hook may destroy more; those go in the same phase.
    for (int round = 0; round < 64 && (!_pendingObjects.empty() || !_pendingComponents.empty()); ++round)
    {
        // Components go before objects. One queued together with its owner is already erased when
        // DestroyNow walks that owner, so its OnDestroyed is not called twice.
        std::vector<Ref<Component>> components = std::move(_pendingComponents);
        _pendingComponents.clear();
        for (Ref<Component>& ref : components)
        {
            Component* component = ref.Get();
            if (!component)
            {
                continue;
            }
            if (component->_created)
            {
                if (component->_enabledCalled)
                {
                    component->_enabledCalled = false;
                    Guarded("OnDisabled", [&] { component->OnDisabled(); });
                }
                Guarded("OnDestroyed", [&] { component->OnDestroyed(); });
            }
            component->EndBindings();
            // Looked up again because the hooks above may have removed the component already.
            if (Component* still = ref.Get())
            {
                auto& owned = still->Object()._components;
                owned.erase(std::remove_if(owned.begin(), owned.end(),
                                           [&](const auto& candidate) { return candidate.get() == still; }),
                            owned.end());
            }
        }

        std::vector<Ref<SceneObject>> objects = std::move(_pendingObjects);
        _pendingObjects.clear();
        std::vector<SceneObject*> roots;
        for (Ref<SceneObject>& ref : objects)
        {
            SceneObject* object = ref.Get();
            // A descendant of another doomed object goes with it.
            if (object && !(object->Parent() && object->Parent()->IsDestroying()))
            {
                roots.push_back(object);
            }
        }
        if (!roots.empty())
        {
            DestroyNow(roots);
        }
    }
}

void World::UnloadNow(Scene& scene)
{
    DestroyNow(scene.RootObjects());
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    if (it == _scenes.end())
    {
        return;
    }
    // The scene leaves the list but lives on in this local, so that listeners to the signal can
    // still read it.
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(it);
    _sceneUnloaded.emit(*owned);
}

void World::BuildScene(const std::string& name, const SceneBuilder& builder)
{
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *_scenes.back();
    _building = &scene;
    // Hooks are held back until the builder has finished, so that OnCreated can find objects built
    // after its own component.
    BeginBatch();
    Guarded(fmt::format("building scene {}", name), [&] { builder(scene); });
    // Cleared before the held hooks run; parentless objects they create go to the active scene.
    _building = nullptr;
    EndBatch();
    _sceneLoaded.emit(scene);
}

bool World::PerformSceneLoads()
{
    // Unloads come before loads, and both queues are taken out first, so requests made by hooks or
    // listeners during this call wait for the next one. Unloading a name that is not loaded does
    // nothing.
    std::vector<std::string> unloads = std::move(_pendingUnloads);
    _pendingUnloads.clear();
    bool changed = false;
    for (const std::string& name : unloads)
    {
        if (Scene* scene = FindScene(name))
        {
            UnloadNow(*scene);
            changed = true;
        }
    }

    std::vector<std::shared_ptr<SceneLoad>> loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (const auto& load : loads)
    {
        auto builder = _builders.find(load->Name);
        // Checked before any unloading, so a Single load with an unknown name leaves the current
        // scenes in place.
        if (builder == _builders.end())
        {
            Log::Error(fmt::format("no scene named {}", load->Name));
            load->Failed = true;
            load->Done = true;
            continue;
        }
        if (load->Mode == LoadMode::Single)
        {
            // Runs for each Single load in turn: of two queued together, the first is built and
            // then unloaded by the second.
            while (!_scenes.empty())
            {
                UnloadNow(*_scenes.back());
            }
        }
        BuildScene(load->Name, builder->second);
        // Set after the creation hooks and the loaded signal, so whoever polls the handle sees a
        // finished scene.
        load->Done = true;
        changed = true;
    }
    return changed;
}

void World::Shutdown()
{
    while (!_scenes.empty())
    {
        UnloadNow(*_scenes.back());
    }
    DestroyNow(_persistent->RootObjects());
    // Requests that hooks made during the teardown are dropped, not carried out.
    _pendingObjects.clear();
    _pendingComponents.clear();
    _unstarted.clear();
}

} // namespace engine
