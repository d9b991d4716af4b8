// What all factories with pools do alike: fill the pools at load, carry the placed objects along with the origin, and
// take them back behind the car and at a restart. A factory of one kind adds only which markers get an object.
#pragma once

#include "course/LevelObjectFactory.h"
#include "course/LevelObjectPool.h"
#include "course/LevelSection.h"

namespace Tervallo::Game::Level {

template <class Pool>
class PooledLevelObjectFactory : public LevelObjectFactory {
public:
    using Object = typename Pool::Object;

    void OnLoadGameMode() final {
        for (Pool& pool : m_pools) {
            pool.Load();
        }
    }

    void OnUnloadGameMode() final {
        for (Pool& pool : m_pools) {
            pool.Unload();
        }
    }

    void OnReloadGameMode() final { RemoveAllActiveElements(); }

    void RemoveAllActiveElements() {
        ReturnIf([](const Object&) { return true; });
    }

    void CleanUpFarFromPosition(Vec3 in_position, float in_cleanupDistance) final {
        const float limit = in_position.x - in_cleanupDistance;
        ReturnIf([limit](const Object& object) { return object.GetNode().Position().x < limit; });
    }

    void RelocateToOrigin(Vec3 in_shiftOffset) final {
        ForEachActiveObject([in_shiftOffset](Object& object) { object.OnOriginRelocate(in_shiftOffset); });
    }

    void Return(Object& in_object) {
        for (Pool& pool : m_pools) {
            pool.Return(in_object);
        }
    }

    template <class Function>
    void ForEachActiveObject(Function in_function) const {
        for (const Pool& pool : m_pools) {
            for (const Handle<Object>& object : pool.ActiveObjects()) {
                in_function(*object);
            }
        }
    }

protected:
    std::vector<Pool> m_pools;

private:
    template <class Condition>
    void ReturnIf(Condition in_condition) {
        for (Pool& pool : m_pools) {
            pool.ReturnIf(in_condition);
        }
    }
};

/// A factory whose objects all come from one template. Settings: container, prefab, poolSize.
template <class T, int DEFAULT_POOL_SIZE>
class SinglePoolFactory : public PooledLevelObjectFactory<LevelObjectPool<T>> {
public:
    SinglePoolFactory() { this->m_pools.emplace_back(DEFAULT_POOL_SIZE); }

    void Declare(Settings& settings) override { this->m_pools.front().Declare(settings); }

protected:
    T& PlaceOn(const LevelObjectSpawnData& in_marker) {
        return this->m_pools.front().Place(this->Mode(), *this, in_marker.GetNode());
    }

    template <class Marker>
    void PlaceOnEach(const LevelSection::Markers<Marker>& in_markers) {
        for (const Handle<Marker>& marker : in_markers) {
            PlaceOn(*marker);
        }
    }
};

} // namespace Tervallo::Game::Level
