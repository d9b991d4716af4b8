#include "engine/render/SvgCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tervallo::inline Engine {
namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;
/// As much of a fault as a message quotes.
constexpr std::size_t QUOTED = 12;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

/// How many numbers a path command takes at a time; -1 for a letter that is no command.
int ArgumentsOf(char command) {
    constexpr std::string_view COMMANDS = "ZzHhVvMmLlTtSsQqCcAa";
    constexpr std::array<int, COMMANDS.size() / 2> ARGUMENTS{0, 1, 1, 2, 2, 2, 4, 4, 6, 7};
    const std::size_t found = COMMANDS.find(command);
    return found == NOWHERE ? -1 : ARGUMENTS[found / 2];
}

/// Path data as SVG defines it: commands, each followed by one or more sets of its numbers.
class PathReader {
public:
    explicit PathReader(std::string_view data) : m_data(data) {}

    std::size_t Fault() {
        SkipSpace();
        if (m_at == m_data.size()) {
            return NOWHERE;
        }
        if (Peek() != 'M' && Peek() != 'm') {
            return m_at;
        }
        while (m_at < m_data.size()) {
            const char command = Peek();
            const int arguments = ArgumentsOf(command);
            if (arguments < 0) {
                return m_at;
            }
            ++m_at;
            SkipSpace();
            if (arguments > 0) {
                do {
                    if (!ReadSet(command, arguments)) {
                        return m_at;
                    }
                } while (GoesOn());
            }
        }
        return NOWHERE;
    }

private:
    [[nodiscard]] char Peek() const { return m_at < m_data.size() ? m_data[m_at] : '\0'; }

    void SkipSpace() {
        while (IsSpace(Peek())) {
            ++m_at;
        }
    }

    void SkipSeparator() {
        SkipSpace();
        if (Peek() == ',') {
            ++m_at;
            SkipSpace();
        }
    }

    /// After a set of numbers: whether another set of the same command follows.
    bool GoesOn() {
        SkipSpace();
        if (Peek() == ',') {
            ++m_at;
            SkipSpace();
            return true; // A comma promises numbers.
        }
        const char next = Peek();
        return IsDigit(next) || next == '-' || next == '+' || next == '.';
    }

    bool ReadSet(char command, int arguments) {
        const bool isArc = command == 'A' || command == 'a';
        for (int argument = 0; argument < arguments; ++argument) {
            if (argument > 0) {
                SkipSeparator();
            }
            const bool isFlag = isArc && (argument == 3 || argument == 4);
            if (!(isFlag ? ReadFlag() : ReadNumber())) {
                return false;
            }
        }
        return true;
    }

    bool ReadFlag() {
        if (Peek() != '0' && Peek() != '1') {
            return false;
        }
        ++m_at;
        return true;
    }

    bool ReadNumber() {
        const std::size_t start = m_at;
        if (Peek() == '-' || Peek() == '+') {
            ++m_at;
        }
        int digits = 0;
        for (; IsDigit(Peek()); ++m_at) {
            ++digits;
        }
        if (Peek() == '.') {
            for (++m_at; IsDigit(Peek()); ++m_at) {
                ++digits;
            }
        }
        if (digits == 0) {
            m_at = start;
            return false;
        }
        // An "e" without digits after it is left for the next command, which then fails.
        if (Peek() == 'e' || Peek() == 'E') {
            std::size_t exponent = m_at + 1;
            if (exponent < m_data.size() && (m_data[exponent] == '-' || m_data[exponent] == '+')) {
                ++exponent;
            }
            if (exponent < m_data.size() && IsDigit(m_data[exponent])) {
                for (m_at = exponent; IsDigit(Peek()); ++m_at) {
                }
            }
        }
        return true;
    }

    std::string_view m_data;
    std::size_t m_at = 0;
};

