/*
 * Gives each tracked object a slot and its current generation, and advances that generation when
 * the object retires, so that old handles stop matching even after the slot is reused.
 */
#include "engine/base/Handle.h"

#include "engine/base/Text.h"

#include <stdexcept>

namespace Tervallo::inline Engine {

constinit std::vector<std::uint32_t> Lifetime::s_generations;
constinit std::vector<std::uint32_t> Lifetime::s_freeSlots;

Tracked::Tracked() {
    if (Lifetime::s_freeSlots.empty()) {
        m_lifetime.m_index = static_cast<std::uint32_t>(Lifetime::s_generations.size());
        // Generations start at 1, because 0 marks a Lifetime that refers to nothing.
        Lifetime::s_generations.push_back(1);
    } else {
        m_lifetime.m_index = Lifetime::s_freeSlots.back();
        Lifetime::s_freeSlots.pop_back();
    }
    m_lifetime.m_generation = Lifetime::s_generations[m_lifetime.m_index];
}

// The IsAlive test makes a second call harmless: after an early Retire, the destructor does not
// free the slot twice.
void Tracked::Retire() {
    // A slot whose generation has wrapped round to 0 is never used again.
    if (m_lifetime.IsAlive() && ++Lifetime::s_generations[m_lifetime.m_index] != 0) {
        Lifetime::s_freeSlots.push_back(m_lifetime.m_index);
    }
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("use of a missing or destroyed " + TypeName(pointerType));
}

} // namespace Tervallo::inline Engine
