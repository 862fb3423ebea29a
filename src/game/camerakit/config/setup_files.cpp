/*
 * Turns a camera preset's parameters and transition times into JSON and back. Each parameter
 * becomes a flat list that opens with the name of its kind; MakeParam builds the matching object
 * from that name, and the object's own Deserialize reads the rest. Loading takes its text from a
 * file or else from a resource asset, and Merge lays it over the tables already held. Saving
 * writes the same layout, so a change to one half of a Serialize and Deserialize pair needs the
 * same change in the other.
 */
#include "engine/storage/files.h"
#include "game/camerakit/config/setup.h"
#include "game/camerakit/helpers/io.h"
#include "game/camerakit/helpers/loose_json.h"
#include "game/core/save/serializer.h"

namespace Veltrane::inline Hero::inline Setup20 {
namespace {

constexpr const char* kTransitionsMember = "Transitions";

std::shared_ptr<GameSetupOk::Param> MakeParam(const std::string& kindName) {
    using Kind = GameSetupOk::ConfigValue;
    // An unknown name has to stop at the check below, because the switch dereferences the result.
    const std::optional<Kind> kind = ParseEnum<Kind>(kindName);
    if (!kind) Fail(Format("\"{}\" is no kind of parameter", kindName));
    switch (*kind) {
        case Kind::Bool: return std::make_shared<GameSetupOk::BoolParam>();
        case Kind::Range: return std::make_shared<GameSetupOk::RangeParam>();
        case Kind::Vector3: return std::make_shared<GameSetupOk::Vector3Param>();
        case Kind::Vector2: return std::make_shared<GameSetupOk::Vector2Param>();
        case Kind::String: return std::make_shared<GameSetupOk::StringParam>();
        default: return std::make_shared<GameSetupOk::SelectionParam>();
    }
}

std::shared_ptr<GameSetupOk::Param> ReadParam(const AnyValue& stored) {
    const AnyList data = LooseJson::AsList(stored);
    // The whole list is passed on, name included, which is why the Deserialize methods count their
    // values from position 1. For a range, the values 1.5, 0, 3 after the name give value 1.5, min
    // 0 and max 3.
    std::shared_ptr<GameSetupOk::Param> param = MakeParam(data.at(0).As<std::string>());
    param->Deserialize(data);
    return param;
}

}  // namespace

GameSetupOk::Values GameSetupOk::BoolParam::Serialize() const { return {EnumName(kType), value}; }
void GameSetupOk::BoolParam::Deserialize(const Values& data) { value = data.at(1).As<bool>(); }

GameSetupOk::Values GameSetupOk::RangeParam::Serialize() const { return {EnumName(kType), value, min, max}; }
void GameSetupOk::RangeParam::Deserialize(const Values& data) {
    value = data.at(1).As<float>();
    min = data.at(2).As<float>();
    max = data.at(3).As<float>();
}

GameSetupOk::Values GameSetupOk::Vector3Param::Serialize() const {
    return {EnumName(kType), value.x, value.y, value.z};
}
void GameSetupOk::Vector3Param::Deserialize(const Values& data) {
    value = {data.at(1).As<float>(), data.at(2).As<float>(), data.at(3).As<float>()};
}

GameSetupOk::Values GameSetupOk::Vector2Param::Serialize() const { return {EnumName(kType), value.x, value.y}; }
void GameSetupOk::Vector2Param::Deserialize(const Values& data) {
    value = {data.at(1).As<float>(), data.at(2).As<float>()};
}

GameSetupOk::Values GameSetupOk::StringParam::Serialize() const {
    // An unset text is stored as null rather than left out, so that position 1 exists when
    // Deserialize asks for it.
    return {EnumName(kType), value ? AnyValue(*value) : AnyValue()};
}
void GameSetupOk::StringParam::Deserialize(const Values& data) {
    value = data.at(1).IsNull() ? Text() : data.at(1).As<std::string>();
}

GameSetupOk::Values GameSetupOk::SelectionParam::Serialize() const {
    // The options follow the index: B chosen from A and B is stored as the kind's name, 1, A, B.
    Values data{EnumName(kType), index};
    data.insert(data.end(), value.begin(), value.end());
    return data;
}
void GameSetupOk::SelectionParam::Deserialize(const Values& data) {
    index = data.at(1).As<int>();
    value.clear();
    for (size_t i = 2; i < data.size(); ++i) value.push_back(data[i].As<std::string>());
    // Valid indices run from 0 to one less than the number of options, so a selection without
    // options fails even with index 0.
    if (index < 0 || index >= Count(value)) Fail("A selection's index names no option");
}

std::string GameSetupOk::ResourceDir() {
    return Files::DataFolder() + "/Prefabs/Managers/GameCamera/Resources/Config/";
}

std::string GameSetupOk::DefaultConfigPath() const { return ResourceDir() + ClassName(typeid(*this)) + ".json"; }

void GameSetupOk::RefreshResourceAsset() {
    ResourceAsset = Files::ReadAsset(ResourceDirRel() + ClassName(typeid(*this)));
}

void GameSetupOk::Deserialize(const std::string& file) {
    try {
        std::string text = IO::ReadTextFile(file).value_or("");
        // The asset is read only when the file gave no text and none is held yet; later loads
        // reuse the held one.
        if (text.empty() && !ResourceAsset) RefreshResourceAsset();
        if (text.empty()) text = ResourceAsset.value_or("");
        if (!text.empty()) Merge(text);
    } catch (const std::exception& error) {
        Log::Error("The camera preset of {} is not used: {}", ClassName(typeid(*this)), error.what());
    }
}

// On copies, so that a text that fails half-way changes nothing.
void GameSetupOk::Merge(std::string_view text) {
    // The copied tables still share their parameter objects with the live ones. That does no harm
    // because ReadParam makes a new object for each entry instead of editing the old one. Entries
    // that the text doesn't mention keep their values.
    auto params = Params;
    auto transitions = Transitions;
    for (const auto& [mode, member] :
         LooseJson::AsMap(GameSorvaneSerializier::JSONDeserialize(text)).value_or(AnyMap{})) {
        for (const auto& [name, stored] : LooseJson::AsMap(member).value_or(AnyMap{})) {
            if (mode == kTransitionsMember)
                transitions[name] = stored.As<float>();
            else
                params[mode][name] = ReadParam(stored);
        }
    }
    Params = std::move(params);
    Transitions = std::move(transitions);
}

void GameSetupOk::Serialize(const std::string& file) const {
    AnyMap document;
    for (const auto& [mode, table] : Params) {
        AnyMap stored;
        for (const auto& [name, param] : table) stored[name] = param->Serialize();
        document[mode] = stored;
    }
    // With a single mode the transition times are not written, the same condition under which the
    // window leaves them out.
    if (Params.size() > 1) document[kTransitionsMember] = Transitions;
    IO::WriteTextFile(file, GameSorvaneSerializier::JSONSerialize(document));
}

}  // namespace Veltrane::inline Hero::inline Setup20
