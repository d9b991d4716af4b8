#include "platform/LocalPublisherSdk.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "platform/cards/AdvertTestCard.h"
#include "platform/cards/ContactCard.h"
#include "platform/cards/PrivacyCard.h"
#include "platform/cards/VideoCard.h"

#include <filesystem>

namespace Tervallo::Platform {
namespace {

/// In publisher.json, and in the preferences of saves made before the request had a file of its own.
constexpr std::string_view KEY_DATA_DELETION_REQUESTED = "Publisher_Data_Deletion_Requested";
/// Far more than the one member that it holds.
constexpr std::size_t LARGEST_REQUEST_FILE = 4096;

} // namespace

LocalPublisherSdk::LocalPublisherSdk(Runtime& in_runtime)
    : m_runtime(in_runtime), m_preferences(Service<Preferences>()),
      m_analytics(m_preferences.Folder() + "/analytics.jsonl", m_preferences.Calls()) {
    const std::optional<bool> kept = ReadDataDeletionRequest();
    const bool isInPreferences = m_preferences.GetInt(KEY_DATA_DELETION_REQUESTED) == 1;
    m_isDataDeletionRequested = kept.value_or(isInPreferences);
    // A request among the preferences would go with the next deletion of the save, so it moves into a file of its own.
    if (!kept && isInPreferences) {
        KeepDataDeletionRequest();
    }
    // Once the file holds the answer, it alone says. The key among the preferences goes with the next save: written
    // back at every save, it would decide again should the file ever be lost.
    if (!m_isUnwritten) {
        m_preferences.DeleteKey(KEY_DATA_DELETION_REQUESTED);
    }
    if (m_isDataDeletionRequested) {
        m_preferences.SetFrozen(true);
        // The log goes with the request. A game stopped between the request's write and the log's removal left it
        // there, and a file that cannot be read counts as a request that the log may have outlived.
        m_analytics.Erase();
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
    if (!m_isDataDeletionRequested) {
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

bool LocalPublisherSdk::IsDataDeletionRequested() {
    if (m_isUnwritten) {
        KeepDataDeletionRequest();
    }
    return m_isDataDeletionRequested;
}

void LocalPublisherSdk::ContactSupport() {
    ShowCard<ContactCard>();
}

void LocalPublisherSdk::ReportNothingShown(Callback<bool> in_onClosed) {
    m_runtime.Defer([onClosed = std::move(in_onClosed)] { onClosed(false); });
}

// The save store writes nothing during a request. The rest of the preferences have to stand still with it, or a
// claimed word would reach the disk without its coins. For the same reason, once the withdrawal is kept, the progress
// waits for the next save, which writes it all at once.
void LocalPublisherSdk::SetDataDeletionRequested(bool in_isRequested) {
    m_isDataDeletionRequested = in_isRequested;
    KeepDataDeletionRequest();
    if (in_isRequested) {
        m_analytics.Erase();
    } else {
        m_preferences.DeleteKey(KEY_DATA_DELETION_REQUESTED);
    }
    m_preferences.SetFrozen(in_isRequested);
}

// In doubt, nothing is written: a file that cannot be read, or that says neither yes nor no, counts as a request, which
// the player can see and withdraw in Settings, Privacy. Where no save folder stands, though, nothing can be kept, and
// nothing was: there is no request, and the player has been told that the progress is not being saved.
std::optional<bool> LocalPublisherSdk::ReadDataDeletionRequest() const {
    if (!Files::IsFolder(m_preferences.Folder(), m_preferences.Calls())) {
        return std::nullopt;
    }
    try {
        const std::optional<std::string> text = Files::Read(RequestPath(), LARGEST_REQUEST_FILE, m_preferences.Calls());
        if (!text) {
            return std::nullopt;
        }
        const Json kept = Json::Parse(*text);
        const Json* value = kept.Find(KEY_DATA_DELETION_REQUESTED);
        if (value && value->IsInt() && (value->AsInt() == 0 || value->AsInt() == 1)) {
            return value->AsInt() == 1;
        }
        Log::Warning("{} says neither yes nor no, and counts as a request for data deletion", RequestPath());
    } catch (const JsonError&) {
        Log::Warning("{} is damaged, and counts as a request for data deletion", RequestPath());
    } catch (const std::system_error& error) {
        Log::Warning("Cannot read the request for data deletion, which counts as made: {}", error.what());
    }
    return true;
}

void LocalPublisherSdk::KeepDataDeletionRequest() {
    const Json kept = Json::Object{{std::string(KEY_DATA_DELETION_REQUESTED), m_isDataDeletionRequested ? 1 : 0}};
    const std::string_view what =
        m_isDataDeletionRequested ? "request for data deletion" : "withdrawal of the data deletion";
    m_isUnwritten = true;
    try {
        Files::Replace(RequestPath(), kept.Dump(2) + '\n', m_preferences.Calls());
        m_isUnwritten = false;
    } catch (const Files::FolderNotSynced& error) {
        // In place, though a power cut could still bring the older file back.
        m_isUnwritten = false;
        Log::Warning("The {} may not survive a power cut: {}", what, error.what());
    } catch (const std::system_error& error) {
        Log::Warning("The {} holds for this run only, unless the next save can write it: {}", what, error.what());
    }
}

std::string LocalPublisherSdk::RequestPath() const {
    return m_preferences.Folder() + "/publisher.json";
}

} // namespace Tervallo::Platform
