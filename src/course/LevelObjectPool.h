// The instances of one level-object template: those waiting in the pool, and those placed on the course.
#pragma once

#include "core/pool/ObjectPool.h"
#include "course/LevelObject.h"
#include "engine/content/Settings.h"

#include <optional>
#include <vector>

namespace Tervallo::Game::Level {

template <class T>
class LevelObjectPool {
public:
    using Object = T;

    explicit LevelObjectPool(int in_defaultPoolSize) : m_poolSize(in_defaultPoolSize) {}

    void Declare(Settings& settings) {
        settings.Required("container", m_container);
        settings.Required("prefab", m_prefab);
        settings.Optional("poolSize", m_poolSize);
        settings.Check(m_poolSize <= LARGEST_POOL_SIZE, "poolSize", "is too large; a pool grows by itself");
    }

    void Load() {
        m_pool.emplace(m_prefab, m_poolSize, m_container);
        m_activeObjects.clear();
    }

    void Unload() {
        m_activeObjects.clear();
        if (m_pool) {
            m_pool->DestroyAllInstances();
            m_pool.reset();
        }
    }

    T& Place(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factory, const Node& in_point) {
        T& object = m_pool.value().Get();
        object.OnInitialize(in_gameMode, in_factory);
        object.OnSpawnAtPoint(in_point);
        m_activeObjects.push_back(&object);
        return object;
    }

    /// An object that is not on the course is left alone.
    void Return(T& in_object) {
        if (std::erase(m_activeObjects, Handle<T>(&in_object)) > 0) {
            in_object.OnDespawn();
            m_pool->Return(in_object);
        }
    }

    /// Returns every placed object that meets the condition, the newest first.
    template <class Condition>
    void ReturnIf(Condition in_condition) {
        for (std::size_t index = m_activeObjects.size(); index-- > 0;) {
            if (T& object = *m_activeObjects[index]; in_condition(object)) {
                Return(object);
            }
        }
    }

    /// In the order of placement.
    [[nodiscard]] const std::vector<Handle<T>>& ActiveObjects() const { return m_activeObjects; }

private:
    static constexpr int LARGEST_POOL_SIZE = 1000;

    Handle<Node> m_container;
    Template<T> m_prefab;
    int m_poolSize;
    std::optional<Core::ObjectPool<T>> m_pool;
    std::vector<Handle<T>> m_activeObjects;
};

} // namespace Tervallo::Game::Level
