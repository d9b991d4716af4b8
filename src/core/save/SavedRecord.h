// Plain data that the save store keeps as one JSON object. A record names each field once, for writing and reading:
//
//     struct Progress : SavedRecord {
//         int m_bestScore = 0;
//         std::vector<SavedField> Fields() override { return {{"m_bestScore", &m_bestScore}}; }
//     };
#pragma once

#include "engine/base/Json.h"

namespace Tervallo::Core {

struct SavedField {
    std::string_view name;
    std::variant<int*, std::vector<int>*> member;
};

class SavedRecord {
public:
    virtual ~SavedRecord() = default;

    [[nodiscard]] Json ToJson();
    /// Throws JsonError unless given an object. A member that is missing or unreadable leaves its field as it is.
    /// False when a member could not be taken whole, or belongs to no field: writing the record would lose it.
    bool FillFrom(const Json& in_object);

private:
    /// In the order in which they are written.
    [[nodiscard]] virtual std::vector<SavedField> Fields() = 0;
};

} // namespace Tervallo::Core
