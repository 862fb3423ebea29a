/*
 * Steers a vehicle by physics forces, either after the hero or round a list of waypoints. Init
 * binds the autopilot to a vehicle body, and DeInit lets go of it. Between physics steps the
 * feelers report what they touch; each step turns the navigation direction and those reports into
 * one throttle and steer pair, which Apply puts on the body and wheels. A vehicle that stands too
 * long gets a timed manoeuvre in place of those controls. The isWorking flag gates all of this,
 * and Halt clears it before the crew gets out.
 */
#include "game/vehicles/armed/autopilot.h"

#include "engine/audio/speaker.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/core/keys.h"
#include "game/core/util/helper.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/transformer.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

using GameHelperUtils::MsecToKmh;

// By sensor: how many times the speed's reach it has, and the metres that it has even at rest.
constexpr float SensorsExpanders[] = {2, 1, 1, 1, 1};
// Both tables are indexed by the Sensor values, so their order has to follow that enum.
constexpr float SensorsShift[] = {0, 0, 0, 3, 3};

// In seconds, since planning a route on each physics step would be needless work.
constexpr float kSecondsBetweenPlans = 1;
/// A way out of a jam that ends nearer than this to where the jam began got the vehicle nowhere.
constexpr float kClearOfJam = 15;

bool IsTank(const GameHeroDrivableVehicle& vehicle) {
    return vehicle.GetVehicleType() == GameHeroGameHeroVehicleType::Tank;
}

}  // namespace

