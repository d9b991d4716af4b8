// Fetches a small JSON document from a configured address, when asked to. A failed fetch says nothing and leaves the
// last document in place.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tervallo::RemoteConfiguration {

struct RemoteConfigurationData {
    /// Nothing unless the text is a JSON object.
    [[nodiscard]] static std::optional<RemoteConfigurationData> Parse(std::string_view in_text);

    std::string Version;
    std::string Name;
};

class CoreRemoteConfiguration final : public Component {
public:
    [[nodiscard]] static Handle<CoreRemoteConfiguration> Instance();
    /// Whether the latest fetch has succeeded.
    [[nodiscard]] static bool IsConfigurationLoaded();

    void Declare(Settings& in_settings) override;

    /// Cancels a fetch that is still running.
    void LoadRemoteConfigurationJson();
    [[nodiscard]] const RemoteConfigurationData& Data() const { return m_remoteConfigurationData; }

private:
    Routine GetRemoteJson(std::string in_url);

    static Handle<CoreRemoteConfiguration> s_instance;

    std::string m_remoteConfigurationUrl;
    RemoteConfigurationData m_remoteConfigurationData;
    bool m_isConfigurationLoaded = false;
};

} // namespace Tervallo::RemoteConfiguration
