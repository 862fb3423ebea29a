/*
 * Sets up a small scene of flat objects that cameras look down on, and the UI that shows their
 * pictures. AddMap builds the plane with its moving camera, the route and the pointers, then a
 * second camera for the whole city and the popup that displays it, and last hands the parts to the
 * hero and the game mode. The moving camera serves two pictures: the texture that AddMap returns,
 * and the larger one of AddFullMapView, which FullMapPicture swaps in while it is enabled.
 */
#include "content/screens/hud/map.h"

#include <mutex>

#include "content/city/map_picture.h"
#include "content/screens/hud/hud.h"
#include "content/screens/shape_painter.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/texture.h"
#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/map/map_input.h"
#include "game/ui/map/map_popup.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/popups/tutorial_aids.h"

namespace Content {
namespace {

using Ui::At;
using Ui::Centered;
using Ui::Filling;

constexpr const char* kHighlightPath = "Map/Highlight";
// From a height of 200, a reach of 300 goes down to -100, so the plane at -30 is in view. Whatever
// is put above 200 or below -100 is not drawn.
constexpr float kPlaneHeight = -30, kCameraHeight = 200, kCameraReach = 300;
constexpr float kRouteHeight = 40;  // Over the plane and the view cone, under the icons.
constexpr int kMiniPixels = 320, kFullPixels = 1024;
constexpr Color kRouteColor = Hex(0xf05cb0);

// Keeps one texture per city size for the rest of the run, and later callers get the same one. The
// lock covers both the lookup and the filling, so two threads cannot both create an entry.
TexturePtr MapPicture() {
    static std::mutex mutex;
    static std::map<int, TexturePtr> bySize;
    const std::scoped_lock lock(mutex);
    const int blocksPerSide = City::ThePlan().blocksPerSide;
    // The lookup adds an empty entry for a new size, and the assignment below fills that entry
    // through this reference.
    TexturePtr& picture = bySize[blocksPerSide];
    if (picture) return picture;
    // Painted when first drawn, as a game that draws nothing never needs it. The city of a size is the same each time
    // it is planned.
    constexpr int kPixels = City::kMapPicturePixels;
    // The lambda captures the block count and not the plan. It may run long after this call, when
    // another plan could be current, so it plans the city anew from the number.
    picture = Texture::PaintedWhenAsked(
        kPixels, kPixels, [blocksPerSide] { return City::PaintMapPicture(City::MakePlan(blocksPerSide)); });
    picture->filter = TextureFilter::Mipmapped;
    return picture;
}

/// While it is shown, the map camera draws a sharper picture, into this image.
class FullMapPicture : public Component {
    void OnEnable() override {
        Camera& camera = *GameCoreMiniMap::Instance()->MiniMapCamera;
        // The old target has to be kept: the HUD's round map goes on showing that texture, and
        // would stand still if the camera did not return to it.
        miniPicture = std::exchange(camera.target, Get<UiRawImage>()->texture);
    }
    // Turns the screen's size into the picture's own units: 1920 by 1080 at a world scale of 1.5
    // gives 1280 by 720. Doing it each frame follows changes of window size and scale.
    void OnFrame() override { Get<GameTouchPadUserMark>()->resolutionIdeal = Screen::Size() / Object().WorldScale().x; }
    void OnDisable() override {
        // While a scene is being taken down, the map or its camera may be gone before this
        // component is disabled, so both are checked.
        if (const Ref<GameCoreMiniMap> map = GameCoreMiniMap::Instance(); map && map->MiniMapCamera)
            map->MiniMapCamera->target = miniPicture;
    }