void GameCollisionTrigger::OnTriggerStay(Collider& other) {
    if (!autopilot) autopilot = Object().GetAbove<GameAutopilot>();
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

void GameAutopilot::OnCreate() {
    if (!NavAgent && *GameManager::ShowDebugs) Log::Error("NavAgent not found");
    engineAudioSource = Get<Speaker>();
    for (const Ref<GameCollisionTrigger>& feeler : Triggers->GetAllBelow<GameCollisionTrigger>()) {
        // The reference points into the array, so the assignment below fills the slot. InitSensors
        // dereferences all five slots, so Triggers must hold a feeler of each kind.
        Ref<BoxCollider>& box = sensors.at(static_cast<size_t>(feeler->SensorType));
        if (box) Fail(Format("{} has two {} sensors", Object().Name(), EnumName(feeler->SensorType)));
        box = feeler->Get<BoxCollider>();
    }
}

// Both tactics start here. The vehicle has to be known before the engine sound and the feelers are
// set up from its prefab, and isWorking comes last so that no step runs on a half-bound autopilot.
void GameAutopilot::Init(Tactic newTactic, const Ref<Body>& vehicleBody) {
    rootBody = vehicleBody;
    tactic = newTactic;
    drivableVehicle = rootBody->Get<GameHeroDrivableVehicle>();
    // May be null: Apply checks it before turning the wheels.
    steeringWheels = rootBody->Get<GameHeroSteeringWheels>();
    wheels = rootBody->Object().GetAllBelow<Wheel>();
    engineAudioSource->sound = drivableVehicle->VehicleSpecificPrefab->FirstEngineSound();
    engineAudioSource->Play();
    SetBrakes(wheels, 0);
    InitSensors();
    NavAgent->Object().SetActive(true);
    NavAgent->Object().SetLocalPosition({});
    NavAgent->stopped = false;
    isWorking = true;
}

void GameAutopilot::InitChase(Ref<Body> vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = drivableVehicle->MaxSpeed;
    // The chase starts rolling: with a MaxSpeed of 150, the limit of 100 km/h wins and is divided
    // into m/s.
    rootBody->SetVelocity(rootBody->Object().Forward() * (std::min(cruiseVel, SpeedLimit) / MsecToKmh));
    m_OnInit();
}

void GameAutopilot::InitWaypointTour(std::vector<Ref<SceneObject>> points, Ref<Body> vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(points);
    waypointIndex = 0;
    // With two or more points the tour begins at the nearest one, not at the first in the list.
    if (waypoints.size() >= 2) {
        const auto away = [&](const Ref<SceneObject>& point) { return Distance(point->Position(), Position()); };
        waypointIndex = static_cast<int>(std::ranges::min_element(waypoints, {}, away) - waypoints.begin());
        NavAgent->SetDestination(waypoints[waypointIndex]->Position());
    }
    // A MaxSpeed of 120 and a draw of 50 give 60 km/h, so touring vehicles differ in pace.
    cruiseVel = std::min(drivableVehicle->MaxSpeed * static_cast<float>(Random::Int(20, 70)) / 100, SpeedLimit);
}

void GameAutopilot::DeInit() {
    isWorking = false;
    NavAgent->Object().SetActive(false);
    NavAgent->Object().SetLocalPosition({});
    speed = stackTimer = exitBlockTime = stackSteerSign = 0;
    // Infinitely far away, so the first way out of the next drive counts as a new place.
    jamPlace = kOne * kInfinity;
    waysOutInPlace = 0;
    engineAudioSource->Stop();
    engineAudioSource->sound = nullptr;
    for (const Ref<Wheel>& wheel : std::exchange(wheels, {}))
        wheel->brakeTorque = wheel->motorTorque = wheel->steerDegrees = 0;
    drivableVehicle = nullptr;
    steeringWheels = nullptr;
    rootBody = nullptr;
    waypoints.clear();
    instanceDriver = nullptr;
    DriverExit = DriverWasKilled = false;
    // Listeners run after the references are cleared, so Vehicle() and Root() are null for them.
    m_DeInit();
}

// Fits the feelers to the vehicle's size. For a width of 2 the front box is 1 wide and each side
// box 0.5 wide, centred 0.75 from the middle, so together they span the whole front. A blocking
// box 0.4 wide sits at 1.2, its inner edge against the flank at 1. The left box's width sets the
// offset on both sides, so the two blocking boxes need equal widths.
void GameAutopilot::InitSensors() {
    const float width = drivableVehicle->VehicleSpecificPrefab->MaxWidth;
    const float height = drivableVehicle->VehicleSpecificPrefab->MaxHeight;
    const auto place = [&](Sensor sensor, float x, float boxWidth) {
        BoxCollider& box = Box(sensor);
        box.Object().SetLocalPosition(box.Object().LocalPosition().WithX(x));
        box.SetSize({boxWidth, height, box.Size().z});
        box.SetCenter(box.Center().WithY(height / 2));
    };
    const float frontWidth = width / 2, sideWidth = width / 4;
    const float side = (frontWidth + sideWidth) / 2, outside = (width + Box(Sensor::LeftBlocking).Size().x) / 2;
    place(Sensor::Front, Box(Sensor::Front).Object().LocalPosition().x, frontWidth);
    place(Sensor::Right, side, sideWidth);
    place(Sensor::Left, -side, sideWidth);
    place(Sensor::RightBlocking, outside, Box(Sensor::RightBlocking).Size().x);
    place(Sensor::LeftBlocking, -outside, Box(Sensor::LeftBlocking).Size().x);
    UpdateSensors();
}

void GameAutopilot::UpdateSensors() {
    // At 10 m/s the reach is 6 m, which makes the front box 12 m long, the side boxes 6 m and the
    // blocking boxes 9 m. At rest just the blocking boxes keep a length, 3 m.
    const float reach = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (int i = 0; i < kSensorCount; ++i) {
        const float length = reach * SensorsExpanders[i] + SensorsShift[i];
        sensors[i]->SetSize(sensors[i]->Size().WithZ(length));
        // Half the length forward, so the box grows ahead from its origin and not backwards into
        // the vehicle.
        sensors[i]->SetCenter(sensors[i]->Center().WithZ(length / 2));
    }
}

void GameAutopilot::OnSensorStay(const Collider& other, Sensor sensor) {
    constexpr float kWatchedGap = 5;
    if (!isWorking) return;
    if (const Ref<Body> body = other.AttachedBody()) {
        const float leaving = Dot(body->Velocity() - rootBody->Velocity(), rootBody->Object().Forward());
        // A body counts when it is near or closing in fast. At 20 m it is ignored unless the gap
        // shrinks by 15 m/s or more; at 3 m it is ignored only when it pulls away faster than 2
        // m/s. Colliders without a body skip this test and count.
        if (leaving > kWatchedGap - Distance(Position(), body->Object().Position())) return;
    }
    felt[static_cast<size_t>(sensor)] = true;
}

void GameAutopilot::OnFrame() {
    if (isWorking) NavAgent->Object().SetLocalPosition({});
}

void GameAutopilot::OnPhysicsStep() {
    if (!isWorking) return;
    // Halt clears isWorking, so deep water ends the drive until the next Init.
    if (drivableVehicle->DeepInWater) return Halt();
    slowUpdateProc.ProceedOnFixedUpdate();
    speed = ForwardSpeed(*rootBody);
    // The whole velocity is compared, not the forward speed, so a vehicle that slides sideways
    // does not count as standing. Once isStacked is set, the time gathered here, just over 3 s,
    // becomes the length of the way out.
    if (rootBody->Velocity().Length() * MsecToKmh < StackVelocity && !isStacked) {
        stackTimer += Clock::Delta();
        isStacked = stackTimer > StackTimeToAction;
    }
    tactic == Tactic::Chase ? Chase() : TourWaypoints();
    // The tactic may have let the crew out and, for the transformer, sent this object back to the
    // pool, so the flag is asked again before the vehicle is touched.
    if (isWorking) drivableVehicle->ApplyStabilization(Clock::Delta() * StabilizationForce);
    // Cleared after use, so the next step sees just what the triggers report from now on.
    felt = {};
    // Caught between trees on a pavement, say, it would hold its place among the police for good; the traffic sends
    // another in its stead.
    if (IsCaughtForGood()) Pool().ReturnToPool(drivableVehicle);
}

void GameAutopilot::Chase() {
    const Body& target = *CharacterInteractionController::Instance()->PlayerBody();
    const float distance = Distance(Position().Flat(), target.Object().Position().Flat());
    Controls controls;
    if (distance < MaxDistanceToDrop && target.Velocity().Length() * MsecToKmh < MaxTargetVelocityToDrop) {
        // A wanted speed of 0 brakes the vehicle, while the steering lines it up with the way the
        // hero faces.
        controls = ProceedSensors(Sideways(target.Object().Forward()), 0);
        TryToDrop();
    } else {
        controls = Pursue(target, distance);
    }
    // Halt has set the motors to 0 and the brakes on by now, and Apply would drive the wheels
    // again.
    if (!isWorking) return;
    Apply(controls);
    if (exitBlockTime > 0) exitBlockTime -= Clock::Delta();
}

// Aims 5 m ahead of the hero. Beyond NavigatorToUseDistance it follows the planned route, and
// nearer it heads straight for the point.
GameAutopilot::Controls GameAutopilot::Pursue(const Body& target, float distance) {
    constexpr float kTurningRoundShare = 0.1f;
    const Vec3 chasePoint = target.Object().Position() + target.Object().Forward() * TargetForwardShift;
    Vec3 direction = chasePoint - Position();
    if (distance > NavigatorToUseDistance) {
        SetDestination(chasePoint, kSecondsBetweenPlans);
        direction = NavAgent->DesiredVelocity();
    }
    // A way that leads backwards is taken at a tenth of the cruising speed, 10 km/h for 100, to
    // keep the turn tight.
    float wanted = IsBehind(direction) ? cruiseVel * kTurningRoundShare : cruiseVel;
    if ((chasePoint - Position()).Flat().Length() < CheckChaseDistance) wanted = 0;
    return ProceedStack(ProceedSensors(SteerToward(direction), wanted));
}

void GameAutopilot::TryToDrop() {
    constexpr float kSlowEnough = 5, kLookAhead = 50;
    if (speed >= kSlowEnough || exitBlockTime > 0) return;
    // Set before the checks, so a refused attempt also waits 2 s before the door is tested again.
    exitBlockTime = ExitBlockedCheckFreq;
    Vec3 offset;
    if (drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, rootBody->Object(), offset, true)) return;
    const std::optional<NavPoint> ahead = NavAgent->SampleAhead(kLookAhead);
    // With no navigation point or with water ahead the crew stays in, and a tank's crew does not
    // get out this way at all.
    if (!ahead || ahead->area == NavArea::Water || drivableVehicle->DeepInWater || IsTank(*drivableVehicle)) return;
    isWorking = false;
    DropPassangers();
}

