/*
 * Builds the default parameter tables of the camera sets and loads them. Small helpers make single
 * rows, row groups shared by related cameras are joined with operator+, and each LoadDefault
 * passes the result to Load, directly or through LoadThirdPerson. Load fills "Default", derives
 * the sub-modes from it, merges the preset text over both and finally starts the blended values.
 * The rows are made anew on every call, so no two sets share a parameter object.
 */
#include "game/camerakit/config/presets.h"

namespace Veltrane::inline Hero::inline Setup20 {
namespace {

using Row = GameSetupOk::Table::value_type;
using Rows = std::vector<Row>;

/// A sub-mode, and the ranges in which its value differs from that of "Default".
struct SubMode {
    const char* name;
    // The values are plain floats and go through SetFloat, so only Range parameters can be listed
    // here; a flag or a vector would fail as the wrong kind.
    std::vector<std::pair<const char*, float>> differences;
};

template <class Kind, class Value>
Row MakeRow(const char* name, Value value) {
    auto param = std::make_shared<Kind>();
    param->value = std::move(value);
    return {name, param};
}

Row Flag(const char* name, bool value) { return MakeRow<GameSetupOk::BoolParam>(name, value); }
Row Pair(const char* name, Vec2 value = {}) { return MakeRow<GameSetupOk::Vector2Param>(name, value); }
Row Words(const char* name, const char* value) { return MakeRow<GameSetupOk::StringParam>(name, value); }
Row Choice(const char* name, std::vector<std::string> options) {
    return MakeRow<GameSetupOk::SelectionParam>(name, std::move(options));
}

// The limits are set after the row is made, through As, because a row holds its parameter only as
// the base type.
Row Range(const char* name, float value, float min, float max) {
    Row row = MakeRow<GameSetupOk::RangeParam>(name, value);
    row.second->As<GameSetupOk::RangeParam>().min = min;
    row.second->As<GameSetupOk::RangeParam>().max = max;
    return row;
}

Row Fov() { return Range("FOV", 60, 20, 100); }
Row TargetOffset() { return MakeRow<GameSetupOk::Vector3Param>("TargetOffset", Vec3{}); }
Row Orthographic() { return Flag("Orthographic", false); }
Rows TurnSpeeds() { return {Range("RotationSpeedX", 8, 0, 10), Range("RotationSpeedY", 5, 0, 10)}; }
// The limit is both the starting value and the outer end of its range: 80 gives a maximum of 80
// within 0..80 and a minimum of -80 within -80..0, so tuning within the ranges can only narrow the
// pitch.
Rows PitchLimits(float degrees) {
    return {Range("RotationYMax", degrees, 0, degrees), Range("RotationYMin", -degrees, -degrees, 0)};
}

// The left side is taken by value and extended, so the shared groups can be chained freely. If a
// name occurs twice, the later row wins when Load stores it.
Rows operator+(Rows rows, const Rows& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

Rows FollowRows() {
    return Rows{Fov(), Range("Distance", 2, 0, 10)} + TurnSpeeds() + PitchLimits(80) +
           Rows{TargetOffset(),
                Range("FollowCoef", 1, 0, 10),
                Range("Spring", 0, 0, 1),
                Range("DefaultYRotation", 0, -80, 80),
                Range("AutoYRotation", 0, 0, 1),
                Pair("DeadZone")};
}

Rows ChaseRows() {
    return FollowRows() + Rows{Range("WhenRotateSpeed", 20, 0, 300),
                               Range("SpeedRollback", 0.03f, 0.001f, 1),
                               Range("AutoResetTimeout", 1, 0, 360),
                               Range("AutoTurnMinSpeed", 5, 0.1f, 720),
                               Range("AutoTurnMaxSpeed", 180, 1, 720),
                               Range("AutoTurnAcceleration", 1.1f, 1, 10),
                               Flag("AutoReset", true),
                               Orthographic()};
}

// Distance, DistanceMin and DistanceMax are independent rows, each with its own range of 0..100;
// nothing here ties the distance to the other two.
Rows OverheadZoomRows() {
    return {Fov(),
            Range("Distance", 10, 0, 100),
            Range("DistanceMin", 2, 0, 100),
            Range("DistanceMax", 50, 0, 100),
            Range("ZoomSpeed", 0.5f, 0, 10),
            Flag("EnableZoom", true)};
}
Row DefaultAngleX() { return Range("DefaultAngleX", 45, -180, 180); }
Rows OverheadPitchRows() { return {Range("AngleY", 50, 0, 85), Range("AngleZoomMin", 50, 0, 85)}; }
Rows OverheadOrthoRows() { return {Orthographic(), Range("OrthoMin", 1, 0, 100), Range("OrthoMax", 50, 0, 100)}; }

void Load(GameSetupOk& setup, const Rows& defaults, const std::vector<SubMode>& subModes = {}) {
    // Clearing comes first so that a set can be loaded again: AddMode fails for a sub-mode that is
    // still there.
    setup.Params.clear();
    setup.Transitions = {{GameSetupOk::kDefaultMode, GameSetupOk::kTransitionSeconds}};
    // The defaults must be complete before the sub-modes are added, since AddMode clones "Default"
    // as it stands at that moment.
    for (const auto& [name, param] : defaults) setup.Params[GameSetupOk::kDefaultMode][name] = param;
    for (const SubMode& mode : subModes) {
        setup.AddMode(mode.name);
        // Only the value changes and the range stays: "Aim" gets a FOV of 40, still within
        // 20..100. A name that the defaults lack is passed over silently.
        for (const auto& [key, value] : mode.differences) setup.SetFloat(mode.name, key, value);
    }
    // The preset text is merged after the built-in differences, so that its values override them.
    setup.Deserialize(setup.DefaultConfigPath());
    // The qualified name calls the base version. A plain LoadDefault() would dispatch to the
    // preset's override, which calls Load again without end.
    setup.GameSetupOk::LoadDefault();
}

// Sub-modes without differences start equal to "Default" but need their entry, because
// SetCameraMode refuses an unknown name. "SuperFlyNearWalls" cuts the pitch to -50..50, while the
// ranges still allow tuning out to -80..80.
void LoadThirdPerson(GameSetupOk& setup) {
    constexpr std::pair<const char*, float> kNoFollow{"FollowCoef", 0}, kNarrow{"FOV", 40};
    Load(setup, FollowRows() + Rows{Orthographic()},
         {{"Crouch"},
          {"Aim", {kNarrow, kNoFollow}},
          {"Sprint"},
          {"Ragdoll"},
          {"MeleeAim", {kNarrow, kNoFollow}},
          {"WallClimb", {kNoFollow}},
          {"BigFoot", {kNoFollow}},
          {"MechSpider", {kNoFollow}},
          {"SuperFly", {kNoFollow}},
          {"SuperFlySprint", {kNoFollow}},
          {"SuperFlyNearWalls", {{"RotationYMax", 50}, {"RotationYMin", -50}, kNoFollow}}});
}

}  // namespace

void GameThirdPersonSetup::LoadDefault() { LoadThirdPerson(*this); }
void GameThirdPersonSetupBIG::LoadDefault() { LoadThirdPerson(*this); }

void GameCarSetup::LoadDefault() { Load(*this, ChaseRows(), {{"Bike"}, {"Tank"}, {"Helicopter"}}); }

void GameFlySetup::LoadDefault() {
    Rows rows = ChaseRows();
    // The row is removed before Load, so "Glide" lacks it as well. GetFloat("DefaultYRotation")
    // therefore fails on this set, and the form that takes a sub-mode returns -1.
    std::erase_if(rows, [](const Row& row) { return row.first == "DefaultYRotation"; });
    Load(*this, rows, {{"Glide"}});
}

// The selection starts at index 0, which is "Simple". "Transformer" begins as an exact copy of
// "Default".
void GameCollisionSetup::LoadDefault() {
    Load(*this,
         {Range("MinDistance", 0.5f, 0, 10), Range("ReturnSpeed", 0.4f, 0, 1), Range("ClipSpeed", 0.05f, 0, 1),
          Words("IgnoreCollisionTag", "Player"), Words("TransparentCollisionTag", "CameraTransparent"),
          Range("TargetSphereRadius", 0.5f, 0, 1), Range("RaycastTolerance", 0.5f, 0, 1),
          Range("TargetClipSpeed", 0.1f, 0, 1), Range("ReturnTargetSpeed", 0.1f, 0, 1),
          Range("SphereCastRadius", 0.1f, 0, 1), Range("SphereCastTolerance", 0.5f, 0, 1),
          Choice("CollisionAlgorithm", {"Simple", "Spherical", "Volumetric"}), Pair("ConeRadius", {0.5f, 1}),
          Range("ConeSegments", 3, 3, 10), Range("HeadOffset", 1.6f, 0, 10), Range("NearClipPlane", 0.01f, 0, 1)},
         {{"Transformer"}});
}

void GameFPSSetup::LoadDefault() {
    Load(*this,
         Rows{Fov()} + TurnSpeeds() + PitchLimits(80) + Rows{TargetOffset(), Orthographic(), Flag("HideTarget", true)},
         {{"Crouch"}});
}

void GameLookAtSetup::LoadDefault() { Load(*this, {Fov(), Flag("InterpolateTarget", true), Orthographic()}); }

// Pitch may reach 90 degrees here, against 80 in the sets that follow a target.
void GameOrbitSetup::LoadDefault() {
    constexpr Vec2 kLimits{-10, 10};
    Load(*this, Rows{Fov(), Range("ZoomSpeed", 2, 0, 10)} + TurnSpeeds() + Rows{Range("PanSpeed", 1, 0, 10)} +
                    PitchLimits(90) +
                    Rows{Flag("DragLimits", false), Pair("DragLimitX", kLimits), Pair("DragLimitY", kLimits),
                         Pair("DragLimitZ", kLimits), Flag("DisablePan", false), Flag("DisableZoom", false),
                         Flag("DisableRotation", false), Range("TargetInterpolation", 0.5f, 0, 1), Orthographic()});
}

void GameRPGSetup::LoadDefault() {
    Load(*this,
         OverheadZoomRows() + Rows{DefaultAngleX(), Flag("EnableRotation", true), Range("RotationSpeed", 8, 0, 10)} +
             OverheadPitchRows() + Rows{TargetOffset(), Range("Spring", 0, 0, 1), Pair("DeadZone")} +
             OverheadOrthoRows(),
         {{"Interior"}});
}

void GameRTSSetup::LoadDefault() {
    Load(*this, OverheadZoomRows() +
                    Rows{Flag("EnableRotation", true), DefaultAngleX(), Range("RotationSpeed", 8, 0, 10),
                         Range("GroundOffset", 0, -100, 100)} +
                    OverheadPitchRows() +
                    Rows{Flag("FollowTargetY", true), Flag("DraggingMove", true), Flag("ScreenBorderMove", true),
                         Range("ScreenBorderOffset", 10, 1, 500), Range("ScreenBorderSpeed", 1, 0, 10),
                         Flag("KeyMove", true), Range("MoveSpeed", 1, 0, 10), Pair("MapCenter"),
                         Pair("MapSize", {100, 100}), Range("SoftBorder", 5, 0, 20), Flag("DisableHorizontal", false),
                         Flag("DisableVertical", false), Range("DragMomentum", 1, 0, 3)} +
                    OverheadOrthoRows());
}

// RotationSpeed may be negative in this set, unlike the 0..10 of the overhead ones.
void GameDeadSetup::LoadDefault() {
    Load(*this, {Fov(), Range("Distance", 2, 0, 10), Range("RotationSpeed", 0.5f, -10, 10), Range("Angle", 50, 0, 80),
                 TargetOffset(), Flag("Collision", true), Orthographic()});
}

void GameDebugSetup::LoadDefault() {
    Load(*this, Rows{Fov(), Orthographic()} + TurnSpeeds() + Rows{Range("MoveSpeed", 0.5f, 0, 1)});
}

// With a single row, a blended read of another name, such as GetFloat("FOV"), fails on this set.
void GameEmptySetup::LoadDefault() { Load(*this, {Orthographic()}); }

}  // namespace Veltrane::inline Hero::inline Setup20
