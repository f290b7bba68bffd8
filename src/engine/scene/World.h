// The loaded scenes and their objects: creation, lookup, destruction and scene loading.
//
// Destruction is asked for at any time and done in the frame's destruction phase; scene loads are asked for
// at any time and done in the phase after it. A load destroys the old scenes, builds every object of the
// new one, and only then runs OnCreated. A batch (a template being instantiated) runs OnCreated of what it
// made before it ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sigc++/sigc++.h>

#include "engine/scene/Scene.h"

namespace engine
{

enum class LoadMode
{
    Single,
    Additive,
};

// A scene load that is asked for and not yet done; `Done` turns true in the phase that performs it.
struct SceneLoad
{
    std::string Name;
    LoadMode Mode = LoadMode::Single;
    bool Done = false;
    bool Failed = false;
};

class World
{
public:
    using SceneBuilder = std::function<void(Scene&)>;

    static World& I();

    // Scenes by name, each a builder that makes the scene's objects.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _builders.contains(name); }
    // Queued for the frame's scene-load phase; the returned record tells when it happened.
    std::shared_ptr<SceneLoad> LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    void UnloadScene(const std::string& name);
    bool IsLoadPending() const { return !_pendingLoads.empty(); }
    // The scene that new root objects go to: the last one loaded.
    Scene* ActiveScene() const;
    Scene* FindScene(std::string_view name) const;
    // Loaded scenes in load order, without the scene of surviving objects.
    std::vector<Scene*> LoadedScenes() const;
    // Holds the objects that survive scene loads.
    Scene& PersistentScene() { return *_persistent; }
    // Moves the object's whole hierarchy, from its root, to the surviving scene.
    void KeepAcrossLoads(SceneObject& object);
    // Moves an object and its descendants to another scene (re-parenting across scenes does this).
    void MoveToScene(SceneObject& object, Scene& scene);

    sigc::signal<void(Scene&)>& SceneLoaded() { return _sceneLoaded; }
    sigc::signal<void(Scene&)>& SceneUnloaded() { return _sceneUnloaded; }

    // A new object under `parent`, or at the root of the scene being built (else the active scene).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // OnCreated of components made between these two runs when the outermost batch ends.
    void BeginBatch();
    void EndBatch();

    // The first active, enabled component of type T in the loaded scenes (surviving ones first), or null.
    template <class T>
    T* FindObjectOfType() const
    {
        T* found = nullptr;
        ForEachScene(
            [&](Scene& scene)
            {
                for (const auto& object : scene.Objects())
                {
                    if (!object->LiveInHierarchy())
                    {
                        continue;
                    }
                    if (T* match = object->GetComponent<T>(); match && match->Enabled())
                    {
                        found = match;
                        return false;
                    }
                }
                return true;
            });
        return found;
    }

    template <class T>
    std::vector<T*> FindObjectsOfType() const
    {
        std::vector<T*> found;
        ForEachScene(
            [&](Scene& scene)
            {
                for (const auto& object : scene.Objects())
                {
                    if (!object->LiveInHierarchy())
                    {
                        continue;
                    }
                    for (const auto& component : object->Components())
                    {
                        if (T* match = As<T>(*component); match && !component->_destroyRequested)
                        {
                            found.push_back(match);
                        }
                    }
                }
                return true;
            });
        return found;
    }

    // Frame phases, called by the loop in this order.
    void StartNewComponents();
    void CallFrame();
    void CallEndOfFrame();
    void DestroyPending();
    // Whether a scene was built or unloaded.
    bool PerformSceneLoads();
    void CallApplicationPause(bool paused);
    void CallApplicationFocus(bool focused);

    // Every component of every loaded scene, surviving ones first, that is active and enabled.
    template <class F>
    void ForEachActiveComponent(F&& visit) const
    {
        ForEachScene(
            [&](Scene& scene)
            {
                const auto& objects = scene.Objects();
                for (size_t i = 0; i < objects.size(); ++i)
                {
                    SceneObject* object = objects[i].get();
                    if (!object->LiveInHierarchy())
                    {
                        continue;
                    }
                    const auto& components = object->Components();
                    for (size_t c = 0; c < components.size(); ++c)
                    {
                        Component* component = components[c].get();
                        if (component->IsActiveAndEnabled())
                        {
                            visit(*component);
                        }
                    }
                }
                return true;
            });
    }

    // Destroys every scene and object at once; the process ends after it.
    void Shutdown();

private:
    friend class SceneObject;
    friend class Component;

    World();
    template <class F>
    void ForEachScene(F&& visit) const
    {
        if (!visit(*_persistent))
        {
            return;
        }
        for (size_t i = 0; i < _scenes.size(); ++i)
        {
            if (!visit(*_scenes[i]))
            {
                return;
            }
        }
    }

    void Created(Component& component);
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void RunCreated(Component& component);
    void DestroyNow(const std::vector<SceneObject*>& roots);
    void UnloadNow(Scene& scene);
    void BuildScene(const std::string& name, const SceneBuilder& builder);

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::shared_ptr<SceneLoad>> _pendingLoads;
    std::vector<std::string> _pendingUnloads;
    std::vector<Ref<SceneObject>> _pendingObjects;
    std::vector<Ref<Component>> _pendingComponents;
    std::vector<Ref<Component>> _unstarted;
    std::vector<std::vector<Ref<Component>>> _batches;
    Scene* _building = nullptr;
    sigc::signal<void(Scene&)> _sceneLoaded;
    sigc::signal<void(Scene&)> _sceneUnloaded;
};

} // namespace engine
