#include "platform/LocalPublisherSdk.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "platform/cards/AdvertTestCard.h"
#include "platform/cards/ContactCard.h"
#include "platform/cards/PrivacyCard.h"
#include "platform/cards/VideoCard.h"

#include <filesystem>

namespace Tervallo::Platform {
namespace {

constexpr std::string_view KEY_DATA_DELETION_REQUESTED = "Publisher_Data_Deletion_Requested";

} // namespace

LocalPublisherSdk::LocalPublisherSdk(Runtime& in_runtime)
    : m_runtime(in_runtime), m_preferences(Service<Preferences>()),
      m_analytics(m_preferences.Folder() + "/analytics.jsonl") {
    if (IsDataDeletionRequested()) {
        m_preferences.SetFrozen(true);
        Log::Warning("Progress is not being saved: data deletion is requested (Settings, Privacy).");
    }
}

void LocalPublisherSdk::SendProgressionStart(int in_level, EventRecord in_record) {
    SendCustomEvent(in_level, "progression_start", std::move(in_record));
}

void LocalPublisherSdk::SendProgressionComplete(int in_level, EventRecord in_record) {
    SendCustomEvent(in_level, "progression_complete", std::move(in_record));
}

void LocalPublisherSdk::SendCustomEvent(int in_level, std::string_view in_name, EventRecord in_record) {
    if (!IsDataDeletionRequested()) {
        m_analytics.Add(Json::Object{{"event", in_name}, {"level", in_level}, {"record", std::move(in_record)}});
    }
}

void LocalPublisherSdk::ShowInterstitial(std::string_view /*in_placement*/, Callback<bool> in_onClosed) {
    ReportNothingShown(std::move(in_onClosed));
}

bool LocalPublisherSdk::IsRewardedVideoAvailable() const {
    const VideoCard* card = FindCard<VideoCard>();
    return card && !card->IsOpen();
}

void LocalPublisherSdk::ShowRewardedVideo(std::string_view /*in_placement*/, Callback<bool> in_onClosed) {
    if (IsRewardedVideoAvailable()) {
        FindCard<VideoCard>()->Show(std::move(in_onClosed));
    } else {
        ReportNothingShown(std::move(in_onClosed));
    }
}

void LocalPublisherSdk::ShowAdvertTestSuite() {
    ShowCard<AdvertTestCard>();
}

void LocalPublisherSdk::ShowPrivacyMenu() {
    ShowCard<PrivacyCard>(std::filesystem::absolute(m_preferences.Folder()).string(), IsDataDeletionRequested(),
                          [this](bool in_isRequested) { SetDataDeletionRequested(in_isRequested); });
}

bool LocalPublisherSdk::IsDataDeletionRequested() const {
    return m_preferences.GetInt(KEY_DATA_DELETION_REQUESTED) == 1;
}

void LocalPublisherSdk::ContactSupport() {
    ShowCard<ContactCard>();
}

void LocalPublisherSdk::ReportNothingShown(Callback<bool> in_onClosed) {
    m_runtime.Defer([onClosed = std::move(in_onClosed)] { onClosed(false); });
}

// The save store writes nothing during a request. The rest of the preferences have to stand still with it, or a
// claimed word would reach the disk without its coins; for the same reason a withdrawal waits for the next save.
void LocalPublisherSdk::SetDataDeletionRequested(bool in_isRequested) {
    if (in_isRequested) {
        m_preferences.SetInt(KEY_DATA_DELETION_REQUESTED, 1);
        m_preferences.Flush();
        m_analytics.Erase();
    } else {
        m_preferences.DeleteKey(KEY_DATA_DELETION_REQUESTED);
    }
    m_preferences.SetFrozen(in_isRequested);
}

} // namespace Tervallo::Platform
