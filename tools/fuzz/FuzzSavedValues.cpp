// The input is a value of the save store: once as its plain text, read as every kind, and once as its cipher text.
#include "app/Components.h"
#include "core/save/CoreSave.h"
#include "fuzz/Fuzzing.h"
#include "game/skins/SkinsSave.h"
#include "modes/GameModeWorld1Endless.h"
#include "platform/LocalPlatform.h"
#include "playtest/ForgedSave.h"

namespace Tervallo::Fuzzing {
namespace {

template <class Record>
void ReadRecord(Core::CoreSave& in_store, std::string_view in_key) {
    // A text that cannot be read as this record gives null, and there is nothing to compare.
    if (const std::shared_ptr<Record> record = in_store.GetObject<Record>(in_key)) {
        Record copy;
        copy.FillFrom(record->ToJson());
        // The comparison is between two dumps and not with the input, which may leave members out
        // or order them differently.
        Require(copy.ToJson().Dump() == record->ToJson().Dump(), "a record is read back as it was written");
        in_store.SaveObject(in_key, record);
    }
}

} // namespace

void TryInput(std::string_view in_text) {
    // The options are taken once and kept. A second call to FreshOptions would empty the folder
    // and lose the forged save.
    const Runtime::Options options = FreshOptions();
    Playtest::ForgedSave save(options.contentFolder);
    for (const char* key : {"bool", "int", "float", "text", "progress", "skins"}) {
        save.SetValue(key, in_text);
    }
    // The file has to be in place before the runtime starts on the same folder.
    save.WriteTo(options.saveFolder);

    Runtime runtime(options, App::AllComponents());
    Platform::InstallLocalPlatform(runtime);
    runtime.Load("scenes/core-systems");
    // This goes around the store, which encrypts what it saves, so that GetString below has to
    // decrypt the raw input.
    Service<Preferences>().SetString("cipher", std::string(in_text));

    Core::CoreSave& store = *Core::CoreSave::Instance();
    store.SaveBool("bool", store.GetBool("bool"));
    store.SaveInt("int", store.GetInt("int"));
    store.SaveFloat("float", store.GetFloat("float"));
    store.SaveString("cipher", store.GetString("cipher"));
    Require(store.GetString("text") == in_text, "a text is read back as it was written");
    ReadRecord<GameMode::Endless::GameModeWorld1Endless::SavedData>(store, "progress");
    ReadRecord<Game::Skins::SkinsSave>(store, "skins");
}

} // namespace Tervallo::Fuzzing