    TexturePtr miniPicture;
};

/// While it is shown, marks look as they do on the full map: large, and without edge arrows.
class WholeCityMarks : public Component {
    void OnEnable() override { GameCoreMiniMap::Instance()->ChangeMapSize(true); }
    void OnDisable() override {
        // Skipped while the object is being destroyed, when the map may be gone as well. Merely
        // hiding the object still brings the small marks back.
        if (!IsDoomed()) GameCoreMiniMap::Instance()->ChangeMapSize(false);
    }
};

/// Keeps the arrow and the cone in the mini-map's middle true, and the flag on the route's end.
class MiniMapPointers : public Component {
public:
    Ref<SceneObject> heroArrow, viewCone, destination;
    Ref<LineMinimap> route;

private:
    void OnLateFrame() override {
        const GameCoreMiniMap& map = *Get<GameCoreMiniMap>();
        // The pitch of 90 lays the arrow flat and the heading turns it. Without a target it keeps
        // its last angle.
        if (map.Target) heroArrow->SetAngles({90, Heading(map.Target->Forward()), 0});
        heroArrow->SetActive(!map.IsFullScreen);
        viewCone->SetActive(!map.IsFullScreen);
        // Copied from the route in each late frame, so a change made to the flag elsewhere does
        // not last.
        destination->SetActive(route->active);
    }
};

SpritePtr ViewCone() {
    static const SpritePtr kCone = ShapePainter(128, 128)
                                       .Paint([](Vec2 p) {
                                           // Maps pixels 0 to 128 onto -1 to 1, with the cone's
                                           // tip in the middle and its opening towards positive x.
                                           // Pixel (96, 64) becomes (0.5, 0): inside, with alpha
                                           // 0.5. Pixel (96, 96) becomes (0.5, 0.5): outside, as
                                           // 0.4 - 0.5 is negative. The factor of 40 softens the
                                           // edge over about a pixel and a half.
                                           const Vec2 out = p / 64 - Vec2{1, 1};
                                           const float inside = Saturate((out.x * 0.8f - std::abs(out.y)) * 40);
                                           return Hex(0xffe14d).WithAlpha(inside * Saturate(1 - out.Length()));
                                       })
                                       .Finish();
    return kCone;
}

// The quarter turn about x makes the sprite face the cameras above. The height is relative to the
// parent, not to the world.
SceneObject& AddFlatSprite(SceneObject& parent, std::string name, SpritePtr sprite, float height, float scale,
                           int order) {
    SceneObject& object = parent.AddChild(std::move(name), kUp * height, Quat::FromAngles(90, 0, 0));
    object.SetLocalScale(kOne * scale);
    auto& view = object.Add<SpriteView>();
    view.sprite = std::move(sprite);
    view.sortingOrder = order;
    return object;
}

// The camera draws the mini-map layer and no other, so whatever should appear on the map must be
// on that layer. The orthographic size is left to others; AddMap sets it for the whole-city
// camera.
Camera& AddMapCamera(SceneObject& parent, std::string name, int pixels) {
    auto& camera = parent.AddChild(std::move(name), kUp * kCameraHeight, Quat::FromAngles(90, 0, 0)).Add<Camera>();
    camera.orthographic = true;
    camera.farClip = kCameraReach;
    camera.layers = LayerBit(GameLayers::kMiniMap);
    camera.backdrop = Backdrop::Color;
    camera.background = City::kMapSea;
    camera.lighting = Lighting::Studio;
    camera.smoothEdges = false;
    camera.target = Texture::RenderTarget(pixels, pixels);
    camera.keepWithinPixels = 0.5f;  // The hero on foot moves it by a fraction of a pixel a frame.
    return camera;
}

LineMinimap& AddRoute(SceneObject& root, Player& hero) {
    auto& route = root.AddChild("Route").Add<LineMinimap>();
    route.player = hero.Object();
    // The target hangs from the map's root and not from the route object. It starts hidden, and
    // MiniMapPointers shows it once the route is active.
    route.target = root.AddChild("Destination");
    route.offset = kUp * kRouteHeight;
    route._navMeshAgent = route.Object().Add<NavAgent>();
    route._navMeshAgent->traveller = NavTraveller::Driver;
    LineView& line = *(route._lineRenderer = route.Object().Add<LineView>());
    line.startWidth = line.endWidth = 8;
    line.startColor = line.endColor = kRouteColor;
    AddMapMark(*route.target, MapSymbol::Destination);
    route.target->SetActive(false);
    return route;
}

GameCoreMiniMap& AddMapCore(SceneObject& root) {
    // The plane spans the city's full width. The whole-city camera, whose orthographic size is the
    // half extent, therefore frames exactly this plane.
    const float side = 2 * City::ThePlan().HalfExtent();
    auto& map = root.AddChild("Rig").Add<GameCoreMiniMap>();
    SceneObject& worldSpace = root.AddChild("WorldSpace", kUp * kPlaneHeight, Quat::FromAngles(90, 0, 0));
    worldSpace.Add<GameWorldSpaceMiniMap>();
    map.WorldSpace = worldSpace.Add<UiRect>();
    map.WorldSpace->SetSize({side, side});
    map.MiniMapCamera = AddMapCamera(map.Object(), "Camera", kMiniPixels);
    map.MiniMapCamera->targetAtRenderScale = true;
    map.MapPlaneShader = Material::Unlit();
    map.MapTexture = MapPicture();
    map.tintColor = Colors::kWhite;
    map.m_HighLightPrefab = Library::Template(kHighlightPath).Get<CircleHighlight>();
    map.VisibleAreaImage = map.Object().AddChild("VisibleArea");
    AddFlatSprite(*map.VisibleAreaImage, "Cone", ViewCone(), 0, 170, 0);
    // The two marks hang from the root and not from the rig, so they do not move along with it as
    // the camera and the cone do.
    map.PlayerMark = AddMapMark(root.AddChild("PlayerMark"), MapSymbol::Hero).Object();
    map.UserMark = AddMapMark(root.AddChild("UserMark"), MapSymbol::Destination).Object();
    map.UserMark->SetActive(false);
    return map;
}

// A linear search that keeps the earlier street when two are equally near. A plan without streets
// gives back the infinite starting point.
Vec3 NearestPointOfStreets(Vec3 point) {
    Vec3 nearest = kOne * kInfinity;
    for (const City::Street& street : City::ThePlan().streets) {
        const Vec3 onStreet = Bounds{street.from, street.to}.Nearest(point);
        if (Distance(onStreet, point) < Distance(nearest, point)) nearest = onStreet;
    }
    return nearest;
}

/// The picture is laid out at the scale that the map conversions use, and shrunk to fit.
PopupMiniMap& AddMapPopup(Camera& camera) {
    constexpr float kShownSide = 806;
    auto& popup = Ui::Node(Scenes::At("Popups"), "PopupMiniMap").Add<PopupMiniMap>();
    const Ui::Window window = Ui::PopupWindow(popup, "CITY MAP", {1330, 940}, {&popup, &PopupMiniMap::ButtonClose});
    Ui::BindKeys(window.frame.At("Close"), {Key::M});
    popup.bg = window.frame;
    AddMapLegend(window.body, At(Side::kTopRight, {}, {400, 650}));
    Ui::Text(window.body, "Advice", At(Side::kBottomRight, {}, {400, 140}), "Tap a street\nto plan a route",
             {.size = 34, .color = Theme::kBrass});

    SceneObject& frame = Ui::Node(window.body, "Frame", At(Side::kLeft, {}, {kShownSide, kShownSide}));
    // The side follows from the camera's orthographic size, which must be set and positive by now,
    // as the scale below divides by it. A side of 1612 would give a scale of 806 / 1612 = 0.5.
    const float side = 2 * camera.orthographicSize * MiniMapHelper::kPopupMapScale;
    auto& picture = Ui::Node(frame, "CityMap", Centered({side, side})).Add<UiRawImage>();
    picture.Object().SetLocalScale(kOne * (kShownSide / side));
    picture.texture = camera.target;
    picture.catchesPointers = true;
    picture.Object().Add<WholeCityMarks>();
    picture.Object().Add<UiPointerRelay>().pressed.Add(
        [self = Self(&popup)](const PointerEvent& event) { self->OnPointerDown(event.position); });
    Ui::Image(frame, "Edge", Filling(-6), Theme::Frame(16, 10), Theme::kInk);

    popup.content = picture.Box();
    // The pin is a child of the picture, so it is placed in the same unscaled units and shrinks
    // with it.
    popup.pin = Ui::Picture(picture.Object(), "Pin", At(Side::kBottomLeft, {}, {120, 120}), Theme::Pointer()).Box();
    // Goes from the tap to the world, on to the nearest street, and back to the picture. Both
    // conversions need the same camera and scale, or the pin would land away from the street.
    popup.aimTap = [camera = Self(&camera)](Vec2 tap) {
        const Vec3 meant = MiniMapHelper::ConvertUIPosToWorldPointPos(tap, camera, MiniMapHelper::kPopupMapScale);
        return MiniMapHelper::ConvertWorldPointPosToUIPos(NearestPointOfStreets(meant), camera,
                                                          MiniMapHelper::kPopupMapScale);
    };
    return popup;
}

}  // namespace

SceneObject& AddFullMapView(SceneObject& parent, const Ui::Spot& spot) {
    SceneObject& view = Ui::Node(parent, "FullMap", spot);
    auto& picture = view.Add<UiRawImage>();
    picture.texture = Texture::RenderTarget(kFullPixels, kFullPixels);
    picture.catchesPointers = true;
    view.Add<GameTouchPadUserMark>().MainRect = picture.Box();
    view.Add<GameZoomPinchOk>();
    view.Add<MapDragPad>();
    // FullMapPicture reads the image's texture when it is enabled and the touch pad in each frame,
    // so both have to be on this object by then.
    view.Add<FullMapPicture>();
    Ui::Image(view, "Edge", Filling(-6), Theme::Frame(16, 10), Theme::kInk);
    return view;
}

TexturePtr AddMap(Player& hero, SceneObject& gameCamera) {
    SceneObject& root = SceneObject::Create("Map");
    root.SetLayer(GameLayers::kMiniMap);
    GameCoreMiniMap& map = AddMapCore(root);
    map.Target = hero.Object();
    map.GameCamera = gameCamera;
    LineMinimap& route = AddRoute(root, hero);

    auto& pointers = map.Object().Add<MiniMapPointers>();
    // Half the camera's height is 100, which is above the route at 40 and still below the lens.
    pointers.heroArrow = AddFlatSprite(map.Object(), "Hero", Theme::Pointer(Theme::kTeal), kCameraHeight / 2, 24, 2);
    pointers.viewCone = map.VisibleAreaImage;
    pointers.destination = route.target;
    pointers.route = route;

    Camera& wholeCity = AddMapCamera(root, "WholeCity", kFullPixels);
    // Has to come before AddMapPopup, which works out the picture's side and scale from it.
    wholeCity.orthographicSize = City::ThePlan().HalfExtent();
    // Starts switched off, so the 1024-pixel picture costs nothing until something turns the
    // camera on.
    wholeCity.Object().SetActive(false);
    hero.pin = AddMapPopup(wholeCity).pin;
    hero.camera2 = wholeCity;
    hero._lineMinimap = route;

    GameMode& mode = Hud::Mode();
    mode.objCameraMinimap_1 = map.MiniMapCamera->Object();
    mode.objCameraMinimap_2 = wholeCity.Object();
    mode.camera_2 = wholeCity;
    mode.roadLayer = LayerBit(GameLayers::kTerrain);
    mode.minimapTarget = route.target;
    mode._lineMinimap = route;
    // The caller gets the texture itself, so its image stays tied to this one even while
    // FullMapPicture points the camera elsewhere.
    return map.MiniMapCamera->target;
}

void DefineMapContent() {
    Library::DefineTemplate(kHighlightPath, [](SceneObject& root) {
        root.SetLayer(GameLayers::kMiniMap);
        auto& ring = root.Add<SpriteView>();
        ring.sprite = Theme::Glow();
        ring.SetMaterial(Material::Unlit(Colors::kWhite, nullptr, Blend::Alpha));
        // Must follow SetMaterial, as it changes the material that the sprite holds at that
        // moment.
        ring.SharedMaterial()->shading = Shading::Ripple;
        root.Add<CircleHighlight>().m_Renderer = ring;
    });
}

}  // namespace Content
