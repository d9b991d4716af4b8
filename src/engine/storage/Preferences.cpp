#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <unistd.h>

namespace Tervallo::inline Engine {
namespace {

constexpr int INDENT = 2;

void ReportNotSaving(std::string_view cause) {
    Log::Error("Progress is not being saved: {}", cause);
}

} // namespace

Preferences::Preferences(std::string folder, Files::SystemCalls calls)
    : m_folder(std::move(folder)), m_calls(std::move(calls)) {
    try {
        if (m_lock.emplace(m_folder).IsHeldByAnother()) {
            throw std::runtime_error(fmt::format("Another game is already running on the save folder {}", m_folder));
        }
        Load();
    } catch (const std::system_error& error) {
        // Whatever the folder holds has not been read, so it must not be written over later either.
        m_lock.reset();
        ReportNotSaving(error.what());
    }
    if (m_lock && ::access(m_folder.c_str(), W_OK) != 0) {
        ReportNotSaving("cannot write to " + m_folder);
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() && found->second.IsInt() ? found->second.AsInt() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() && found->second.IsText() ? found->second.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    m_values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string value) {
    m_values[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    m_values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    m_values.clear();
}

bool Preferences::Flush() {
    if (m_isFrozen || !m_lock) {
        return false;
    }
    Json::Object members;
    for (const auto& [key, value] : m_values) {
        members.push_back({key, value});
    }
    try {
        Files::Replace(Path(), Json(std::move(members)).Dump(INDENT) + '\n', m_calls);
        return true;
    } catch (const std::system_error& error) {
        ReportNotSaving(error.what());
        return false;
    }
}

void Preferences::Load() {
    std::optional<std::string> text;
    try {
        text = Files::Read(Path());
        if (text) {
            TakeMembers(Json::Parse(*text));
        }
    } catch (const std::runtime_error& error) {
        SetAside(error.what());
        Salvage(text.value_or(""));
        Flush();
    }
}

void Preferences::TakeMembers(const Json& object) {
    for (const auto& [key, value] : object.AsObject()) {
        m_values[key] = value;
    }
}

void Preferences::Salvage(std::string_view damagedText) {
    // The file is flat, so each member can be read by itself. An unfinished last piece may be half a number.
    constexpr std::string_view BETWEEN_MEMBERS = "{},\n";
    for (std::size_t end = 0; (end = damagedText.find_first_of(BETWEEN_MEMBERS)) != std::string_view::npos;
         damagedText.remove_prefix(end + 1)) {
        try {
            TakeMembers(Json::Parse(fmt::format("{{{}}}", damagedText.substr(0, end))));
        } catch (const JsonError&) {
            continue;
        }
    }
}

void Preferences::SetAside(std::string_view cause) const {
    std::string keptPath;
    int number = 0;
    do {
        keptPath = fmt::format("{}.unreadable-{}", Path(), ++number);
    } while (std::filesystem::exists(keptPath));
    std::filesystem::rename(Path(), keptPath);
    // After a semicolon the parser quotes what it read, which may be any bytes and any number of them.
    Log::Warning("The saved progress is damaged ({}). The file is kept as {}", cause.substr(0, cause.find(';')),
                 keptPath);
}

} // namespace Tervallo::inline Engine
