// Draws templates at random, by weight, without replacement: each comes once a cycle, and the bag refills when it is
// empty. Every template has a pool of its own, so a draw hands out a ready instance.
#pragma once

#include "core/pool/ObjectPool.h"
#include "engine/scene/Scene.h"

#include <map>

namespace Tervallo {

template <class T>
class ShuffleBag {
public:
    ShuffleBag(int in_maxRepeats, Handle<Node> in_parent) : m_maxRepeats(in_maxRepeats), m_poolParent(in_parent) {}

    /// The template takes part from the next refill on. False when it is registered already.
    bool AddItem(Template<T> item, float chance, int initialPoolSize) {
        if (m_objectPools.contains(item)) {
            return false;
        }
        m_objectPools.try_emplace(item, item, initialPoolSize, m_poolParent);
        m_uniqueItems.push_back(item);
        m_itemChances[item] = chance;
        m_itemUsageCounts[item] = 0;
        return true;
    }

    /// An active instance; null when there is nothing to draw.
    T* Draw() {
        if (m_currentBag.empty()) {
            RefillBag();
        }
        const Template<T> drawn = PickCandidate();
        if (!drawn) {
            return nullptr;
        }
        std::erase(m_currentBag, drawn);
        ++m_itemUsageCounts.at(drawn);
        return &m_objectPools.at(drawn).Get();
    }

    /// An instance that came from elsewhere is ignored.
    void ReturnToPool(T& instance) {
        for (auto& [item, pool] : m_objectPools) {
            if (pool.BelongsToPool(instance)) {
                pool.Return(instance);
                return;
            }
        }
    }

    /// Forgets the template and destroys its instances.
    void ReleaseItem(Template<T> item) {
        if (m_objectPools.contains(item)) {
            m_objectPools.at(item).DestroyAllInstances();
            Forget(item);
        }
    }

    void ReleaseAll() {
        while (!m_uniqueItems.empty()) {
            ReleaseItem(m_uniqueItems.front());
        }
    }

    /// Forgets every template. Their instances stay in the scene.
    void Clear() {
        while (!m_uniqueItems.empty()) {
            Forget(m_uniqueItems.back());
        }
    }

private:
    void Forget(Template<T> in_item) {
        std::erase(m_uniqueItems, in_item);
        std::erase(m_currentBag, in_item);
        m_itemChances.erase(in_item);
        m_itemUsageCounts.erase(in_item);
        m_objectPools.erase(in_item);
    }

    [[nodiscard]] bool IsCandidate(Template<T> in_item) const { return m_itemUsageCounts.at(in_item) < m_maxRepeats; }

    void RefillBag() {
        m_currentBag = m_uniqueItems;
        for (auto& [item, usageCount] : m_itemUsageCounts) {
            usageCount = 0;
        }
    }

    /// Empty when there is no candidate.
    [[nodiscard]] Template<T> PickCandidate() const {
        float total = 0;
        for (const Template<T>& item : m_currentBag) {
            total += IsCandidate(item) ? m_itemChances.at(item) : 0;
        }
        const float pick = GameRandom().Range(0.0F, total);
        // The same additions in the same order, so the last candidate's sum is exactly the total.
        float sum = 0;
        for (const Template<T>& item : m_currentBag) {
            if (IsCandidate(item)) {
                sum += m_itemChances.at(item);
                if (sum >= pick) {
                    return item;
                }
            }
        }
        return {};
    }

    // Draws follow the two lists, which keep the order of registration, so that a seed always gives the same course.
    std::vector<Template<T>> m_uniqueItems;
    std::vector<Template<T>> m_currentBag; ///< Not yet drawn in this cycle.
    std::map<Template<T>, float> m_itemChances;
    std::map<Template<T>, int> m_itemUsageCounts;
    std::map<Template<T>, Core::ObjectPool<T>> m_objectPools;
    int m_maxRepeats;
    Handle<Node> m_poolParent;
};

} // namespace Tervallo
