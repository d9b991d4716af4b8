#include "engine/render/SvgCheck.h"

#include "engine/base/Owned.h"

#include <expat.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <new>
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

/// Where the value of an attribute begins in the text of its start tag, which the markup library has found well
/// formed; npos when the tag has no such attribute.
std::size_t ValueStart(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != NOWHERE; at = tag.find(name, at + 1)) {
        std::size_t next = at + name.size();
        while (next < tag.size() && IsSpace(tag[next])) {
            ++next;
        }
        if (at > 0 && IsSpace(tag[at - 1]) && next < tag.size() && tag[next] == '=') {
            return tag.find_first_of("\"'", next) + 1;
        }
    }
    return NOWHERE;
}

/// Reads the markup with the library, and stops at the first fault with the line that holds it.
class MarkupCheck {
public:
    explicit MarkupCheck(std::string_view text) : m_text(text), m_parser(XML_ParserCreate("UTF-8")) {
        if (!m_parser) {
            throw std::bad_alloc();
        }
        XML_SetUserData(m_parser.get(), this);
        XML_SetElementHandler(m_parser.get(), &MarkupCheck::OnStart, &MarkupCheck::OnEnd);
        XML_SetStartDoctypeDeclHandler(m_parser.get(), &MarkupCheck::OnDocumentType);
        XML_SetEntityDeclHandler(m_parser.get(), &MarkupCheck::OnEntity);
    }

    SvgRoot Check() {
        if (m_text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            throw std::runtime_error("the picture is too large");
        }
        const XML_Status status = XML_Parse(m_parser.get(), m_text.data(), static_cast<int>(m_text.size()), XML_TRUE);
        if (m_thrown) {
            std::rethrow_exception(m_thrown);
        }
        if (status != XML_STATUS_OK) {
            throw std::runtime_error(m_fault.empty() ? LibraryFault() : m_fault);
        }
        return std::move(m_root);
    }

private:
    struct Element {
        std::string name;
        long line;
    };

    /// The library's words, with what the game knows of the picture where that says more.
    [[nodiscard]] std::string LibraryFault() const {
        const XML_Error error = XML_GetErrorCode(m_parser.get());
        const std::string_view said = XML_ErrorString(error);
        const long line = Line();
        switch (error) {
        case XML_ERROR_NO_ELEMENTS:
            if (!m_open.empty()) {
                return fmt::format("line {}: <{}> is never closed: the picture is cut short", m_open.back().line,
                                   m_open.back().name);
            }
            return fmt::format("line {}: {}", line, m_hasRoot ? said : "there is no <svg> element");
        case XML_ERROR_UNCLOSED_TOKEN:
        case XML_ERROR_UNCLOSED_CDATA_SECTION:
        case XML_ERROR_PARTIAL_CHAR:
            return fmt::format("line {}: the picture is cut short: {}", line, said);
        case XML_ERROR_TAG_MISMATCH:
            if (!m_open.empty()) {
                return fmt::format("line {}: this does not close <{}> of line {}", line, m_open.back().name,
                                   m_open.back().line);
            }
            break;
        case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
            return fmt::format("line {}: more comes after the end of the picture", line);
        default:
            break;
        }
        return fmt::format("line {}: {}", line, said);
    }

    [[nodiscard]] long Line() const { return static_cast<long>(XML_GetCurrentLineNumber(m_parser.get())); }

    void Stop(long line, std::string_view cause) {
        if (m_fault.empty()) {
            m_fault = fmt::format("line {}: {}", line, cause);
            XML_StopParser(m_parser.get(), XML_FALSE);
        }
    }

    /// Runs a handler's work. What it throws, a failed allocation above all, must not unwind through the library's
    /// C code: it stops the parser instead, and is thrown again once the library has returned.
    template <class Work>
    static void Guarded(void* data, Work work) noexcept {
        auto& check = *static_cast<MarkupCheck*>(data);
        if (check.m_thrown) {
            return;
        }
        try {
            work(check);
        } catch (...) {
            check.m_thrown = std::current_exception();
            XML_StopParser(check.m_parser.get(), XML_FALSE);
        }
    }