/// The tags of the text, their nesting and their attributes; text between them is not looked at.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : m_text(text) {}

    void Check() {
        while ((m_at = m_text.find('<', m_at)) != NOWHERE) {
            const std::string_view rest = m_text.substr(m_at);
            if (rest.starts_with("<!--")) {
                m_at = Skip("-->", "a comment");
            } else if (rest.starts_with("<![CDATA[")) {
                m_at = Skip("]]>", "a character section");
            } else if (rest.starts_with("<?")) {
                m_at = Skip("?>", "a processing instruction");
            } else if (rest.starts_with("<!")) {
                m_at = Skip(">", "a declaration");
            } else if (rest.starts_with("</")) {
                CloseElement();
            } else {
                OpenElement();
            }
        }
        if (!m_open.empty()) {
            Fail(m_open.back().at, fmt::format("<{}> is never closed: the picture is cut short", m_open.back().name));
        }
        if (!m_hasRoot) {
            Fail(0, "there is no <svg> element");
        }
    }

private:
    struct Element {
        std::string_view name;
        std::size_t at;
    };

    [[noreturn]] void Fail(std::size_t at, std::string_view cause) const {
        const auto line = 1 + std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, cause));
    }

    [[nodiscard]] char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }

    void SkipSpace() {
        while (IsSpace(Peek())) {
            ++m_at;
        }
    }

    std::string_view ReadName() {
        const std::size_t start = m_at;
        while (IsNameCharacter(Peek())) {
            ++m_at;
        }
        return m_text.substr(start, m_at - start);
    }

    /// Past the end mark of what begins here.
    std::size_t Skip(std::string_view endMark, std::string_view what) const {
        const std::size_t end = m_text.find(endMark, m_at + 2);
        if (end == NOWHERE) {
            Fail(m_at, fmt::format("{} is never closed: the picture is cut short", what));
        }
        return end + endMark.size();
    }

    void OpenElement() {
        const std::size_t start = m_at++;
        const std::string_view name = ReadName();
        if (name.empty()) {
            Fail(start, "a \"<\" that begins no element");
        }
        if (m_open.empty()) {
            if (m_hasRoot) {
                Fail(start, fmt::format("<{}> comes after the end of the picture", name));
            }
            if (name != "svg") {
                Fail(start, fmt::format("the picture is <{}>, not <svg>", name));
            }
            m_hasRoot = true;
        }
        for (;;) {
            SkipSpace();
            if (m_at >= m_text.size()) {
                Fail(start, fmt::format("<{}> is cut short", name));
            }
            if (m_text.substr(m_at).starts_with("/>")) {
                m_at += 2;
                return;
            }
            if (Peek() == '>') {
                ++m_at;
                m_open.push_back({name, start});
                return;
            }
            ReadAttribute(name);
        }
    }

    void ReadAttribute(std::string_view element) {
        const std::size_t start = m_at;
        const std::string_view name = ReadName();
        if (name.empty()) {
            Fail(start, fmt::format("<{}> holds a stray \"{}\"", element, Peek()));
        }
        SkipSpace();
        const char equals = Peek();
        ++m_at;
        SkipSpace();
        const char quote = Peek();
        if (equals != '=' || (quote != '"' && quote != '\'')) {
            Fail(start, fmt::format("{} of <{}> has no quoted value", name, element));
        }
        const std::size_t valueAt = m_at + 1;
        const std::size_t close = m_text.find(quote, valueAt);
        if (close == NOWHERE) {
            Fail(start, fmt::format("{} of <{}> is cut short", name, element));
        }
        m_at = close + 1;
        if (element == "path" && name == "d") {
            const std::string_view data = m_text.substr(valueAt, close - valueAt);
            if (const std::size_t fault = PathDataFault(data); fault != NOWHERE) {
                Fail(valueAt + fault,
                     fmt::format("the path data does not parse from \"{}\"", data.substr(fault, QUOTED)));
            }
        }
    }

    void CloseElement() {
        const std::size_t start = m_at;
        m_at += 2;
        const std::string_view name = ReadName();
        SkipSpace();
        if (Peek() != '>') {
            Fail(start, fmt::format("</{}> is cut short", name));
        }
        ++m_at;
        if (m_open.empty() || m_open.back().name != name) {
            Fail(start, m_open.empty() ? fmt::format("</{}> closes nothing", name)
                                       : fmt::format("</{}> closes <{}>", name, m_open.back().name));
        }
        m_open.pop_back();
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::vector<Element> m_open;
    bool m_hasRoot = false;
};

} // namespace

void CheckSvg(std::string_view svg) {
    MarkupReader(svg).Check();
}

std::size_t PathDataFault(std::string_view data) {
    return PathReader(data).Fault();
}

} // namespace Tervallo::inline Engine