void GameAutopilot::TourWaypoints() {
    if (waypoints.empty()) return;
    if (Distance(Position(), waypoints.at(waypointIndex)->Position()) < CheckDistance) {
        // Wraps round: with three points, 2 is followed by 0.
        waypointIndex = (waypointIndex + 1) % Count(waypoints);
        SetDestination(waypoints[waypointIndex]->Position(), kSecondsBetweenPlans);
    }
    Apply(ProceedStack(ProceedSensors(SteerToward(NavAgent->DesiredVelocity()), cruiseVel)));
}

void GameAutopilot::SetDestination(Vec3 point, float timeOut) {
    // A request that comes too soon is dropped, not queued. Pursue asks again on each distant
    // step, so its route trails the hero by about a second.
    if (Clock::Now() - lastTimeSetDestination < timeOut) return;
    NavAgent->SetDestination(point);
    lastTimeSetDestination = Clock::Now();
}

Vec3 GameAutopilot::Position() const { return rootBody->Object().Position(); }
// The sine of the angle for a level direction: 1 is fully right, -1 fully left, and 0 is straight
// ahead or straight behind.
float GameAutopilot::Sideways(Vec3 direction) const { return Dot(direction.Normalized(), rootBody->Object().Right()); }
bool GameAutopilot::IsBehind(Vec3 direction) const { return Dot(direction, rootBody->Object().Forward()) < 0; }