    static void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        Guarded(data, [&](MarkupCheck& check) {
            const std::string_view element = name;
            if (!check.m_fault.empty()) {
                return;
            }
            if (!check.m_hasRoot) {
                check.m_hasRoot = true;
                if (element != "svg") {
                    return check.Stop(check.Line(), fmt::format("the picture is <{}>, not <svg>", element));
                }
                check.ReadRoot(attributes);
            }
            check.m_open.push_back({std::string(element), check.Line()});
            check.RefuseEndInValue();
            if (element == "path") {
                for (const XML_Char** attribute = attributes; *attribute; attribute += 2) {
                    if (std::string_view(attribute[0]) == "d") {
                        check.CheckPathData(attribute[1]);
                    }
                }
            }
        });
    }

    static void OnEnd(void* data, const XML_Char* /*name*/) {
        // After a stop the library may still close an element that was never counted.
        Guarded(data, [](MarkupCheck& check) {
            if (!check.m_open.empty()) {
                check.m_open.pop_back();
            }
        });
    }

    /// The pictures are drawn as they are written: a declared entity could stand for anything, even for a text that
    /// grows beyond the memory, and the picture library reads none of it.
    static void OnDocumentType(void* data, const XML_Char* /*name*/, const XML_Char* /*system*/,
                               const XML_Char* /*public*/, int /*hasInternalSubset*/) {
        Guarded(data, [](MarkupCheck& check) {
            check.Stop(check.Line(), "a picture may not have a document type declaration");
        });
    }

    static void OnEntity(void* data, const XML_Char* name, int /*isParameter*/, const XML_Char* /*value*/,
                         int /*length*/, const XML_Char* /*base*/, const XML_Char* /*system*/,
                         const XML_Char* /*public*/, const XML_Char* /*notation*/) {
        Guarded(data, [&](MarkupCheck& check) {
            check.Stop(check.Line(), fmt::format("a picture may not declare the entity \"{}\"", name));
        });
    }

    void ReadRoot(const XML_Char** attributes) {
        for (const XML_Char** attribute = attributes; *attribute; attribute += 2) {
            const std::string_view name = attribute[0];
            if (name == "width") {
                m_root.width = attribute[1];
            } else if (name == "height") {
                m_root.height = attribute[1];
            } else if (name == "viewBox") {
                m_root.viewBox = attribute[1];
            } else if (name == "data-untinted-below") {
                m_root.untintedBelow = attribute[1];
            } else if (name == "data-untinted-above") {
                m_root.untintedAbove = attribute[1];
            }
        }
    }

    /// The start tag being read, as it is written.
    [[nodiscard]] std::string_view Tag() const {
        const auto tagStart = static_cast<std::size_t>(XML_GetCurrentByteIndex(m_parser.get()));
        return m_text.substr(tagStart, static_cast<std::size_t>(XML_GetCurrentByteCount(m_parser.get())));
    }

    /// Markup allows a ">" inside a value, but the picture library ends the tag there: it would miss the attributes
    /// after it, or refuse the picture. Only a ">" can stand in a well-formed tag before its end.
    void RefuseEndInValue() {
        const std::string_view tag = Tag();
        const std::size_t end = tag.find('>');
        if (end != NOWHERE && end + 1 < tag.size()) {
            Stop(Line() + std::count(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(end), '\n'),
                 "a \">\" inside a value ends the tag for the picture library: write &gt;");
        }
    }

    void CheckPathData(std::string_view data) {
        const std::size_t fault = PathDataFault(data);
        if (fault == NOWHERE) {
            return;
        }
        // The library gives the value with its line breaks made spaces, so the line is counted in the tag as written.
        const std::string_view tag = Tag();
        const std::size_t valueStart = ValueStart(tag, "d");
        const std::size_t faultInTag = valueStart == NOWHERE ? 0 : std::min(valueStart + fault, tag.size());
        const auto breaks = std::count(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(faultInTag), '\n');
        Stop(Line() + breaks, fmt::format("the path data does not parse from \"{}\"", data.substr(fault, QUOTED)));
    }

    std::string_view m_text;
    Owned<XML_ParserStruct, XML_ParserFree> m_parser;
    std::vector<Element> m_open;
    bool m_hasRoot = false;
    SvgRoot m_root;
    std::string m_fault;
    std::exception_ptr m_thrown;
};

} // namespace

SvgRoot CheckSvg(std::string_view svg) {
    return MarkupCheck(svg).Check();
}

std::size_t PathDataFault(std::string_view data) {
    return PathReader(data).Fault();
}

} // namespace Tervallo::inline Engine
