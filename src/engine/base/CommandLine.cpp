/*
 * Binds a program's options to its variables through CLI11. Each Add registers one option with the
 * parser, so all of them must come before Parse, which fills the variables and turns the parser's
 * exceptions into an exit status.
 */
#include "engine/base/CommandLine.h"

#include "engine/base/Log.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace Tervallo::inline Engine {
namespace {

constexpr int EXIT_USAGE = 2;

template <class T>
CLI::Option* AddValue(CLI::App& parser, const CommandLine::Option& option, T& value) {
    CLI::Option* added =
        parser.add_option(option.name, value, option.help)->option_text(option.valueName)->required(option.isRequired);
    // To CLI11 a check's empty result means that the value is accepted. A mustName of "a folder"
    // refuses "" with "needs a folder, and an empty name is none".
    if (!option.mustName.empty()) {
        // The parser puts the option's name and a colon in front.
        added->check([need = option.mustName](const std::string& in_value) {
            return in_value.empty() ? "needs " + need + ", and an empty name is none" : std::string();
        });
    }
    return added;
}

} // namespace

CommandLine::CommandLine(std::string description) : m_parser(std::make_unique<CLI::App>(std::move(description))) {}

// Defined here because CLI::App is only declared in the header, and unique_ptr needs the complete
// type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const Option& option, bool& isGiven) {
    m_parser->add_flag(option.name, isGiven, option.help);
}

void CommandLine::Add(const Option& option, std::string& value) {
    AddValue(*m_parser, option, value);
}

void CommandLine::Add(const Option& option, std::int64_t& value) {
    AddValue(*m_parser, option, value);
}

void CommandLine::Add(const Option& option, std::vector<int>& values) {
    AddValue(*m_parser, option, values)->delimiter(',');
}

std::optional<int> CommandLine::Parse(int count, const char* const* arguments) {
    try {
        m_parser->parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it must be caught first. Otherwise --help would be
        // logged as a mistake and give EXIT_USAGE.
        return m_parser->exit(request);
    } catch (const CLI::ParseError& mistake) {
        Log::Error("{} (--help lists the options)", mistake.what());
        return EXIT_USAGE;
    }
}

} // namespace Tervallo::inline Engine