float GameAutopilot::SteerToward(Vec3 direction) const {
    // A goal 30 degrees to the right gives 0.5. One at 150 degrees has the same sine but lies
    // behind, so it gets full lock, 1.
    return IsBehind(direction) ? Sign(Sideways(direction)) : Sideways(direction);
}

GameAutopilot::Controls GameAutopilot::ProceedSensors(float steer, float wantedKmh) const {
    constexpr float kEasedShare = 0.95f, kSwerve = 0.5f;
    // On the way out of a jam the feelers are left aside, and ProceedStack needs just the side
    // that the steer points to.
    if (isStacked) return {.steer = steer};
    const float speedKmh = speed * MsecToKmh;
    // Slows gently: at 40 km/h the wanted speed is 38, which gives a throttle of -0.4 below.
    if (Feels(Sensor::Front)) wantedKmh = speedKmh * kEasedShare;
    if (Feels(Sensor::RightBlocking)) steer = Clamp(steer, -1.f, 0.f);
    if (Feels(Sensor::LeftBlocking)) steer = Clamp(steer, 0.f, 1.f);
    // Something ahead on one side pushes the steer to the other, unless that flank is blocked. The
    // left is asked first, so with both sides felt and the flanks free it swerves right.
    if (Feels(Sensor::Left) && !Feels(Sensor::RightBlocking))
        steer += kSwerve;
    else if (Feels(Sensor::Right) && !Feels(Sensor::LeftBlocking))
        steer -= kSwerve;
    return {Clamp((wantedKmh - speedKmh) / SpeedAccuracy, -1.f, 1.f), Clamp(steer, -1.f, 1.f)};
}

GameAutopilot::Controls GameAutopilot::ProceedStack(Controls controls) {
    if (!isStacked) return controls;
    if (stackTimer > 0) {
        stackTimer -= Clock::Delta();
    } else {
        isStacked = false;
        stackSteerSign = 0;
        // Counted before the next sign is chosen, because TurnsTheOtherWay reads the count.
        NoteWayOut();
    }
    // The sign is opposite to the wanted side. To turn right, the vehicle backs up with its wheels
    // to the left and then pulls forward with them to the right, and both swing the nose right.
    if (stackSteerSign == 0) stackSteerSign = -Sign(controls.steer) * (TurnsTheOtherWay() ? -1.f : 1.f);
    // About two seconds back, then one forward: with 2.5 s left the value is 1.5, with 1.5 s left
    // it is 1.5 again, and with 0.8 s left it is 0.8, which is forward.
    const bool forward = stackTimer - std::trunc(stackTimer / 2) <= OneWayTime;
    return forward ? Controls{1, -stackSteerSign} : Controls{-1, stackSteerSign};
}

void GameAutopilot::NoteWayOut() {
    // Ways out that end 6 m and 9 m from jamPlace raise the count to 2 and 3; one that ends 20 m
    // away moves the place and starts again at 1.
    if (Distance(Position(), jamPlace) > kClearOfJam) {
        jamPlace = Position();
        waysOutInPlace = 0;
    }
    ++waysOutInPlace;
}

bool GameAutopilot::TurnsTheOtherWay() const {
    // The distance is measured again because the vehicle may have driven off since the count was
    // made.
    return waysOutInPlace % 2 == 1 && Distance(Position(), jamPlace) <= kClearOfJam;
}

bool GameAutopilot::IsCaughtForGood() const {
    constexpr int kVainWaysOut = 4;
    // isWorking comes first because drivableVehicle is null after DeInit, and the line cast in
    // IsOutOfSight comes last as the costliest test.
    return isWorking && waysOutInPlace >= kVainWaysOut && !drivableVehicle->CarriesHero() && IsOutOfSight();
}

bool GameAutopilot::IsOutOfSight() const {
    const CamManager& cameras = *CamManager::Instance();
    if (!cameras.IsInCameraFrustrum(Position())) return true;
    // A lamp post, a tree or the hero himself in the line leaves the rest of the vehicle in plain view.
    const Vec3 roof = Position() + kUp * drivableVehicle->VehicleSpecificPrefab->MaxHeight;
    return Physics::CastLine(cameras.SceneCamera->Object().Position(), roof,
                             Physics::Solids(LayerBit(GameLayers::kBuilding)))
        .has_value();
}

