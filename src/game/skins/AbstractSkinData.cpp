/*
 * Derives the number by which saves know a skin from its guid, and puts a skin into its locked
 * starting state. The database calls Initialize first and then restores ownership by that number.
 */
#include "game/skins/AbstractSkinData.h"

#include "engine/content/Settings.h"

#include <array>

namespace Tervallo::Game::Skins {
namespace {

std::u16string ToUtf16(std::string_view in_text) {
    constexpr char32_t FIRST_PAIRED = 0x10000;
    std::u16string units;
    for (const char32_t character : DecodeUtf8(in_text)) {
        if (character < FIRST_PAIRED) {
            units += static_cast<char16_t>(character);
        } else {
            // Characters from 0x10000 up become a surrogate pair: U+1F600 leaves 0xF600, which
            // gives 0xD83D and 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((character - FIRST_PAIRED) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((character - FIRST_PAIRED) & 0x3FF));
        }
    }
    return units;
}

} // namespace

int IdentityHash(std::string_view in_text) {
    const std::u16string units = ToUtf16(in_text);
    std::array<std::uint32_t, 2> halves{5381, 5381};
    for (std::size_t index = 0; index < units.size() && units[index] != 0; ++index) {
        // Even units feed the first half and odd units the second. The arithmetic is unsigned, so
        // overflow wraps and is well defined.
        std::uint32_t& half = halves[index % 2];
        half = (half * 33) ^ units[index];
    }
    return static_cast<int>(halves[0] + halves[1] * 1566083941U);
}

void AbstractSkinData::Declare(Settings& in_settings) {
    in_settings.Optional("currencyType", CurrencyType);
    in_settings.Optional("guid", GUID);
}

void AbstractSkinData::Initialize() {
    m_hash = IdentityHash(GUID);
    m_isUnlocked = false;
}

} // namespace Tervallo::Game::Skins
