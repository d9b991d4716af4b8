// A program's options. Each is bound to a variable, whose value stays as it is unless the option is given.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Tervallo::inline Engine {

class CommandLine {
public:
    struct Option {
        std::string name;
        std::string valueName{}; ///< What --help calls the value.
        std::string help{};
        bool isRequired = false;
        /// What the value must name, such as "a folder". When given, an empty value is refused: it names nothing, and
        /// must not pass for the option left out.
        std::string mustName{};
    };

    explicit CommandLine(std::string description);
    ~CommandLine();

    /// A flag, without a value.
    void Add(const Option& option, bool& isGiven);
    void Add(const Option& option, std::string& value);
    void Add(const Option& option, std::int64_t& value);
    /// Separated by commas.
    void Add(const Option& option, std::vector<int>& values);

    /// The exit status when the program is to end here: after printing the help, or one line about a mistake.
    [[nodiscard]] std::optional<int> Parse(int count, const char* const* arguments);

private:
    std::unique_ptr<CLI::App> m_parser;
};

} // namespace Tervallo::inline Engine