void GameAutopilot::Apply(Controls controls) const {
    constexpr float kTankTurnFactor = 2'000;
    const float seconds = Clock::Delta();
    // Throttle against the direction of travel is braking and gets three times the force.
    const float braking = Sign(controls.throttle) != Sign(speed) ? OnBrakeForceMultiplier : 1;
    rootBody->AddLocalForce(kForward * (controls.throttle * PullForce * seconds * braking));
    // The torque is shared out: full throttle on four wheels in a step of 0.02 s gives 50 each.
    SetMotors(wheels, controls.throttle * EngineTorque / static_cast<float>(wheels.size()) * seconds);

    const float turning = IsTank(*drivableVehicle) ? kTankTurnFactor : 1;
    // In reverse the sign of the speed flips the torque, so the nose swings as it does on a real
    // car.
    rootBody->AddLocalTorque(kUp * (Sign(speed) * controls.steer * RotateForce * seconds * turning));
    if (steeringWheels)
        steeringWheels->Steer(controls.steer * SteerMaxAngle * SteeringShare(speed, drivableVehicle->MaxSpeed));
}

void GameAutopilot::Halt() {
    isWorking = false;
    rootBody->SetVelocity({});
    SetMotors(wheels, 0);
    SetBrakes(wheels, BrakeTorque);
    NavAgent->stopped = true;
}

void GameAutopilot::DropPassangers() {
    // A second call does nothing, so the vehicle slot is not freed twice.
    if (std::exchange(DriverExit, true)) return;
    Halt();
    if (const Ref<GameHeroDummyDriver> driver = rootBody->Object().GetBelow<GameHeroDummyDriver>())
        ReleaseDriver(*driver);
    else
        GameTrafficControl::Instance()->FreeCopVehicleSlot();  // He was pulled out earlier: nobody else will free it.
}

// The slot is freed at once for a dead driver; for a living one it stays taken until his NPC goes
// back to the pool.
void GameAutopilot::ReleaseDriver(GameHeroDummyDriver& driver) {
    DriverWasKilled = driver.DriverDead;
    if (DriverWasKilled) GameTrafficControl::Instance()->FreeCopVehicleSlot();
    driver.InitOutOfVehicle(false, CharacterInteractionController::Instance()->Player(), false);
    // Asked for after InitOutOfVehicle, which sets the driver up as an NPC on foot.
    instanceDriver = driver.InitedStatusNPC();
    drivableVehicle->OpenVehicleDoor(GameHeroVehicleDoor::LeftDoor, false);
    instanceDriver->DiedEvent.Add(this, &GameAutopilot::DropedCopKillEvent);
    if (!DriverWasKilled)
        Pool().AddBeforeReturnEvent(instanceDriver,
                                    [](Ref<SceneObject>) { GameTrafficControl::Instance()->FreeCopVehicleSlot(); });
    // A driver still attached to the vehicle would vanish into the pool with it, so he is returned
    // on his own first. The NPC is captured itself because DeInit clears instanceDriver.
    Pool().AddBeforeReturnEvent(drivableVehicle, [npc = instanceDriver](Ref<SceneObject> vehicle) {
        if (npc && npc->Object().IsWithin(*vehicle)) Pool().ReturnToPool(npc);
    });
}

void GameAutopilot::ChangeDropedCopKillEvent() {
    // DeInit forgets instanceDriver, so this has to be called before it to have an effect.
    if (instanceDriver) instanceDriver->DiedEvent.Remove(this, &GameAutopilot::DropedCopKillEvent);
}

void GameHeroTransformerAutopilot::DropPassangers() {
    DriverExit = true;
    Halt();
    SceneObject& car = *Object().Parent();
    const Ref<SceneObject> robot = Pool().GetFromPool(car.Get<GameCarTransformer>()->NPCRobotPrefab, car.Position());
    Pool().AddBeforeReturnEvent(robot, [](Ref<SceneObject> returned) {
        GameTrafficControl::Instance()->FreeTransformerVehicleSlot();
        returned->Get<GameTransformer>()->DeInit();
    });
    instanceDriver = robot->Get<GameActor>();
    instanceDriver->DiedEvent.Add(this, &GameAutopilot::DropedCopKillEvent);
    robot->Get<GameHeroHumanoidNPC>()->WaterSensor->Reset();

    GameTransformer& transformer = *robot->Get<GameTransformer>();
    // The robot starts out as a car, so that Transform unfolds it from that form.
    transformer.currentForm = TransformerForm::Car;
    transformer.Transform(car, CharacterInteractionController::Instance()->Player());
    // Paired with the release in the event above, which runs when the robot returns to the pool.
    GameTrafficControl::Instance()->TakeTransformerVehicleSlot();
    // Kept last: this object belongs to the pool afterwards, and its members must not be touched
    // here.
    Pool().ReturnToPool(this);
}

}  // namespace Veltrane
