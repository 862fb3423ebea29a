/*
 * Checks the map in its two sizes: the small one follows the hero, the full one is panned, zoomed
 * and tapped. The fixture lays the map flat under the world, with the hero as both target and
 * camera. Marks are placed in the world, and a frame must run before their drawn icon or arrow can
 * be read. Named input axes steer the full map, which also has to work with time stopped.
 */
#include "engine/input/named_input.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/ui/ui.h"
#include "game/core/keys.h"
#include "game/ui/map/map_marks.h"
#include "game/ui/map/mini_map.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

/// A map of 1000 m that follows `hero`.
class Map : public EngineTest {
protected:
    Map() {
        GameLayers::DefineNames();
        map = Spawn<GameCoreMiniMap>([this](GameCoreMiniMap& it) {
            SceneObject& space = SceneObject::Create("WorldSpace");
            // Turned by 90 degrees to lie flat, 30 m below the ground; the drawn marks are
            // expected just above this height.
            space.SetPose({0, -30, 0}, Quat::FromAngles(90, 0, 0));
            (it.WorldSpace = space.Add<UiRect>())->SetSize({1000, 1000});
            it.MiniMapCamera = it.Object().AddChild("Camera", kUp * 200).Add<Camera>();
            it.Target = it.GameCamera = hero = SceneObject::Create("Hero");
            it.VisibleAreaImage = SceneObject::Create("Cone");
            it.MapPlaneShader = Material::Unlit();
            it.PlayerMark = SceneObject::Create("PlayerMark").Add<GameMarkMiniMap>().Object();
        });
    }

    template <class Mark = GameMarkMiniMap>
    static Mark& MarkAt(Vec3 position) {
        return Spawn<Mark>([&](Mark& mark) {
            // Set while the mark is being built, so that its first drawing already has a place and
            // a picture.
            mark.Object().SetPosition(position);
            mark.IconImage = mark.ArrowImage = IconSprite("car");
        });
    }

    // An axis keeps its value, so both are set on each call; otherwise the last pan would go on
    // during a zoom.
    void Steer(float pan, float zoom) {
        VirtualInput::SetAxis(GameCoreMiniMap::HorizontalScrollAxis, pan);
        VirtualInput::SetAxis(GameCoreMiniMap::ZoomAxis, zoom);
        RunFrames();
    }

    Ref<GameCoreMiniMap> map;
    Ref<SceneObject> hero;
};

TEST_F(Map, TheMiniMapFollowsAndTheConeTurns) {
    hero->SetPose({40, 9, -70}, Quat::FromYaw(30));
    RunFrames();
    // The map takes over x and z but not the hero's height.
    EXPECT_EQ(map->Object().Position(), (Vec3{40, 0, -70}));
    EXPECT_TRUE(Near(map->VisibleAreaImage->Right(), hero->Forward()));
    const Vec2 onPicture = MiniMapHelper::ConvertWorldPointPosToUIPos({50, 3, -70}, map->MiniMapCamera, 2);
    // The point lies 10 m east of the map's centre; at a scale of 2 that is 20 to the right of
    // 240. The way back loses the height, 3 becoming 0.
    EXPECT_EQ(onPicture, (Vec2{260, 240}));
    EXPECT_EQ(MiniMapHelper::ConvertUIPosToWorldPointPos(onPicture, map->MiniMapCamera, 2), (Vec3{50, 0, -70}));
}

TEST_F(Map, TheFullMapRefusesAPanBeyondItsLimitAndZoomingOutPullsItIn) {
    Clock::SetTimeScale(0);
    map->ChangeMapSize(true);
    // A negative pan moves the map east, here by 880.
    Steer(-0.8f, 0);
    EXPECT_NEAR(map->Object().Position().x, 880, 0.01f);
    Steer(-0.1f, 0);
    // At the same pace this step would reach 990, so it is refused and the map stays.
    EXPECT_NEAR(map->Object().Position().x, 880, 0.01f);
    Steer(0, 10);
    EXPECT_EQ(map->MiniMapCamera->orthographicSize, 650);
    // The wider view allows less travel, so the zoom itself pulls the centre back from 880 to 780.
    EXPECT_NEAR(map->Object().Position().x, 780, 0.01f);
    Steer(0, -1000);
    EXPECT_EQ(map->MiniMapCamera->orthographicSize, 250);
}

TEST_F(Map, AMarkIsAnArrowOnlyBeyondTheCircleAndWithinItsRange) {
    GameMarkMiniMap& mark = MarkAt({});
    mark.FullMapArrow = false;
    mark.NotFullMapVisibleRange = 300;
    // Both borders belong to the icon: 87 is still inside the circle and 300 already out of range.
    // The case with the arrow comes last because the checks after the loop use it.
    for (const auto& [east, arrow] : {std::pair{87.f, false}, {300.f, false}, {200.f, true}}) {
        mark.Object().SetPosition({east, 5, 0});
        RunFrames();
        EXPECT_EQ(mark.drawedArrow->Active(), arrow) << east;
        EXPECT_EQ(mark.drawedIcon->Active(), !arrow) << east;
    }
    // The arrow sits on the circle at 87 and not at the mark's 200, 1 m above the map, whatever
    // the mark's own height.
    EXPECT_TRUE(Near(mark.drawedArrow->Position(), {87, -29, 0}));
    EXPECT_TRUE(Near(mark.drawedArrow->Up(), kRight));

    map->ChangeMapSize(true);
    RunFrames();
    EXPECT_FALSE(mark.drawedArrow->Active());
    EXPECT_TRUE(Near(mark.drawedIcon->Position(), {200, 71, 0}));
    EXPECT_EQ(mark.drawedIcon->LocalScale().x, 88.75f);
    mark.SetEnabled(false);
    EXPECT_EQ(mark.drawedIconSprite->color.a, 0);
}

TEST_F(Map, ATapPressesTheMarkUnderItAlsoInAPause) {
    struct Pressable : GameMarkMiniMap {
        int presses = 0;
        void DrawIcon() override {
            // Drawn first, so that there is an icon to make pressable.
            GameMarkMiniMap::DrawIcon();
            MakeIconPressable(2);
        }
        void MarckOnClick() override { ++presses; }
    };
    const Pressable& mark = MarkAt<Pressable>({300, 0, 100});
    Clock::SetTimeScale(0);
    map->ChangeMapSize(true);
    RunFrames(2);
    map->MarkOnClick({-300, 0, 100});
    // 40 m off on both axes, about 57 m from the mark, still hits the enlarged icon, while the tap
    // on the far side counts for nothing.
    map->MarkOnClick({340, 0, 140});
    EXPECT_EQ(mark.presses, 1);
}

}  // namespace
}  // namespace Veltrane
