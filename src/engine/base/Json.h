// An immutable JSON value that remembers where it was written. Copies are cheap: lists and objects are shared.
// Objects keep their members in the order of writing.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tervallo::inline Engine {

/// Malformed text, or a value of another kind than the reader needs. The message starts with the place, when known.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(bool value) : m_value(value) {}
    Json(int value) : m_value(std::int64_t{value}) {}
    Json(std::int64_t value) : m_value(value) {}
    Json(double value) : m_value(value) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(std::string_view value) : m_value(std::string(value)) {}
    Json(const char* value) : m_value(std::string(value)) {}
    Json(Array elements);
    Json(Object members);

    /// Throws JsonError on malformed text and on absurdly deep nesting. `source` names the file in messages.
    [[nodiscard]] static Json Parse(std::string_view text, std::string_view source = {});
    /// Compact text, or one member a line when `indent` is given.
    [[nodiscard]] std::string Dump(int indent = -1) const;

    [[nodiscard]] bool IsNull() const { return Holds<std::monostate>(); }
    [[nodiscard]] bool IsBool() const { return Holds<bool>(); }
    /// A whole number that fits 32 bits.
    [[nodiscard]] bool IsInt() const;
    [[nodiscard]] bool IsInt64() const { return Holds<std::int64_t>(); }
    [[nodiscard]] bool IsNumber() const { return IsInt64() || Holds<double>(); }
    [[nodiscard]] bool IsText() const { return Holds<std::string>(); }
    [[nodiscard]] bool IsArray() const { return Holds<std::shared_ptr<const Array>>(); }
    [[nodiscard]] bool IsObject() const { return Holds<std::shared_ptr<const Object>>(); }

    /// These throw JsonError when the value is of another kind.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] std::int64_t AsInt64() const;
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] const std::string& AsText() const;
    [[nodiscard]] const Array& AsArray() const;
    [[nodiscard]] const Object& AsObject() const;

    /// The member of that name; null when there is none or this is no object.
    [[nodiscard]] const Json* Find(std::string_view key) const;
    /// The member of that name; throws JsonError when there is none.
    [[nodiscard]] const Json& operator[](std::string_view key) const;

    /// This value, as if written where `other` was.
    [[nodiscard]] Json PlacedAt(const Json& other) const;
    /// Throws JsonError: "file:line: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `read`. An error from it that names no place yet is thrown again as a fault of this value.
    template <class Function>
    decltype(auto) Blame(Function&& read) const {
        try {
            return read();
        } catch (const JsonError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

private:
    class Builder;

    template <class T>
    [[nodiscard]] bool Holds() const {
        return std::holds_alternative<T>(m_value);
    }
    template <class T>
    [[nodiscard]] const T& Expect(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<const Array>,
                 std::shared_ptr<const Object>>
        m_value;
    std::shared_ptr<const std::string> m_source;
    int m_line = 0;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace Tervallo::inline Engine
