#include "content/city/city_plan.h"
#include "content/content.h"
#include "content/screens/builders.h"
#include "content/templates/combat/npcs.h"
#include "engine/audio/speaker.h"
#include "engine/input/input.h"
#include "engine/rig/orbit_rig.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/graphics.h"
#include "game/camerakit/demos/kit_host.h"
#include "game/camerakit/kit_fixture.h"
#include "game/camerakit/modes/overhead_modes.h"
#include "game/camerakit/modes/simple_modes.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/npc/crowd_control.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/core/app/manager.h"
#include "game/core/keys.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/devtools/ragdoll/ragdoll_creator.h"
#include "game/hero/input/game_input_control.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/motion/silk_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/powers/target_manager.h"
#include "game/live/ads/mediation_ads.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/store/items/item.h"
#include "game/store/property/property_panel.h"
#include "game/store/shop/preview_dummy.h"
#include "game/store/shop/preview_room.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/dialogue.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/controllers/police_siren.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "support/engine_test.h"

namespace Content {
namespace {

using Quenfel::Framework::RagdollCharacter;

/// A case of the table, measured at the frame rate of the parameter in a world of its own.
class FrameRateTest : public EngineTest, public testing::WithParamInterface<std::tuple<int, int>> {
public:
    using EngineTest::Spawn;

    static float FrameSeconds() { return 1.f / static_cast<float>(std::get<1>(GetParam())); }
    static void Frame() { Loop::RunFrame(FrameSeconds()); }
    static void Play(float seconds) {
        for (int left = RoundInt(seconds / FrameSeconds()); left > 0; --left) Frame();
    }
    /// Seconds until `condition` holds; infinity if it does not within the limit.
    static float SecondsUntil(const std::function<bool()>& condition, float limitSeconds = 20) {
        float seconds = 0;
        for (; !condition(); seconds += FrameSeconds()) {
            if (seconds > limitSeconds) return kInfinity;
            Frame();
        }
        return seconds;
    }
    static void Press(Key key) {
        InputFeed::SetKey(key, true);
        Play(0.1f);
        InputFeed::SetKey(key, false);
        Play(0.05f);
    }

    /// The real game scene, after its intro flight, with no ads.
    static void EnterCity() {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        Play(kIntroSeconds);
        Clock::SetTimeScale(1);
        Manager::Instance()->isNoAds = true;
    }

    static Player& Hero() { return *CurrentHero(); }

    /// The hero getting onto a new vehicle of that template, on a clear stretch of road.
    static void GetOnto(std::string_view name) {
        const Vec3 road{44.3f, 0.1f, -288};
        CharacterInteractionController& interaction = *CharacterInteractionController::Instance();
        interaction.TeleportPlayerToPosition(road);
        Play(1);
        GamePoolControl::Instance()->GetFromPool(Ref(Library::Template(Format("Vehicles/{}", name))),
                                                 road + Vec3{-1.8f, -0.1f, 0});
        Play(1.5f);
        Press(Key::E);
        EXPECT_LT(SecondsUntil([&] { return interaction.inVehicle; }), kInfinity) << name;
    }
    /// The same, and seated.
    static void Ride(std::string_view name) {
        GetOnto(name);
        Play(kSeatedSeconds);
    }
    /// The share of its way from his hips to the seat's that is left a fifth of a second after his enter clip has
    /// handed him to the seat.
    static float SeatBlendLeft() {
        GetOnto("Sedan");
        const CharacterInteractionController& seat = *CharacterInteractionController::Instance();
        const auto gap = [&] { return Distance(seat.CharacterHips()->Position(), seat.DriverHips()->Position()); };
        EXPECT_LT(SecondsUntil([&] { return seat.IsAtTheWheel(); }), kInfinity);
        const float start = gap();
        Play(0.2f);
        return gap() / start;
    }

    /// How much stamina comes back in a second, in seconds of the hero's own regeneration.
    static float StaminaRefill() {
        GameHeroStat& stamina = Hero().stats.stamina;
        stamina.Set(20);
        Play(1);
        return (stamina.Current - 20) / stamina.RegenPerSecond;
    }

    /// What the hero's movement slot still reads a tenth of a second after W, held for half a second, is let go.
    static float MoveLeftAfterLettingGo() {
        InputFeed::SetKey(Key::W, true);
        Play(0.5f);
        InputFeed::SetKey(Key::W, false);
        Play(0.1f);
        return GameInputControl::Instance()->GetInput(GameInputTypeCore::Move, Vec2{}).y;
    }

