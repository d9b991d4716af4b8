/*
 * Turns a record into a JSON object and back through the pointers that Fields() gives, so that
 * both directions share one list of names. The type of each pointer selects the Written or Fill
 * overload. Reading keeps what it can and reports whether anything was lost.
 */
#include "core/save/SavedRecord.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Tervallo::Core {
namespace {

Json Written(int in_value) {
    return in_value;
}

Json Written(const std::vector<int>& in_values) {
    return Json::Array(in_values.begin(), in_values.end());
}

// These take as much as can be read, and return whether that was everything.

bool Fill(int& in_field, const Json& in_value) {
    if (in_value.IsInt()) {
        in_field = in_value.AsInt();
    }
    return in_value.IsInt();
}

bool Fill(std::vector<int>& in_field, const Json& in_value) {
    if (!in_value.IsArray()) {
        return false;
    }
    // From here the old contents are gone, even if some elements prove unreadable: [1, "x", 3]
    // leaves 1 and 3 and returns false, since 2 is not 3.
    in_field.clear();
    for (const Json& element : in_value.AsArray()) {
        if (element.IsInt()) {
            in_field.push_back(element.AsInt());
        }
    }
    return in_field.size() == in_value.AsArray().size();
}

} // namespace

Json SavedRecord::ToJson() {
    Json::Object members;
    for (const SavedField& field : Fields()) {
        members.push_back({std::string(field.name),
                           std::visit([](const auto* in_member) { return Written(*in_member); }, field.member)});
    }
    return members;
}

bool SavedRecord::FillFrom(const Json& in_object) {
    // These point into this record, so Fill writes straight to its fields.
    const std::vector<SavedField> fields = Fields();
    bool isWhole = true;
    for (const Json::Member& saved : in_object.AsObject()) {
        const auto field = std::ranges::find(fields, std::string_view(saved.key), &SavedField::name);
        const auto fill = [&](auto* in_member) { return Fill(*in_member, saved.value); };
        if (field == fields.end()) {
            // A name that Fields() lacks counts as a loss; a field that the object lacks does not.
            isWhole = false;
        } else if (!std::visit(fill, field->member)) {
            Log::Warning("The saved field {} is damaged.", saved.key);
            isWhole = false;
        }
    }
    return isWhole;
}

} // namespace Tervallo::Core
