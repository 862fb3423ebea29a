/*
 * Keeps the figures of the vehicle models in one constant table and answers questions about a
 * model from it. SpecOf finds the row, and the template and model name lookups go through it, so
 * an unknown model fails in one place. A row's name identifies the vehicle, while its model only
 * says which body it wears, and several rows may share one. Nothing here changes at run time.
 */
#include "content/templates/vehicles/vehicle_specs.h"

namespace Content {
namespace {

using enum VehicleBuild;
using Is = GameHeroVehicleList;

// Engine sounds that several rows share. A vehicle with a sound of its own, such as the bicycle,
// names it in its row.
constexpr Sfx kUsual = Sfx::EngineCar, kSport = Sfx::EngineSport, kDiesel = Sfx::EngineTruck,
              kTwin = Sfx::EngineMotorcycle;
// Liveries that set a row apart from another with the same body: the olive Scout is a Jeep, and
// the midnight Interceptor a PoliceCar.
constexpr Color kOlive = Color::Hex(0x5d6b3c), kMidnight = Color::Hex(0x1d2542);

// clang-format off
constexpr VehicleSpec kSpecs[] = {
    // name           model          build       kg     km/h  pull   health  engine   any colour
    {Is::Hatchback,   "Hatchback",   Car,        1'150, 120,  0.75f, 600,    kUsual,  true},
    {Is::Sedan,       "Sedan",       Car,        1'400, 135,  0.95f, 700,    kUsual,  true},
    {Is::Coupe,       "Coupe",       Car,        1'300, 165,  1.15f, 650,    kSport,  true},
    {Is::Muscle,      "Muscle",      Car,        1'550, 160,  1.45f, 800,    kSport,  true},
    {Is::Wagon,       "Wagon",       Car,        1'500, 125,  0.9f,  750,    kUsual,  true},
    {Is::Pickup,      "Pickup",      Car,        1'850, 125,  1.15f, 950,    kDiesel, true},
    {Is::Van,         "Van",         Car,        2'100, 110,  1.05f, 1'000,  kDiesel, true},
    {Is::Offroader,   "Jeep",        Car,        1'800, 130,  1.25f, 1'000,  kDiesel, true},
    {Is::Limousine,   "Limousine",   Car,        2'200, 140,  1.3f,  1'100,  kUsual},
    {Is::Racer,       "Coupe",       Car,        1'200, 200,  1.45f, 650,    kSport,  false, Color::Hex(0xf0402c)},
    {Is::Sovereign,   "Limousine",   Car,        2'300, 160,  1.8f,  2'200,  kSport,  false, Color::Hex(0xe8b73a)},
    {Is::Taxi,        "Taxi",        Car,        1'450, 135,  1,     750,    kUsual},
    {Is::Patrol,      "PoliceCar",   PoliceCar,  1'300, 145,  1.05f, 850,    kUsual},
    {Is::Trooper,     "PoliceJeep",  PoliceCar,  1'500, 135,  1.15f, 1'200,  kDiesel},
    {Is::Interceptor, "PoliceCar",   PoliceCar,  1'100, 180,  1.2f,  900,    kSport,  false, kMidnight},
    {Is::Truck,       "ArmyTruck",   Car,        2'600, 105,  1.4f,  1'800,  kDiesel},
    {Is::Scout,       "Jeep",        Car,        1'500, 135,  1.15f, 1'300,  kDiesel, false, kOlive},
    {Is::Brassrunner, "HeroCar",     HeroCar,    1'600, 180,  1.6f,  1'000,  kSport},
    {Is::Prowler,     "RobotCar",    RobotCar,   1'400, 150,  1,     1'000,  kSport},
    {Is::Scrapper,    "ScrapCar",    RobotCar,   1'500, 130,  1,     1'000,  kDiesel},
    {Is::Superbike,   "SportBike",   Motorcycle, 500,   175,  2,     450,    kTwin},
    {Is::Cruiser,     "Cruiser",     Motorcycle, 500,   140,  1,     550,    kTwin},
    {Is::Bicycle,     "Bicycle",     Bicycle,    500,   45,   1,     300,    Sfx::BicycleChain},
    {Is::Helicopter,  "Helicopter",  Helicopter, 2'500, 110,  1,     1'500,  Sfx::Rotor,      false, {}, true},
    {Is::Tank,        "Tank",        Tank,       4'000, 50,   1,     6'000,  Sfx::TankTracks, false, {}, true},
    {Is::Juggernaut,  "Tank",        Tank,       3'000, 50,   1,     3'500,  Sfx::TankTracks, false, kMidnight},
    {Is::Strider,     "MechStrider", Mech,       4'000, 28,   1,     3'000,  Sfx::MechIdle,   false, {}, true},
    {Is::Bigfoot,     "MechBigfoot", Mech,       5'000, 22,   1,     4'500,  Sfx::MechIdle,   false, {}, true},
    {Is::Spider,      "MechSpider",  Mech,       4'000, 26,   1,     3'500,  Sfx::MechIdle,   false, {}, true},
};
// clang-format on

}  // namespace

// The span looks into a static table, so references to its rows stay valid; the vehicle builders
// hold on to them.
std::span<const VehicleSpec> VehicleSpecs() { return kSpecs; }

// Searches from the top and returns the first match, so a second row with the same name would
// never be found.
const VehicleSpec& SpecOf(GameHeroVehicleList model) {
    const auto* spec = std::ranges::find(kSpecs, model, &VehicleSpec::name);
    // Has to end the call: without a match, spec is the end of the table and must not be
    // dereferenced.
    if (spec == std::end(kSpecs)) Fail(Format("There is no vehicle {}", EnumName(model)));
    return *spec;
}

// The path uses the vehicle's name, not its body: Racer gives Vehicles/Racer although it wears the
// Coupe. DefineVehicleContent builds the same path.
SceneObject& VehicleTemplate(GameHeroVehicleList model) {
    return Library::Template("Vehicles/" + SpecOf(model).Name());
}

// Not unique to a vehicle: Offroader and Scout both give Jeep.
std::string_view VehicleModelName(GameHeroVehicleList model) { return SpecOf(model).model; }

}  // namespace Content
