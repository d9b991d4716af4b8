/*
 * Downloads a document in a routine that yields between polls, and stores it only once it has
 * parsed. The loaded flag describes the latest request, while the data may still come from an
 * earlier one.
 */
#include "services/CoreRemoteConfiguration.h"

#include "core/SceneInstance.h"
#include "engine/content/Settings.h"
#include "engine/net/HttpRequest.h"

namespace Tervallo::RemoteConfiguration {
namespace {

std::string TextOf(const Json& in_document, std::string_view in_key) {
    // A missing or non-text member becomes an empty string, so {"Version": 2} parses but leaves
    // Version empty.
    const Json* member = in_document.Find(in_key);
    return member && member->IsText() ? member->AsText() : "";
}

} // namespace

std::optional<RemoteConfigurationData> RemoteConfigurationData::Parse(std::string_view in_text) {
    try {
        const Json document = Json::Parse(in_text).AsObject();
        return RemoteConfigurationData{TextOf(document, "Version"), TextOf(document, "Name")};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Handle<CoreRemoteConfiguration> CoreRemoteConfiguration::s_instance;

Handle<CoreRemoteConfiguration> CoreRemoteConfiguration::Instance() {
    return Core::FindInstance(s_instance);
}

bool CoreRemoteConfiguration::IsConfigurationLoaded() {
    // Instance() runs first because it looks up s_instance, which is then read directly.
    return Instance() && s_instance->m_isConfigurationLoaded;
}

void CoreRemoteConfiguration::Declare(Settings& in_settings) {
    in_settings.Optional("remoteConfigurationUrl", m_remoteConfigurationUrl);
}

void CoreRemoteConfiguration::LoadRemoteConfigurationJson() {
    m_isConfigurationLoaded = false;
    // Stopping the old routine first keeps a slow earlier download from overwriting a newer
    // result.
    StopAllRoutines();
    StartRoutine(GetRemoteJson(m_remoteConfigurationUrl));
}

// The address is taken by value, so the coroutine holds its own copy across suspensions.
Routine CoreRemoteConfiguration::GetRemoteJson(std::string in_url) {
    if (in_url.empty()) {
        co_return;
    }
    HttpRequest request(in_url);
    while (!request.Poll()) {
        co_await Wait{};
    }
    // A request can finish without a body; that and unparsable text both leave the flag false.
    if (const auto data = request.Body() ? RemoteConfigurationData::Parse(*request.Body()) : std::nullopt) {
        m_remoteConfigurationData = *data;
        m_isConfigurationLoaded = true;
    }
}

} // namespace Tervallo::RemoteConfiguration
