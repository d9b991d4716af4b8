// Instances of one template, made ahead of time and reused, so that nothing is built in the middle of a race.
// Each instance is either idle (inactive) or drawn (active). They live in the scene: the pool's owner destroys them
// with DestroyAllInstances when it unloads.
#pragma once

#include "engine/content/Template.h"

#include <algorithm>

namespace Tervallo::Core {

template <class T>
class ObjectPool {
public:
    /// With `in_reuseOldest`, a pool that has run dry takes its oldest drawn instance away from whoever has it.
    ObjectPool(Template<T> in_prefab, int in_initialSize, Handle<Node> in_container, bool in_reuseOldest = false)
        : m_prefab(in_prefab), m_container(in_container), m_reuseOldest(in_reuseOldest) {
        CreateInitialPool(in_initialSize);
    }

    /// The instance that has been idle longest, or a new one. It stays where it was: the caller places it.
    T& Get() {
        ForgetDestroyed(m_pool);
        ForgetDestroyed(m_drawnInstances);
        const bool isReusing = m_reuseOldest && m_pool.empty() && !m_drawnInstances.empty();
        if (!isReusing && m_pool.empty()) {
            CreateNewInstance();
        }
        Instances& source = isReusing ? m_drawnInstances : m_pool;
        T& instance = *source.front();
        source.erase(source.begin());
        m_drawnInstances.push_back(&instance);
        instance.GetNode().SetActive(true);
        return instance;
    }

    /// Takes an instance back, or with `in_release` destroys it. One that is idle or a stranger is not taken back.
    void Return(T& in_instance, bool in_release = false) {
        if (in_release) {
            Release(in_instance);
        } else if (Remove(m_drawnInstances, in_instance)) {
            MakeIdle(in_instance);
        }
    }

    void ReturnAllToPool() {
        ForgetDestroyed(m_drawnInstances);
        while (!m_drawnInstances.empty()) {
            Return(*m_drawnInstances.front());
        }
    }

    /// The pool stays usable.
    void DestroyAllInstances() {
        m_pool.clear();
        m_drawnInstances.clear();
        for (const Handle<T>& instance : std::exchange(m_pooledInstances, {})) {
            if (instance) {
                instance->GetNode().Destroy();
            }
        }
    }

    [[nodiscard]] bool BelongsToPool(const T& in_instance) const {
        return std::ranges::any_of(m_pooledInstances, Is(in_instance));
    }

private:
    // Oldest first. Plain vectors: pools are small, and these stop allocating once they have grown.
    using Instances = std::vector<Handle<T>>;

    static auto Is(const T& in_instance) {
        return [&in_instance](const Handle<T>& in_handle) { return in_handle.Get() == &in_instance; };
    }
    static bool Remove(Instances& in_instances, const T& in_instance) {
        return std::erase_if(in_instances, Is(in_instance)) > 0;
    }
    static void ForgetDestroyed(Instances& in_instances) {
        std::erase_if(in_instances, [](const Handle<T>& in_handle) { return !in_handle; });
    }

    void CreateInitialPool(int in_size) {
        for (int count = 0; count < in_size; ++count) {
            CreateNewInstance();
        }
    }

    void CreateNewInstance() {
        T& instance = m_prefab.Instantiate(m_container.Get());
        m_pooledInstances.push_back(&instance);
        MakeIdle(instance);
    }

    void MakeIdle(T& in_instance) {
        Node& node = in_instance.GetNode();
        node.SetActive(false);
        if (node.Parent() != m_container.Get()) {
            node.SetParent(m_container.Get());
        }
        m_pool.push_back(&in_instance);
    }

    void Release(T& in_instance) {
        if (Remove(m_pooledInstances, in_instance)) {
            Remove(m_drawnInstances, in_instance);
            Remove(m_pool, in_instance);
            in_instance.GetNode().Destroy();
        }
    }

    Template<T> m_prefab;
    Handle<Node> m_container;
    bool m_reuseOldest;
    Instances m_pooledInstances; ///< All that the pool owns.
    Instances m_pool;            ///< The idle ones.
    Instances m_drawnInstances;
};

} // namespace Tervallo::Core
