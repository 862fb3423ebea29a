/*
 * Converts on-screen controls to records and back, and swaps whole layouts. Each control class
 * lists its settings once in `Fields`, and the `RecordFields` passed in decides whether each
 * listed setting is written or read, so both directions use the same keys. An override calls its
 * parent's `Fields` first, and the base one asks `touchProcessor` for the touch count, so a
 * control needs its processor before it can be saved or loaded. `LoadLayout` parses an asset and
 * hands it to `Deserialize`, which builds the new controls before it removes the old.
 */
#include "engine/storage/files.h"
#include "game/camerakit/helpers/loose_json.h"
#include "game/camerakit/input/mobile_managers.h"
#include "game/core/save/serializer.h"

// How the touch controls are stored.

namespace Veltrane::inline Hero::inline Input20::Mobile {

/// Writes settings into a record, or reads them from one.
class GameBaseManagerCore::RecordFields {
public:
    ControlRecord record;
    bool reading = false;

    template <class T>
    void operator()(const std::string& key, T& value) {
        using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
        // Enums are stored as plain ints. When reading, a missing key fails here and the settings
        // after it stay unread.
        if (!reading)
            record[key] = static_cast<Stored>(value);
        else if (record.contains(key))
            value = static_cast<T>(record.at(key).As<Stored>());
        else
            Fail(Format("A touch control's record lacks \"{}\"", key));
    }

    void Pair(const std::string& key, Vec2& value) {
        (*this)(key + "X", value.x);
        (*this)(key + "Y", value.y);
    }

    // A missing key leaves the value the control already has, so records without this key still
    // load.
    void Optional(const std::string& key, bool& value) {
        if (!reading || record.contains(key)) (*this)(key, value);
    }

    // A texture is stored by its asset name. An unset one writes no key, which reading takes as
    // "leave it alone".
    void Optional(const std::string& key, Ref<ControlTexture>& texture) {
        if (reading && record.contains(key)) texture = FindTexture(record.at(key).As<std::string>());
        if (!reading && texture) record[key] = texture->AssetName();
    }
};

ControlRecord GameBaseManagerCore::SerializeJSON() {
    RecordFields writer;
    Fields(writer);
    return std::move(writer.record);
}

void GameBaseManagerCore::DeserializeJSON(const ControlRecord& jsonDic) {
    // A failure partway leaves this control half read, which is why `Deserialize` destroys what it
    // has made.
    RecordFields reader{jsonDic, true};
    Fields(reader);
}

void GameBaseManagerCore::Fields(RecordFields& field) {
    field.Pair("Position", Position);
    field.Pair("Size", Size);
    field("PreserveTextureRatio", PreserveTextureRatio);
    field("Side", Side);
    // Reading fills only this local, since an object cannot change its class, but the key must
    // still be there.
    GameControlTypeCore type = Type();
    field("Type", type);
    field("InputGroup", DisableInputGroup);
    // Checked in both directions, after the value is stored or read. With 5 touches, a stored 7
    // becomes `kNoTouch`; kept, it would make `GetTouch` throw.
    for (const auto& [key, index] : {std::pair{"TouchIndex", &TouchIndex}, {"TouchIndexAux", &TouchIndexAux}}) {
        field(key, *index);
        if (*index < 0 || *index >= touchProcessor->GetTouchCount()) *index = kNoTouch;
    }
    field("InputKey0", InputKey0);
    field("InputKey1", InputKey1);
    field("HideGUI", HideGUI);
    field("Priority", Priority);
}

void GameStickCore::Fields(RecordFields& field) {
    GameBaseManagerCore::Fields(field);
    field("CircleSize", CircleSize);
    field("HitSize", HitSize);
    field("Sensitivity", Sensitivity);
    field.Optional("MoveControlsCircle", MoveControlsCircle);
    field.Optional("MoveControlsHit", MoveControlsHit);
}

void GameCamPopup::Fields(RecordFields& field) {
    GameBaseManagerCore::Fields(field);
    // Stored as "SensitivityX" and "SensitivityY", unlike the single "Sensitivity" of the stick
    // and the gestures.
    field.Pair("Sensitivity", Sensitivity);
}

void Button::Fields(RecordFields& field) {
    GameBaseManagerCore::Fields(field);
    field("Toggle", Toggle);
    field("HoldDrag", HoldDrag);
    field("HoldTimeout", HoldTimeout);
    field.Optional("InvalidateOnDrag", InvalidateOnDrag);
    field.Optional("TextureDefault", TextureDefault);
    field.Optional("TexturePressed", TexturePressed);
}

void GestureArea::Fields(RecordFields& field) {
    GameBaseManagerCore::Fields(field);
    field("Sensitivity", Sensitivity);
}

void GameZoomCore::Fields(RecordFields& field) {
    GestureArea::Fields(field);
    field("ReverseZoom", ReverseZoom);
}

void GamePan::Fields(RecordFields& field) {
    GestureArea::Fields(field);
    field("DoublePan", DoublePan);
}

ControlRecord GameMobileManagers::Serialize() const {
    ControlRecord layout;
    // The keys are running numbers, "0", "1" and so on. `Deserialize` ignores them and reads only
    // the values.
    for (const auto& control : Object().GetAll<GameBaseManagerCore>())
        layout[std::to_string(layout.size())] = control->SerializeJSON();
    return layout;
}

// The new controls are made and read first, so that a record that cannot be read leaves the old layout as it was.
void GameMobileManagers::Deserialize(const ControlRecord& dic) {
    // Taken before any control is made, so that the new ones are not removed along with the old.
    const std::vector<Ref<GameBaseManagerCore>> old = GetControls();
    std::vector<Ref<GameBaseManagerCore>> made;
    try {
        for (const auto& entry : dic) {
            // An entry that is not a map becomes an empty record and fails on the next line.
            const ControlRecord record = LooseJson::AsMap(entry.second).value_or(ControlRecord{});
            if (!record.contains("Type")) Fail("A touch control's record lacks \"Type\"");
            if (const auto control = CreateControl(static_cast<GameControlTypeCore>(record.at("Type").As<int>()))) {
                // Listed before it is read, so that the handler below also destroys the control
                // whose record failed.
                made.push_back(control);
                control->DeserializeJSON(record);
            }
        }
    } catch (...) {
        for (const auto& control : made) control->DestroyNow();
        throw;
    }
    LeftPanelIndex = RightPanelIndex = 0;
    isPanning = false;  // The pan control that held zoom and rotation back goes with the old layout.
    for (const auto& control : old) RemoveControl(*control);
}

void GameMobileManagers::LoadLayout(Layout layout) {
    const std::string text = Files::ReadAsset(Format("Config/MobileLayouts/{}Layout", EnumName(layout))).value_or("");
    // A missing or empty asset keeps the current layout.
    if (text.empty()) return;
    Deserialize(LooseJson::AsMap(GameSorvaneSerializier::JSONDeserialize(text)).value_or(ControlRecord{}));
}

}  // namespace Veltrane::inline Hero::inline Input20::Mobile
