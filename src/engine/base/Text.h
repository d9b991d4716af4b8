// Small text helpers. None of them depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tervallo::inline Engine {

[[nodiscard]] std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

/// A decimal number with an optional sign and surrounding white space; nothing when malformed or out of range.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);

/// Malformed sequences decode to U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

/// A type's name as it is written in the code, in full.
[[nodiscard]] std::string FullTypeName(const std::type_info& type);
/// A class's name without its namespaces, for messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

} // namespace Tervallo::inline Engine
