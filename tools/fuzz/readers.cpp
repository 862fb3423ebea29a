// Feeds arbitrary text to everything that reads the disk or the network. A reader may refuse it with an error; it may
// not crash, hang or leak. An input's first byte picks the reader: '0' the first, '1' the second, and so on.

#include <fstream>

#include "../playtest/temporary_folder.h"
#include "engine/storage/preferences.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/helpers/loose_json.h"
#include "game/camerakit/input/mobile_managers.h"
#include "game/core/save/data_manager.h"
#include "game/core/save/serializer.h"
#include "game/live/saved_state.h"
#include "game/quests/quest.h"
#include "game/store/property/server_time.h"
#include "services/reporting.h"
#include "services/settings.h"

using namespace Veltrane;

namespace {

void ReadPreferenceStore(const std::string& text) {
    const Playtest::TemporaryFolder folder;
    std::ofstream(folder.path + "/preferences.json") << text;
    Preferences::Open(folder.path);
    Preferences::Close();
}

// As the game reads it: a value that does not fit its field keeps its default.
void ReadSaveDocument(const std::string& text) {
    std::vector<std::string> replaced;
    ToJson(FromJson<GameData>(Json::Parse(text), &replaced));
}

void ReadTaggedValue(const std::string& text) {
    const AnyValue value = GameSorvaneSerializier::JSONDeserialize(text);
    GameSorvaneSerializier::JSONSerialize(value);
    value.IsPlain() ? void(value.As<int>()) : void(value.As<AnyMap>());
}

void ReadQuestList(const std::string& text) { QuestData_Model::Parse(text); }

void ReadCameraPreset(const std::string& text) {
    auto& setup = Library::MakeTemplate("Mode").Add<GameRPGSetup>();
    setup.ResourceAsset = text;
    setup.LoadDefault();
    setup.SetCameraMode("Interior");
    setup.TickTransition();
}

void ReadTouchLayout(const std::string& text) {
    auto& controls = SceneObject::Create("Controls").Add<GameMobileManagers>();
    controls.Deserialize(LooseJson::AsMap(GameSorvaneSerializier::JSONDeserialize(text)).value_or(AnyMap{}));
    controls.Serialize();
}

void ReadSettings(const std::string& text) { FromJson<Services::Settings>(Json::Parse(text)); }

void ReadTimeReply(const std::string& text) { RequestPrototype::Parse(text); }

/// The remote values as the local service fetches them from the data folder, taken over by the save's section.
void ReadRemoteValues(const std::string& text) {
    constexpr int kFramesToActivate = 3;
    const Playtest::TemporaryFolder folder;
    Files::SetDataFolder(folder.path);
    std::ofstream(folder.path + "/remote_values.json") << text;
    Services::RemoteValues& remote = Services::RemoteValues::Get();
    remote.Fetch([&remote](bool) { remote.Activate(); });
    for (int frame = 0; frame < kFramesToActivate; ++frame) Loop::RunFrame(Clock::kStep);
    RemotePrefs().CopyRemoteValues();
    Files::SetDataFolder({});
}

constexpr void (*kReaders[])(const std::string&) = {ReadPreferenceStore, ReadSaveDocument, ReadTaggedValue,
                                                    ReadQuestList,       ReadCameraPreset, ReadTouchLayout,
                                                    ReadSettings,        ReadTimeReply,    ReadRemoteValues};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Log::SetSink([](Log::Level, std::string_view) {});
    const Run run({.lockstep = true});
    const size_t reader = static_cast<uint8_t>(data[0] - '0') % std::size(kReaders);
    Guarded(nullptr, [&] { kReaders[reader](std::string(data + 1, data + size)); });
    return 0;
}
