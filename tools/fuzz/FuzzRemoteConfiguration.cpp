// The input is the body of a server's answer.
#include "fuzz/Fuzzing.h"
#include "services/CoreRemoteConfiguration.h"

namespace Tervallo::Fuzzing {

void TryInput(std::string_view in_text) {
    if (const auto data = RemoteConfiguration::RemoteConfigurationData::Parse(in_text)) {
        Require(data->Name.size() + data->Version.size() < in_text.size(), "the texts come from the document");
    }
}

} // namespace Tervallo::Fuzzing