    /// What the hero's movement slot reads half a second after flight is switched on, or off again, with W held down
    /// from before the switch: the move panels of the two share one stick.
    static float MoveHeldThroughFlightSwitch(bool landing) {
        if (landing) {
            Press(Key::G);
            Play(1);
        }
        InputFeed::SetKey(Key::W, true);
        Play(0.5f);
        Press(Key::G);
        Play(0.5f);
        const float move = GameInputControl::Instance()->GetInput(GameInputTypeCore::Move, Vec2{}).y;
        InputFeed::SetKey(Key::W, false);
        return move;
    }

    static GameHeroDrivableVehicle& DrivenVehicle() {
        return *CharacterInteractionController::Instance()->LastDrivableVehicle;
    }

    /// The store's preview room with its camera set off from the counter's shot towards the weaponry's.
    static GamePreviewControl& GlideInPreview() {
        GamePreviewControl& room = *Scenes::FindFirst<GamePreviewControl>();
        room.PreviewCamera->Object().SetPose(room.GetTransform(GamePreviewCamPos::Counter)->Position(),
                                             room.GetTransform(GamePreviewCamPos::Weaponry)->Rotation());
        room.MoveCameraTo(GamePreviewCamPos::Weaponry, 0);
        return room;
    }

    /// How far, added up frame by frame, the kit's camera turns or moves while a key is held for half a second and in
    /// the half second after it.
    static float HeldKey(const std::function<Ref<GameCamModeCore2>(KitRig&)>& mode, GameInputPreset preset, Key key,
                         bool turning) {
        return Held(mode, preset, [key](bool down) { InputFeed::SetKey(key, down); }, turning);
    }
    /// The same with `hold` holding the input down (true) and letting it go (false).
    static float Held(const std::function<Ref<GameCamModeCore2>(KitRig&)>& mode, GameInputPreset preset,
                      const std::function<void(bool)>& hold, bool turning) {
        KitRig kit;
        Frame();
        Spawn<KitKeys>();
        GameInputControl::Instance()->MobileInput = false;
        kit.cameras->transition = false;
        kit.cameras->Object().Add<KitHost>();
        kit.config->SetFloat("Default", "RotationSpeedX", 0.05f);  // Radians a frame at full push: under a half-turn.
        kit.cameras->SetMode(mode(kit));
        kit.cameras->transition = false;
        GameInputControl::Instance()->SetInputPreset(preset);
        hold(false);
        Play(1.5f);
        float total = 0;
        const auto run = [&](float seconds) {
            for (int left = RoundInt(seconds / FrameSeconds()); left > 0; --left) {
                const Pose before = kit.eye->WorldPose();
                Frame();
                const Pose after = kit.eye->WorldPose();
                total +=
                    turning ? AngleBetween(before.rotation, after.rotation) : Distance(before.position, after.position);
            }
        };
        hold(true);
        run(0.5f);
        hold(false);
        run(0.5f);  // What a filter of the input still holds.
        return total;
    }

    template <class Mode, class Setup>
    static std::function<Ref<GameCamModeCore2>(KitRig&)> Switched() {
        return [](KitRig& kit) -> Ref<GameCamModeCore2> {
            Mode& mode = kit.SwitchTo<Mode, Setup>();
            if constexpr (std::is_same_v<Mode, GameRTSCamMode2>)
                mode.Configuration()->SetBool("Default", "ScreenBorderMove", false);
            return mode;
        };
    }
    static std::function<Ref<GameCamModeCore2>(KitRig&)> Behind() {
        return [](KitRig& kit) { return kit.cameras->currMode; };
    }

    /// A ragdoll with the joints that its keys and its push-up move, walking.
    static RagdollCharacter& Doll() {
        SceneObject& root = Library::MakeTemplate("Doll");
        auto& doll = root.Add<RagdollCharacter>();
        doll.rb = Spawn<Body>();
        for (Ref<SixAxisJoint>* joint : {&doll.body_Joint, &doll.arm_r_Joint, &doll.arm_l_Joint})
            *joint = root.AddChild("Bone").Add<SixAxisJoint>();
        doll.WalkForward = true;
        return doll;
    }
    /// The speed that one frame of the key gives the doll's body, along `along`.
    static float DollKick(Key key, Vec3 along) {
        RagdollCharacter& doll = Doll();
        InputFeed::SetKey(key, true);
        Frame();
        doll.OnInput();
        InputFeed::SetKey(key, false);
        return Dot(doll.rb->Velocity(), along);
    }
    /// How far a fallen doll's joint turns in a fifth of a second of getting up.
    static float DollPushUp(Ref<SixAxisJoint> RagdollCharacter::* joint) {
        RagdollCharacter& doll = Doll();
        for (int left = RoundInt(0.2f / FrameSeconds()); left > 0; --left) {
            Frame();
            doll.StandUping();
        }
        return (doll.*joint)->targetRotation.x;
    }

