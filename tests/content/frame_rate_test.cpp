#include "content/city/city_plan.h"
#include "content/content.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/hero_lookup.h"
#include "game/core/app/manager.h"
#include "game/core/keys.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/store/property/property_panel.h"
#include "game/store/shop/preview_dummy.h"
#include "game/ui/hud/dialogue.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "support/engine_test.h"

namespace Content {
namespace {

/// The real game scene, played at the frame rate of the parameter.
class FrameRateTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    FrameRateTest() {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        Play(kIntroSeconds);
        Clock::SetTimeScale(1);
        Manager::Instance()->isNoAds = true;
    }

    static float FrameSeconds() { return 1.f / static_cast<float>(GetParam()); }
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

    static Player& Hero() { return *CurrentHero(); }

    /// The hero seated on a new vehicle of that template, on a clear stretch of road. He gets off the last one first,
    /// which must be standing.
    static void Ride(std::string_view name) {
        static float along = -300;  // Each ride on its own stretch, clear of the last vehicle.
        const Vec3 road{44.3f, 0.1f, along += 12};
        CharacterInteractionController& interaction = *CharacterInteractionController::Instance();
        if (interaction.inVehicle) Press(Key::E);
        EXPECT_LT(SecondsUntil([&] { return !interaction.inVehicle; }), kInfinity);
        Play(kSeatedSeconds);
        interaction.TeleportPlayerToPosition(road);
        Play(1);
        GamePoolControl::Instance()->GetFromPool(Ref(Library::Template(Format("Vehicles/{}", name))),
                                                 road + Vec3{-1.8f, -0.1f, 0});
        Play(1.5f);
        Press(Key::E);
        EXPECT_LT(SecondsUntil([&] { return interaction.inVehicle; }), kInfinity) << name;
        Play(kSeatedSeconds);
    }

    /// How much stamina comes back in a second, in seconds of the hero's own regeneration.
    static float StaminaRefill() {
        GameHeroStat& stamina = Hero().stats.stamina;
        stamina.Set(20);
        Play(1);
        return (stamina.Current - 20) / stamina.RegenPerSecond;
    }

    static GameHeroDrivableVehicle& DrivenVehicle() {
        return *CharacterInteractionController::Instance()->LastDrivableVehicle;
    }

    static constexpr float kIntroSeconds = 12, kSeatedSeconds = 6;
};

// What counts in a frame goes as fast at any frame rate, and as it does at 60 frames a second.
TEST_P(FrameRateTest, PlaysAsAtSixtyFrames) {
    const struct {
        const char* what;
        std::function<float()> measure;
        float expected, tolerance;
    } cases[] = {
        {"stamina a coasting cyclist gets back in a second, in seconds of the hero's own",
         [] {
             Ride("Bicycle");
             return StaminaRefill();
         },
         2, 0.02f},
        {"stamina a seated motorcyclist gets back in a second, in seconds of the hero's own",
         [] {
             Ride("Superbike");
             return StaminaRefill();
         },
         1, 0.02f},
        {"km/h of a superbike after 2 s of full throttle",
         [] {
             InputFeed::SetKey(Key::W, true);
             Play(2);
             InputFeed::SetKey(Key::W, false);
             return DrivenVehicle().Speed();
         },
         42.4f, 1.5f},
        {"metres a tracer flies in a fifth of a second",
         [] {
             const Vec3 start = Hero().Object().Position() + kUp * 50;
             SceneObject& tracer =
                 *SpawnPools::Get(PoolKeys::BulletTrail).Spawn(GameMode::Instance()->objBulletTrailPrefab, start);
             tracer.Get<BulletTrail>()->Init(kForward);
             tracer.Get<BulletTrail>()->Move();
             Play(0.2f);
             return Distance(tracer.Position(), start);
         },
         30, 5.1f},
        {"seconds the black screen takes to fade after a property teleport",
         [] {
             *InteractivePanelContainer::TeleportState = true;
             Frame();
             const Ref<UiImage> screen = Scenes::FindAll<BlackScreenShow>().at(0)->BlackScreen;
             return SecondsUntil([&] { return !screen->Object().Active(); });
         },
         2 + 1 / (0.006f * 60), 0.05f},
        {"degrees the store's dummy turns in its first second, as its spin settles",
         [] {
             PreviewRotator& rotator = Spawn<PreviewRotator>(
                 [](PreviewRotator& spinner) { spinner.RotatableTransforms = {SceneObject::Create("Dummy")}; });
             Play(1);
             return Heading(rotator.RotatableTransforms.at(0)->Forward());
         },
         1.83f, 0.05f},
        {"characters of a dialogue's line typed in a quarter of a second",
         [] {
             GameDialogPopupControl& dialogues = *GameDialogPopupControl::Instance();
             GameDialogPopup dialogue{.DialogName = "Pace"};
             dialogue.Replics.push_back({"Wren", std::string(60, 'a')});
             dialogues.StartDialog(dialogue);
             Play(0.25f);
             const float typed = static_cast<float>(dialogues.DialogText->text.size());
             dialogues.ExitFromDialog();
             Play(0.1f);
             return typed;
         },
         15, 1},
        {"seconds the death screen takes to darken",
         [] {
             const PlayerDieManager& death = *PlayerDieManager::Instance();
             Hero().OnHit(GaDamageTypeCo::Bullet, nullptr, 1e6f, Hero().Object().Position(), {});
             const auto alpha = [&] { return death.Links.BlackScreen->color.a; };
             SecondsUntil([&] { return alpha() > 0; });
             return SecondsUntil([&] { return alpha() >= death.BlackScreenLevel; });
         },
         0.65f, 0.06f},
    };
    for (const auto& [what, measure, expected, tolerance] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(measure(), expected, tolerance) << "at " << GetParam() << " frames a second";
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, testing::Values(30, 60, 120),
                         [](const testing::TestParamInfo<int>& rate) { return Format("At{}", rate.param); });

}  // namespace
}  // namespace Content
