/*
 * Adds three offers to the HUD: a free weapon with a live 3D preview, the time trial panel, and
 * the notice for a task. The preview is drawn by a camera of its own into a texture, and the HUD
 * panel shows that texture as a picture. AddHudOffers ties them together and expects the HUD,
 * GameMode and WeaponSelect to exist by then, because the builders attach to them or look them up.
 */
#include "content/data/offers.h"
#include "content/screens/hud/hud.h"
#include "content/screens/live/live_screens.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "game/core/keys.h"
#include "game/live/offers/task_notices.h"
#include "game/live/weapons/free_weapon_offer.h"
#include "game/live/weapons/time_trial.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/screen_markers.h"
#include "game/ui/hud/weapon_select.h"

namespace Content {
namespace {

using Ui::At;

/// Far below the city. The offer scales its models up forty or fifty times, and each anchor scales them back to fill
/// the picture.
void AddPreviewStudio(FreeWeapon& offer) {
    SceneObject& studio = offer.Object();
    studio.SetLayer(GameLayers::kPreview);
    studio.SetLocalPosition({0, -500, 0});
    const auto anchor = [&](std::string name, Vec3 position, Vec3 angles, float scale) -> SceneObject& {
        SceneObject& object = studio.AddChild(std::move(name), position, Quat::FromAngles(angles));
        object.SetLocalScale(kOne * scale);
        return object;
    };
    // Each anchor has its own place, turn and scale for one class of weapon. At a scale of 40, the
    // melee anchor's 0.05 leaves the model at twice its own size.
    offer.weaponBaseMeele = anchor("Melee", {-0.55f, -0.15f, 0}, {75, 90, 0}, 0.05f);
    offer.weaponBasePistol = anchor("Pistol", {-0.3f, -0.1f, 0}, {-8, 80, 0}, 0.066f);
    offer.weaponBaseRifle = anchor("Rifle", {-0.25f, -0.06f, 0}, {-8, 80, 0}, 0.03f);

    auto& camera = studio.AddChild("Camera", {0, 0, -5}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 0.55f;
    // The camera stands 5 in front of the anchors, so a far limit of 10 reaches just as far behind
    // them.
    camera.farClip = 10;
    camera.layers = LayerBit(GameLayers::kPreview);
    camera.backdrop = Backdrop::Color;
    // A clear background lets the glass panel show around the weapon.
    camera.background = Colors::kClear;
    camera.lighting = Lighting::Studio;
    // The texture is twice as wide as it is high, like the 210 by 105 picture on the HUD, so the
    // weapon is not stretched.
    camera.target = Texture::RenderTarget(512, 256);
    offer.camera = camera;
}

void AddFreeWeapon() {
    auto& offer = SceneObject::Create("FreeWeaponOffer").Add<FreeWeapon>();
    // The studio comes first, because the panel's picture takes its texture from the studio's
    // camera.
    AddPreviewStudio(offer);

    SceneObject& panel =
        Ui::Image(Hud::Game(), "FreeWeapon", At(Side::kTopRight, {-464, -316}, {260, 156}), Theme::Glass()).Object();
    Ui::MakeButton(panel, {&offer, &FreeWeapon::ButtonClick});
    panel.Add<MarkerKeepClear>();
    offer.bg = panel;
    Ui::Node(panel, "Preview", At(Side::kTop, {}, {210, 105})).Add<UiRawImage>().texture = offer.camera->target;
    Ui::VideoMark(panel);
    auto& countdown = panel.Add<TimeFreeWeapon>();
    countdown.txtTime = Ui::Text(panel, "Time", Ui::AlongBottom(36, 24, 8), "", {.size = Theme::kSmallType});
    countdown.imgCoolDown = Ui::Bar(panel, "TimeLeft", Ui::AlongBottom(16, 8, 16), Theme::kOrange);
    offer.timeFreeWeapon = countdown;
}

TimeTrial& AddTrial() {
    auto& trial = Ui::Node(Hud::Trial(), "TimeTrial").Add<TimeTrial>();
    SceneObject& bg = Ui::Image(trial.Object(), "TrialPanel", Ui::Filling(), Theme::Glass()).Object();
    // Only the panel starts switched off. TimeTrial sits on the parent node, so it stays active
    // and can switch the panel on.
    bg.SetActive(false);
    bg.Add<MarkerKeepClear>();
    trial.bg = bg;
    trial.imgIcon = Ui::Picture(bg, "Weapon", Ui::AlongTop(76, 8, 8), nullptr);
    trial.txtTime = Ui::Text(bg, "Time", Ui::AlongBottom(44, 26), "");
    trial.imgBar = Ui::Bar(bg, "TimeLeft", Ui::AlongBottom(16, 10, 14), Theme::kTeal);
    trial.fadeColor = Theme::kRed;
    return trial;
}

void AddTaskNotice() {
    auto& tasks = Ui::Node(Hud::Game(), "Tasks", At(Side::kTopLeft, {28, -482}, {480, 92})).Add<TaskNotification>();
    tasks.weaponSelect = Scenes::FindFirst<WeaponSelect>(Search::All);
    tasks.Object().Add<MarkerKeepClear>();
    UIButton& button =
        Ui::Tile(tasks.Object(), "TaskButton", At(Side::kLeft, {}, {92, 92}), IconSprite("clipboard-alert", true), "",
                 Theme::kOrange, {&tasks, &TaskNotification::ButtonTask});
    tasks.objTask.obj = button.Object();
    tasks.objTask.ease_1 = Ease::OutBack;
    tasks.objNoti = Ui::Badge(button.Object(), "TaskMark").Object().Parent();

    // The left inset of 104 clears the 92 wide button and leaves a gap of 12.
    SceneObject& holder = Ui::Node(tasks.Object(), "TaskPanel", Ui::Filling({104, 0, 0, 0}));
    tasks.objBGSingleTask.canvasGroup = holder.Add<UiGroup>();
    // The row is made without an action, because its handler is a component on the row's own
    // object and can only be added once the row exists. The click is connected below.
    UIButton& row = Ui::Button(holder, "TaskRow", Ui::Filling(), "", Theme::kOrange, {}, Theme::VideoBadge());
    auto& item = row.Object().Add<ItemTaskNotification>();
    item.txtName = Ui::LabelOf(row);
    row.clicked.Add(&item, &ItemTaskNotification::ButtonClick);
    tasks.itemTaskNotification = item;
}

}  // namespace

void AddHudOffers() {
    GameMode& hud = Hud::Mode();
    hud.timeTrial = AddTrial();
    hud.freeWeaponDatas = CrateOffers();
    AddFreeWeapon();
    AddTaskNotice();
}

}  // namespace Content