    /// The longest that the cursor stays locked for mouse-look once a panel has come over the screen's centre, over
    /// tries that each fall at another frame.
    static float CursorHeldUnderPanel() {
        constexpr int kTries = 6, kOnTop = 1000;
        EnterCity();
        SceneObject& cover = Ui::Blocker(Ui::Canvas(SceneObject::Create("Cover"), kOnTop), "Cover").Object();
        const auto cursorIs = [](CursorMode mode) { return [mode] { return Input::Cursor() == mode; }; };
        float longest = 0;
        for (int tried = 0; tried < kTries; ++tried) {
            cover.SetActive(false);
            if (SecondsUntil(cursorIs(CursorMode::Locked)) == kInfinity) return kInfinity;
            Play(0.3f);
            for (int frame = 0; frame < tried; ++frame) Frame();
            cover.SetActive(true);
            longest = std::max(longest, SecondsUntil(cursorIs(CursorMode::Free)));
        }
        return longest;
    }

    static constexpr float kIntroSeconds = 12, kSeatedSeconds = 6;
};

struct FrameRateCase {
    const char* name;  ///< Of the test.
    const char* what;
    std::function<float()> measure;
    float expected, tolerance;
};

// What counts or moves in a frame goes as fast at any frame rate, and as it does at 60 frames a second.
const FrameRateCase kCases[] = {
    {"CyclistsStamina", "stamina a coasting cyclist gets back in a second, in seconds of the hero's own",
     [] {
         FrameRateTest::EnterCity();
         FrameRateTest::Ride("Bicycle");
         return FrameRateTest::StaminaRefill();
     },
     2, 0.02f},
    {"MotorcyclistsStamina", "stamina a seated motorcyclist gets back in a second, in seconds of the hero's own",
     [] {
         FrameRateTest::EnterCity();
         FrameRateTest::Ride("Superbike");
         return FrameRateTest::StaminaRefill();
     },
     1, 0.02f},
    {"SuperbikesPull", "km/h of a superbike after 2 s of full throttle",
     [] {
         FrameRateTest::EnterCity();
         FrameRateTest::Ride("Superbike");
         InputFeed::SetKey(Key::W, true);
         FrameRateTest::Play(2);
         InputFeed::SetKey(Key::W, false);
         return FrameRateTest::DrivenVehicle().Speed();
     },
     42.4f, 1.5f},
    {"SeatBlend", "share of his hips' way to the seat left a fifth of a second after the enter clip hands him to it",
     [] {
         FrameRateTest::EnterCity();
         return FrameRateTest::SeatBlendLeft();
     },
     0.142f, 0.01f},
    {"SticksFade", "share of W the hero's movement still reads a tenth of a second after it is let go",
     [] {
         FrameRateTest::EnterCity();
         return FrameRateTest::MoveLeftAfterLettingGo();
     },
     0.037f, 0.005f},
    {"StickHeldIntoFlight", "share of W the hero's movement reads half a second after flight is switched on",
     [] {
         FrameRateTest::EnterCity();
         return FrameRateTest::MoveHeldThroughFlightSwitch(false);
     },
     1, 0.01f},
    {"StickHeldOutOfFlight", "share of W the hero's movement reads half a second after flight is switched off",
     [] {
         FrameRateTest::EnterCity();
         return FrameRateTest::MoveHeldThroughFlightSwitch(true);
     },
     1, 0.01f},
    {"Tracer", "metres a tracer flies in a fifth of a second",
     [] {
         FrameRateTest::EnterCity();
         const Vec3 start = FrameRateTest::Hero().Object().Position() + kUp * 50;
         SceneObject& tracer =
             *SpawnPools::Get(PoolKeys::BulletTrail).Spawn(GameMode::Instance()->objBulletTrailPrefab, start);
         tracer.Get<BulletTrail>()->Init(kForward);
         tracer.Get<BulletTrail>()->Move();
         FrameRateTest::Play(0.2f);
         return Distance(tracer.Position(), start);
     },
     30, 5.1f},
    {"TeleportsBlackScreen", "seconds the black screen takes to fade after a property teleport",
     [] {
         FrameRateTest::EnterCity();
         *InteractivePanelContainer::TeleportState = true;
         FrameRateTest::Frame();
         const Ref<UiImage> screen = Scenes::FindAll<BlackScreenShow>().at(0)->BlackScreen;
         return FrameRateTest::SecondsUntil([&] { return !screen->Object().Active(); });
     },
     2 + 1 / (0.006f * 60), 0.05f},
    {"StoreDummysSpin", "degrees the store's dummy turns in its first second, as its spin settles",
     [] {
         FrameRateTest::EnterCity();
         PreviewRotator& rotator = FrameRateTest::Spawn<PreviewRotator>(
             [](PreviewRotator& spinner) { spinner.RotatableTransforms = {SceneObject::Create("Dummy")}; });
         FrameRateTest::Play(1);
         return Heading(rotator.RotatableTransforms.at(0)->Forward());
     },
     1.83f, 0.05f},
    {"StorePreviewsGlide", "share of its way the store's preview camera covers in a fifth of a second",
     [] {
         FrameRateTest::EnterCity();
         const GamePreviewControl& room = FrameRateTest::GlideInPreview();
         const Vec3 start = room.PreviewCamera->Object().Position();
         const Vec3 goal = room.GetTransform(GamePreviewCamPos::Weaponry)->Position();
         FrameRateTest::Play(0.2f);
         return 1 - Distance(room.PreviewCamera->Object().Position(), goal) / Distance(start, goal);
     },
     Clock::EaseShare(Clock::kStep * 7, 0.2f), 0.01f},
    {"StorePreviewsFade", "alpha the store's backdrop reaches in a tenth of a second of a glide",
     [] {
         FrameRateTest::EnterCity();
         const Ref<UiImage> backdrop = GameStoreControl::Instance()->Links.Background;
         backdrop->SetAlpha(0);
         GamePreviewControl& room = FrameRateTest::GlideInPreview();
         room.UseFadeOut = true;
         room.FadeOutSpeedMultipler = 10;
         FrameRateTest::Play(0.1f);
         return backdrop->color.a;
     },
     Clock::EaseShare(Clock::kStep * 10, 0.1f), 0.01f},
    {"DialoguesTyping", "characters of a dialogue's line typed in a quarter of a second",
     [] {
         FrameRateTest::EnterCity();
         GameDialogPopupControl& dialogues = *GameDialogPopupControl::Instance();
         GameDialogPopup dialogue{.DialogName = "Pace"};
         dialogue.Replics.push_back({"Wren", std::string(60, 'a')});
         dialogues.StartDialog(dialogue);
         FrameRateTest::Play(0.25f);
         return static_cast<float>(dialogues.DialogText->text.size());
     },
     15, 1},
    {"DeathScreensFade", "seconds the death screen takes to darken",
     [] {
         FrameRateTest::EnterCity();
         const PlayerDieManager& death = *PlayerDieManager::Instance();
         Player& hero = FrameRateTest::Hero();
         hero.OnHit(GaDamageTypeCo::Bullet, nullptr, 1e6f, hero.Object().Position(), {});
         const auto alpha = [&] { return death.Links.BlackScreen->color.a; };
         FrameRateTest::SecondsUntil([&] { return alpha() > 0; });
         return FrameRateTest::SecondsUntil([&] { return alpha() >= death.BlackScreenLevel; });
     },
     0.65f, 0.06f},
    {"IntervalAdsRetries", "seconds that ten retries of an interval ad take, once its countdown has run out",
     [] {
         FrameRateTest::EnterCity();
         Manager& app = *Manager::Instance();
         MediationAdsManager::Instance()->ResetCurrentTime();  // None is due meanwhile: every retry is refused.
         app.isNoAds = false;
         app.curTimeShowInter = 0;
         float first = 0, countdown = app.curTimeShowInter;
         for (int retries = 0; retries <= 10;) {
             FrameRateTest::Frame();
             // A retry sets the countdown back up.
             if (std::exchange(countdown, app.curTimeShowInter) < app.curTimeShowInter && retries++ == 0)
                 first = Clock::Now();
         }
         return Clock::Now() - first;
     },
     50, 0.02f},
    {"RopeAimEases", "share of its way the rope's aim covers in a tenth of a second toward where the crosshair goes",
     [] {
         FrameRateTest::EnterCity();
         TargetManager& aiming = *TargetManager::Instance();
         const Vec3 start = aiming.RopeAimPosition(), goal = start + Vec3{200, 100, 0};
         aiming.CrosshairStart->SetPosition(goal);
         FrameRateTest::Play(0.1f);
         return Dot(aiming.RopeAimPosition() - start, goal - start) / (goal - start).LengthSquared();
     },
     Clock::EaseShare(12 / Clock::kTunedFramesPerSecond, 0.1f), 0.01f},
    {"BehindTurning", "degrees the camera behind turns with an arrow key held for half a second",
     [] { return FrameRateTest::HeldKey(FrameRateTest::Behind(), GameInputPreset::ThirdPerson, Key::Right, true); },
     85.94f, 4.3f},
    {"FirstPersonTurning", "degrees the first-person camera turns with an arrow key held for half a second",
     [] {
         return FrameRateTest::HeldKey(FrameRateTest::Switched<GameFPSCamMode2, GameFPSSetup>(), GameInputPreset::FPS,
                                       Key::Right, true);
     },
     137.5f, 6.9f},
    {"StrategyTurning", "degrees the strategy camera turns with an arrow key held for half a second",
     [] {
         return FrameRateTest::HeldKey(FrameRateTest::Switched<GameRTSCamMode2, GameRTSSetup>(), GameInputPreset::RTS,
                                       Key::Right, true);
     },
     137.5f, 6.9f},
    {"StrategyMoving", "metres the strategy camera moves with W held for half a second",
     [] {
         return FrameRateTest::HeldKey(FrameRateTest::Switched<GameRTSCamMode2, GameRTSSetup>(), GameInputPreset::RTS,
                                       Key::W, false);
     },
     9.08f, 0.45f},
    {"StrategyEdgeMoving", "metres the strategy camera moves with the pointer at the screen's edge for half a second",
     [] {
         const auto atEdge = [](bool held) {
             InputFeed::MoveMouse({held ? 0.f : Screen::Size().x / 2.f, Screen::Size().y / 2.f}, {});
         };
         return FrameRateTest::Held(
             [](KitRig& kit) -> Ref<GameCamModeCore2> { return kit.SwitchTo<GameRTSCamMode2, GameRTSSetup>(); },
             GameInputPreset::RTS, atEdge, false);
     },
     1.26f, 0.063f},
    {"SubModesBlend", "share of a sub-mode's quarter-second blend done in an eighth of a second",
     [] {
         KitRig kit;
         FrameRateTest::Frame();
         kit.cameras->transition = false;
         kit.cameras->Object().Add<KitHost>();  // Ticks the set through its mode as well as by itself.
         kit.config->SetCameraMode("Aim");
         FrameRateTest::Play(0.125f);
         return kit.config->GetTransitionTime("Aim");
     },
     0.5f, 0.05f},
    {"StoreViewsGlide", "metres of its way left to the kit's store view after a second, over what 60 frames leave",
     [] {
         KitRig kit;
         FrameRateTest::Frame();
         Ref<GameStoreCamMode2> store;
         Scenes::Assemble([&] { store = SceneObject::Create("Store").Add<GameStoreCamMode2>(); });
         kit.cameras->SetMode(store);
         kit.cameras->transition = false;
         kit.cameras->Object().Add<KitHost>();
         const Vec3 start{0, 0, -10}, beside{-2, 0, 0};
         kit.eye->SetPosition(start);
         FrameRateTest::Play(1);
         return Distance(kit.eye->Position(), beside) /
                (Distance(start, beside) * std::pow(1 - store->CameraSpeed, 60.f));
     },
     1, 0.02f},
    {"PoliceMapMarksBlink", "times a police car's map mark changes colour in 2.1 s of its siren",
     [] {
         GameHeroPoliceSiren& siren = FrameRateTest::Spawn<GameHeroPoliceSiren>([](GameHeroPoliceSiren& car) {
             for (Ref<SceneObject>* part : {&car.RedLight, &car.BlueLight, &car.RedMark, &car.BlueMark})
                 *part = car.Object().AddChild("Part");
             car.SirenAudioSource = car.Object().Add<Speaker>();
             car.Object().AddChild("Seat").Add<GameHeroDummyDriver>();
         });
         siren.Init();
         FrameRateTest::SecondsUntil([&] { return siren.IsWorking(); });
         int changes = 0;
         bool red = siren.RedMark->Active();
         for (int left = RoundInt(2.1f / FrameRateTest::FrameSeconds()); left > 0; --left) {
             FrameRateTest::Frame();
             if (std::exchange(red, siren.RedMark->Active()) != red) ++changes;
         }
         return static_cast<float>(changes);
     },
     8, 0.5f},
    {"RagdollsStep", "m/s that a frame of W gives a walking ragdoll",
     [] { return FrameRateTest::DollKick(Key::W, kForward); }, 200 / 60.f, 0.01f},
    {"RagdollsHop", "m/s that a frame of Space gives a ragdoll",
     [] { return FrameRateTest::DollKick(Key::Space, kUp); }, 1000 / 60.f, 0.01f},
    {"RagdollsArmsPushUp", "how far a fallen ragdoll's arm turns in a fifth of a second of getting up",
     [] { return FrameRateTest::DollPushUp(&RagdollCharacter::arm_r_Joint); }, 0.84f, 0.0084f},
    {"RagdollsChestPushUp", "how far a fallen ragdoll's chest turns in a fifth of a second of getting up",
     [] { return FrameRateTest::DollPushUp(&RagdollCharacter::body_Joint); }, -0.0783f, 0.001f},
    {"CursorFreedUnderPanel", "longest seconds the cursor stays locked once a panel covers the screen's centre",
     [] { return FrameRateTest::CursorHeldUnderPanel(); }, 0.1f, 0.04f},
};

TEST_P(FrameRateTest, PlaysAsAtSixtyFrames) {
    const FrameRateCase& tried = kCases[std::get<0>(GetParam())];
    EXPECT_NEAR(tried.measure(), tried.expected, tried.tolerance)
        << tried.what << ", at " << std::get<1>(GetParam()) << " frames a second";
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kCases))),
                                          testing::Values(30, 60, 120)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return Format("{}At{}", kCases[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

/// What the physics steps see of the hero, and of a slot of his input.
class StepTrace : public Component {
public:
    static constexpr int kOrder = 1000;  ///< After every other step hook: what they did to him is in.

    std::function<bool()> heard;  ///< Whether the slot says the press.
    /// The first step that heard the press, and where he was then; seconds after it, and where he was.
    std::optional<std::pair<float, Vec3>> press;
    std::vector<std::pair<float, Vec3>> after;

    /// His way from where he was at the press to where he was at the step nearest that many seconds after it.
    Vec3 WayAt(float seconds) const {
        const auto& [when, where] = std::ranges::min(
            after, {}, [&](const std::pair<float, Vec3>& sample) { return std::abs(sample.first - seconds); });
        return where - press->second;
    }

private:
    void OnPhysicsStep() override {
        const Vec3 position = CurrentHero()->Object().Position();
        if (!press && heard()) press = {Clock::StepNow(), position};
        if (press) after.emplace_back(Clock::StepNow() - press->first, position);
    }
};

/// A move the hero makes on a press of a key, and where it has taken him at fixed game times after the first physics
/// step that heard the press. That is the first step after the frame in which the key went down, which lies a step
/// later at 30 frames a second than at 60 when the key goes down on a frame that both rates have.
struct PressCase {
    const char* name;  ///< Of the test.
    const char* what;
    std::function<void()> setUp;  ///< In the city, before the press.
    Key key;
    std::function<bool()> heard;
    std::vector<std::pair<float, Vec3>> expected;  ///< Seconds after the press, and his way from where he was.
    float tolerance;                               ///< Metres.
};

/// Turns the live camera until the crosshair lies on `target`.
void AimAt(Vec3 target) {
    constexpr float kElevationPerDegree = 0.004f;
    for (int left = RoundInt(1 / FrameRateTest::FrameSeconds()); left > 0; --left) {
        const Ray sight = TargetManager::Instance()->GetCameraScreenPointToRay();
        const Vec3 wanted = target - sight.origin;
        OrbitRig& rig = *OrbitRig::Live();
        rig.heading += TurnBetween(Heading(sight.direction), Heading(wanted)) / 2;
        rig.elevation = Saturate(rig.elevation + (AngleBetween(kUp, wanted) - AngleBetween(kUp, sight.direction)) *
                                                     kElevationPerDegree);
        FrameRateTest::Frame();
    }
}

/// The hero set down at `place`, facing `yaw`, with nothing of the street about him.
void StandAt(Vec3 place, float yaw) {
    Player& hero = FrameRateTest::Hero();
    GameEntityControl::Instance()->ReturnToPoolAllEnemiesAroundPoint(place, 120);
    if (const auto crowd = Scenes::FindFirst<CrowdControl>()) crowd->Vacate(place, 120);
    hero.Object().SetPose(place, Quat::FromYaw(yaw));
    hero.Get<Body>()->SetVelocity({});
    hero.dontGoThroughThings->SetPrevPostion();
    OrbitRig::Live()->ForcePose(place, Quat::FromYaw(yaw));
    Scenes::At("WeaponCrates/Spawner").SetActive(false);
    FrameRateTest::Play(1);
}

const PressCase kPresses[] = {
    {"RopeToAWall",
     "the rope shot at a shop front 6 m up: the throw, the lift-off, the flight onto the wall and the hold on it",
     [] {
         StandAt({-131, 0.1f, -47.9f}, 180);
         AimAt({-131, 6, -50});
     },
     Key::F,
     [] { return GameInputControl::Instance()->GetInput(GameInputTypeCore::ShootRope, false); },
     {{0.2f, {0, -0.002f, 0}},
      {0.46f, {0.002f, 0.598f, -0.006f}},
      {0.52f, {0.008f, 1.197f, -0.026f}},
      {0.62f, {0, 3.848f, -1.782f}},
      {0.66f, {0, 3.848f, -1.763f}},
      {0.8f, {0, 3.848f, -1.752f}}},
     0.02f},
    // Climbing goes by the speed of its clips, which follow the stick at a frame: at 30 frames a second he sets off a
    // step later, and stays 0.04 m behind.
    {"ClimbUp",
     "a climb up the shop front, from the rope's hold on it",
     [] {
         StandAt({-131, 0.1f, -47.9f}, 180);
         AimAt({-131, 6, -50});
         FrameRateTest::Press(Key::F);
         FrameRateTest::Play(1.5f);
     },
     Key::W,
     [] { return GameInputControl::Instance()->GetInput(GameInputTypeCore::Move, Vec2{}).y >= 1; },
     {{0.1f, {0.011f, 0.239f, 0}}, {0.3f, {0.033f, 0.94f, 0}}, {0.6f, {0.065f, 2.124f, 0}}},
     0.05f},
    {"FlightAhead",
     "super-flight ahead from a hover, from the first step with the stick pushed all the way",
     [] {
         StandAt({40, 0.1f, -100}, 0);
         FrameRateTest::Press(Key::G);
         FrameRateTest::Play(1);
     },
     Key::W,
     [] { return GameInputControl::Instance()->GetInput(GameInputTypeCore::Move, Vec2{}).y >= 1; },
     {{0.1f, {0, 0, 1.233f}}, {0.3f, {0, 0, 3.7f}}, {0.6f, {0, 0, 7.4f}}},
     0.02f},
    {"VaultLow",
     "a vault onto a low wall, near its end",
     [] { StandAt({18, 0.1f, -90.5f}, 0); },
     Key::Space,
     [] { return GameInputControl::Instance()->GetInput(GameInputTypeCore::Jump, false); },
     {{0.52f, {0, 0.893f, 1.957f}}},
     0.02f},
    // The vault's move begins at the time of its clip's event, though the event is sent after the frame's steps: it
    // was 0.13 m behind at 30 frames a second half-way up and 0.16 m ahead at 120. Its state still begins at the end
    // of the frame whose step asked for it, a little later at 30 than at 60 and sooner at 120: 0.10 and 0.06 m.
    {"VaultLowRising",
     "a vault onto a low wall, half-way up",
     [] { StandAt({18, 0.1f, -90.5f}, 0); },
     Key::Space,
     [] { return GameInputControl::Instance()->GetInput(GameInputTypeCore::Jump, false); },
     {{0.2f, {0, 0.504f, 1.119f}}},
     0.12f},
    {"VaultHigh",
     "a vault onto a higher wall, near its end",
     [] { StandAt({-18, 0.1f, -90}, 0); },
     Key::Space,
     [] { return GameInputControl::Instance()->GetInput(GameInputTypeCore::Jump, false); },
     {{0.8f, {0, 1.382f, 1.48f}}},
     0.02f},
    {"SilkPull",
     "the silk line's pull up a front, from the step that began it",
     [] {
         StandAt({5, 0.1f, -50}, 0);
         OrbitRig& rig = *OrbitRig::Live();
         rig.heading = 0;
         rig.elevation = 0.27f;
         FrameRateTest::Play(1.5f);
     },
     Key::Z,
     [] { return !FrameRateTest::Hero().Object().Get<SilkController>()->IsSilkSkill(SilkSkillState::none); },
     {{0.1f, {0, 0.515f, 1.923f}}, {0.4f, {0, 2.052f, 7.691f}}, {0.8f, {0, 4.143f, 15.368f}}},
     0.02f},
};

class PressTest : public FrameRateTest {
protected:
    /// Time enough for the slot to say the press: a stick takes a few frames to be pushed all the way.
    static constexpr float kLongestWaitToHear = 0.5f;
};

TEST_P(PressTest, MovesAsAtSixtyFrames) {
    const PressCase& tried = kPresses[std::get<0>(GetParam())];
    EnterCity();
    tried.setUp();
    StepTrace& trace = Spawn<StepTrace>([&](StepTrace& fresh) { fresh.heard = tried.heard; });
    InputFeed::SetKey(tried.key, true);
    Play(tried.expected.back().first + kLongestWaitToHear);
    InputFeed::SetKey(tried.key, false);
    ASSERT_TRUE(trace.press) << tried.what;
    for (const auto& [seconds, way] : tried.expected)
        EXPECT_TRUE(Near(trace.WayAt(seconds), way, tried.tolerance))
            << tried.what << ", " << seconds << " s after the press, at " << std::get<1>(GetParam())
            << " frames a second: " << testing::PrintToString(trace.WayAt(seconds));
}

INSTANTIATE_TEST_SUITE_P(Rates, PressTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kPresses))),
                                          testing::Values(30, 60, 120)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return Format("{}At{}", kPresses[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

/// Where a fleeing NPC has run, and which way he faces, at a time after his enemy stepped round to his side.
struct FleeSample {
    float seconds;
    Vec3 way;       ///< From where he was when the enemy stepped.
    float heading;  ///< Degrees.
};

/// As at 60 frames a second. His way is smoothed over a few frames of the tuned rate, and his body turns after it.
const FleeSample kFleeing[] = {{0.1f, {-0.028f, 0, 0.499f}, -17.5f},
                               {0.2f, {-0.258f, 0, 0.936f}, -47.93f},
                               {0.4f, {-1.109f, 0, 1.449f}, -68.79f},
                               {0.8f, {-3.01f, 0, 2.072f}, -73.33f}};

class FleeTest : public FrameRateTest {
protected:
    // A filter that takes a sample a frame, whatever the frame's length, turns him up to 19 degrees and 0.4 m off. At
    // 30 frames a second he still turns up to 3 degrees ahead early on: his body's turn is stepped once a frame.
    static constexpr float kMetres = 0.08f, kDegrees = 5;
};

TEST_P(FleeTest, TurnsAwayAsAtSixtyFrames) {
    EnterCity();
    const Vec3 plaza = City::ThePlan().At(City::Place::HeroStart).position;
    StandAt(plaza, 0);
    GamePoolControl& pool = *GamePoolControl::Instance();
    const auto add = [&](std::string_view look, Vec3 at) -> GameHeroHumanoidStatusNPC& {
        return *pool.GetFromPool<GameHeroHumanoidStatusNPC>(Ref(NpcTemplate(look)), plaza + at);
    };
    GameHeroHumanoidStatusNPC &runner = add("Punk", {10, 0, 0}), &bully = add("Don", {10, 0, -6});
    bully.Immortal = true;
    bully.BaseNPC->DeInit();  // Without a brain he just stands there.
    runner.OnHit(GaDamageTypeCo::MeleeHit, bully, 1, {}, {});
    runner.Health->Current = runner.Health->Max * 0.29f;  // Too hurt to fight back.
    Play(1.5f);
    const auto brain = runner.BaseNPC->CurrentController().As<GameSmartHumanoidManager>();
    ASSERT_TRUE(brain);
    ASSERT_EQ(brain->CurrentActionState(), GameActionStateOk::RunOut);

    const Vec3 start = runner.Object().Position();
    bully.Object().SetPosition(start + kRight * 4);
    float played = 0;
    for (const auto& [seconds, way, heading] : kFleeing) {
        Play(seconds - std::exchange(played, seconds));
        const std::string when =
            Format("{} s after his enemy stepped, at {} frames a second", seconds, std::get<1>(GetParam()));
        EXPECT_TRUE(Near(runner.Object().Position() - start, way, kMetres)) << when;
        EXPECT_NEAR(Heading(runner.Object().Forward()), heading, kDegrees) << when;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FleeTest, testing::Combine(testing::Values(0), testing::Values(30, 60, 120)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return Format("At{}", std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Content
