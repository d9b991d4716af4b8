/*
 * Converts between JSON text and immutable Json values by way of the nlohmann library. When
 * reading, the library's event parser calls Builder, which keeps a stack of open lists and
 * objects, gives each finished value its source and line, and stores it in the innermost open
 * container. When writing, the tree is copied into a library value and dumped. The typed readers
 * check the kind held, and a mismatch ends in Json::Fail, which throws with the recorded place.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace Tervallo::inline Engine {
namespace {

// The hundredth open container is accepted and the next one fails. This also bounds the recursion
// of ToLibraryValue for parsed values.
constexpr std::size_t DEEPEST_NESTING = 100;

struct Lines {
    int current = 1;
    int ofLastToken = 1;
};

/// The parser does not say where a value stood, so the text is fed to it through this.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* position;
    // A pointer, because iterators are copied while the builder needs one shared count. Equality
    // compares it too, so both ends of the range must point to the same Lines.
    Lines* lines;

    reference operator*() const { return *position; }
    bool operator==(const LineCountingIterator&) const = default;
    LineCountingIterator& operator++() {
        if (*position++ == '\n') {
            ++lines->current;
        } else {
            lines->ofLastToken = lines->current;
        }
        return *this;
    }
};

nlohmann::ordered_json ToLibraryValue(const Json& value) {
    if (value.IsArray()) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& element : value.AsArray()) {
            array.push_back(ToLibraryValue(element));
        }
        return array;
    }
    if (value.IsObject()) {
        // Appended as they stand: looking each key up first costs the square of the members, and a save of a hundred
        // thousand took seconds to write.
        nlohmann::ordered_json::object_t members;
        members.reserve(value.AsObject().size());
        for (const auto& [key, member] : value.AsObject()) {
            members.emplace_back(key, ToLibraryValue(member));
        }
        return members;
    }
    if (value.IsText()) {
        return value.AsText();
    }
    // Must come before IsNumber, which accepts whole numbers as well; large ones would lose digits
    // as doubles.
    if (value.IsInt64()) {
        return value.AsInt64();
    }
    if (value.IsNumber()) {
        return value.AsNumber();
    }
    if (value.IsBool()) {
        return value.AsBool();
    }
    return nullptr;
}

} // namespace

class Json::Builder final : public nlohmann::json::json_sax_t {
public:
    // All values of one text share this name. Without a source it stays null, and messages then
    // carry no place.
    explicit Builder(std::string_view source)
        : m_source(source.empty() ? nullptr : std::make_shared<const std::string>(source)) {}

    Json Parse(std::string_view text) {
        // The returned flag is not needed for malformed text, which leaves by the exception that
        // parse_error throws.
        nlohmann::json::sax_parse(LineCountingIterator{text.data(), &m_lines},
                                  LineCountingIterator{text.data() + text.size(), &m_lines}, this);
        return std::move(m_result);
    }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(std::int64_t{value}); }
    // Values up to 9223372036854775807 stay whole. From 9223372036854775808 on they no longer fit
    // and are kept as doubles, so AsInt64 refuses them.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(); }
    bool start_array(std::size_t /*size*/) override { return Open(); }
    // The members are moved into Close's by-value argument before Close pops the container that
    // held them.
    bool end_object() override { return Close(std::move(m_open.back().members)); }
    bool end_array() override { return Close(std::move(m_open.back().elements)); }
    bool key(string_t& name) override {
        // The null value is a placeholder that Store fills in. A repeated key adds another member,
        // and Find returns the first.
        m_open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // Keeps only the cause: "... while parsing value - invalid literal" becomes "invalid
        // literal". The library's own position is dropped, since Fail adds ours.
        const std::size_t cause = message.find(" - ");
        Fail(cause == std::string_view::npos ? message : message.substr(cause + 3));
    }

private:
    struct Container {
        int line;
        Array elements{};
        Object members{};
    };

    [[noreturn]] void Fail(std::string_view problem) const { Placed({}, m_lines.ofLastToken).Fail(problem); }

    [[nodiscard]] Json Placed(Json value, int line) const {
        value.m_source = m_source;
        value.m_line = line;
        return value;
    }

    bool Open() {
        if (m_open.size() == DEEPEST_NESTING) {
            Fail("nested too deeply");
        }
        // The line of the opening bracket is kept, so a fault of a whole list or object points to
        // its start.
        m_open.push_back({m_lines.ofLastToken});
        return true;
    }

    bool Close(Json value) {
        const int line = m_open.back().line;
        m_open.pop_back();
        return Store(Placed(std::move(value), line));
    }

    bool Add(Json value) { return Store(Placed(std::move(value), m_lines.ofLastToken)); }

    // An open container without members must be a list, because in an object the key event always
    // precedes the value. For {"a": [1]}, the 1 goes into the list's elements, and the closed list
    // then replaces the placeholder of "a".
    bool Store(Json value) {
        if (m_open.empty()) {
            m_result = std::move(value);
        } else if (m_open.back().members.empty()) {
            m_open.back().elements.push_back(std::move(value));
        } else {
            m_open.back().members.back().value = std::move(value);
        }
        return true;
    }

    std::shared_ptr<const std::string> m_source;
    Lines m_lines;
    std::vector<Container> m_open;
    Json m_result;
};

Json::Json(Array elements) : m_value(std::make_shared<const Array>(std::move(elements))) {}

Json::Json(Object members) : m_value(std::make_shared<const Object>(std::move(members))) {}

Json Json::Parse(std::string_view text, std::string_view source) {
    return Builder(source).Parse(text);
}

std::string Json::Dump(int indent) const {
    // With the replace handler, invalid UTF-8 in a text is written as a replacement character
    // instead of making the dump throw.
    return ToLibraryValue(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(const char* expected) const {
    if (!Holds<T>()) {
        Fail(expected);
    }
    return std::get<T>(m_value);
}

bool Json::IsInt() const {
    return IsInt64() && std::in_range<int>(AsInt64());
}

bool Json::AsBool() const {
    return Expect<bool>("expected true or false");
}

int Json::AsInt() const {
    if (!IsInt()) {
        Fail("expected a whole number of 32 bits");
    }
    return static_cast<int>(AsInt64());
}

std::int64_t Json::AsInt64() const {
    return Expect<std::int64_t>("expected a whole number");
}

// Whole numbers are accepted too, but beyond 2^53 the conversion may round them.
double Json::AsNumber() const {
    return IsInt64() ? static_cast<double>(AsInt64()) : Expect<double>("expected a number");
}

const std::string& Json::AsText() const {
    return Expect<std::string>("expected a text");
}

const Json::Array& Json::AsArray() const {
    return *Expect<std::shared_ptr<const Array>>("expected a list");
}

const Json::Object& Json::AsObject() const {
    return *Expect<std::shared_ptr<const Object>>("expected an object");
}

// Searches linearly in the order of writing. The pointer leads into the shared object and is valid
// only while some Json still holds that object.
const Json* Json::Find(std::string_view key) const {
    if (IsObject()) {
        for (const Member& member : AsObject()) {
            if (member.key == key) {
                return &member.value;
            }
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) {
        Fail(fmt::format("there is no \"{}\"", key));
    }
    return *member;
}

// Copies `other` for its source and line, then puts this value back in. The contents are shared,
// and nested values keep their own places.
Json Json::PlacedAt(const Json& other) const {
    Json placed = other;
    placed.m_value = m_value;
    return placed;
}

void Json::Fail(std::string_view problem) const {
    throw JsonError(m_source ? fmt::format("{}:{}: {}", *m_source, m_line, problem) : std::string(problem));
}

} // namespace Tervallo::inline Engine
