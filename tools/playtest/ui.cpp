// What scripts can read and set up of the popups, the HUD and the map.

#include "engine/ui/ui.h"
#include "driver.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/scene/tween_motion.h"
#include "engine/storage/archive.h"
#include "engine/ui/query.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/live/weapons/weapon_popup.h"
#include "game/quests/collectibles.h"
#include "game/quests/missions/mission_screens.h"
#include "game/ui/hud/dialogue.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/hud/screen_markers.h"
#include "game/ui/hud/weapon_select.h"
#include "game/ui/map/map_popup.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/popups/system_popups.h"

namespace Playtest {
namespace {

// Follows its pointers unchecked, so it may be called only with a mode whose HUD is set up; the
// state source passes an enabled one.
Json DescribeHud(const GameMode& mode) {
    const WeaponSelect& carousel = *mode._weaponSelect;
    const GameUIMarkShow& marker = *GameUIMarkControl::Instance()->m_StaticMark.mark.As<GameUIMarkShow>();
    // The label's text up to the first space is read as the number: "120 m" gives 120. Without a
    // space the whole text is tried, and what is no number counts as 0.
    const std::string& distance = marker.m_DistanceLabel->text;
    return Json::Object{{"panels", Count(carousel.lstWeaponID)},
                        {"panel", carousel.curWeaponCenter},
                        {"ammo", carousel.txtNumber->text},
                        {"ammoRed", carousel.txtNumber->color == Colors::kRed},
                        {"dialogue", GameDialogPopupControl::Instance()->IsShowing()},
                        {"marker", UiQuery::IsShown(marker.Object())},
                        {"markerMetres", ParseInt(distance.substr(0, distance.find(' '))).value_or(0)},
                        {"danger", DangerIndicator::Instance()->IsActive},
                        {"mapLifted", mode.minimapHighlightCanvas->overrideSorting},
                        {"weaponLifted", mode.weaponHighlightCanvas->overrideSorting}};
}

std::vector<SceneObject*> Arrows(const GameCoreMiniMap& map) {
    std::vector<SceneObject*> shown = map.WorldSpace->Object().Children();
    // Works on a copy of the child list, so erasing leaves the scene alone. The name is tested
    // first, which means only an active ArrowIcon needs to have a SpriteView; one that is fully
    // transparent counts as not shown.
    std::erase_if(shown, [](const SceneObject* mark) {
        return mark->Name() != "ArrowIcon" || !mark->Active() || mark->Get<SpriteView>()->color.a == 0;
    });
    return shown;
}

Json DescribeMap(const GameCoreMiniMap& map, const LineMinimap& route) {
    return Json::Object{{"centre", ToJson(map.Object().Position())},
                        {"size", ToJson(map.MiniMapCamera->orthographicSize)},
                        {"coneYaw", ToJson(Heading(map.VisibleAreaImage->Right()))},
                        {"arrows", Count(Arrows(map))},
                        {"routeCorners", Count(route._lineRenderer->points)},
                        {"routeEnd", ToJson(route.target->Position())}};
}

/// The toasts shown since the driver began, the line of the one on the screen, and that of the last one shown, which
/// a script may only get to see after it has closed (as one shown while the city loads).
struct Toasts {
    int shown = 0;
    std::string line;
    std::string last;
};

// Made on first use, so it is ready whichever of the start-up objects asks first. The watch below
// writes it and the state source reads it.
Toasts& SeenToasts() {
    static Toasts toasts;
    return toasts;
}

const FrameWatch kToastWatch([](const Driver&) {
    const Ref<PopupNotification> toast = PopupNotification::Instance();
    // A missing or inactive toast gives an empty line, which is how its closing is noticed.
    std::string line = toast && toast->Object().Active() ? toast->txtContent->text : "";
    Toasts& toasts = SeenToasts();
    // Counts changes of the line, not frames. The lines "", A, A, "", A make two toasts, and A
    // followed directly by B makes two as well, but A replaced by another A without a gap stays
    // one.
    if (!line.empty() && line != toasts.line) {
        ++toasts.shown;
        toasts.last = line;
    }
    // Stored even when empty, or the same words shown again later would not count as new. It comes
    // last because the move gives the line away.
    toasts.line = std::move(line);
});

const StateSource kUiState([](Json& state) {
    state.Set("toast", SeenToasts().line);
    state.Set("toasts", SeenToasts().shown);
    state.Set("lastToast", SeenToasts().last);
    Json::Array popups;
    if (const Ref<PopupManager> manager = PopupManager::Instance())
        for (const Ref<BasePopup>& popup : manager->OpenPopups()) popups.emplace_back(popup->Object().Name());
    // A mission's windows offer its fight, or another try, and hold the game until they are answered.
    for (const Ref<GameDefeatMissionShow>& window : Scenes::FindAll<GameDefeatMissionShow>())
        popups.emplace_back(window->Object().Name());
    state.Set("popups", std::move(popups));
    // A mode that is present but disabled is treated like none, which turns both hud and map into
    // null instead of leaving stale values.
    const Ref<GameMode> mode = GameMode::Instance() && GameMode::Instance()->Enabled() ? GameMode::Instance() : nullptr;
    state.Set("hud", mode ? DescribeHud(*mode) : Json());
    // The key exists only while this control does; its value is the sum over all sets, so sets
    // with 2 and 3 finds give 5.
    if (const auto finds = GameCollectionPickUpsControl::Instance()) {
        int found = 0;
        for (const auto& [set, count] : finds->countAmmount) found += count;
        state.Set("collectibles", found);
    }
    // Depends on the mode as well because the route line is reached through it.
    state.Set("map", mode ? DescribeMap(*GameCoreMiniMap::Instance(), *mode->_lineMinimap) : Json());
});

/// No popup or question lies over that point of it.
bool IsInFront(const SceneObject& object, Vec2 point) {
    // Looks at the topmost object under the point and climbs from it to the popup it belongs to. A
    // HUD text under an open popup meets that popup and, not being part of it, is not in front;
    // the popup's own label is. With nothing there, or nothing of a popup, the object is in front.
    const Ref<SceneObject> top = UiPointers::TopAt(point);
    Ref<Component> cover = top ? top->GetAbove<BasePopup>() : nullptr;
    // Asked for separately, as the search for a BasePopup has come back empty by then.
    if (top && !cover) cover = top->GetAbove<GameUniversalYesNoPopup>();
    return !cover || object.IsWithin(cover->Object());
}

// Only the centre is tested, so a popup that covers just an edge of the text does not take it out
// of the layout check.
bool IsInFront(const UiQuery::Text& text) { return IsInFront(*text.object, text.area.Center()); }

/// Something that must lie on nothing else: a screen marker, with its label, or a panel that markers keep off.
struct Keeper {
    std::string name;
    Rect area;
};

/// The markers in front, each named by its label when it has one.
std::vector<Keeper> ShownMarkers(const std::vector<UiQuery::Text>& texts) {
    std::vector<Keeper> markers;
    for (const SceneObject* marker : GameUIMarkControl::Instance()->m_MarkParent->Children()) {
        const std::optional<Rect> area = UiQuery::Footprint(*marker);
        // A marker without a footprint has no area to compare and is skipped, as is one behind a
        // popup.
        if (!area || !IsInFront(*marker, area->Center())) continue;
        // Searches the texts it is given, which the caller has already thinned out; a marker whose
        // label was dropped there goes by its object's name.
        const auto label =
            std::ranges::find_if(texts, [&](const UiQuery::Text& text) { return text.object->IsWithin(*marker); });
        markers.push_back({label == texts.end() ? marker->Name() : Format("the marker \"{}\"", label->text), *area});
    }
    return markers;
}

std::vector<Keeper> ShownKeptClear() {
    std::vector<Keeper> panels;
    for (const Ref<MarkerKeepClear>& panel : MarkerKeepClear::Shown()) {
        const Rect area = panel->Get<UiRect>()->ScreenRect();
        // The panel's rect is where it would be drawn, so being shown and being in front are both
        // tested before markers have to avoid it.
        if (UiQuery::IsShown(panel->Object()) && IsInFront(panel->Object(), area.Center()))
            panels.push_back({Format("the panel {}", panel->Object().Name()), area});
    }
    return panels;
}

/// Markers keep off the texts, the panels that ask for it, and one another.
void CheckMarkers(const std::vector<UiQuery::Text>& texts, float slack) {
    // Asks whether there is a control before calling Instance(), and leaves quietly when the scene
    // has no markers to check.
    if (!GameUIMarkControl::InstanceExist() || !GameUIMarkControl::Instance()->m_MarkParent) return;
    std::vector<Keeper> others = ShownKeptClear();
    for (const UiQuery::Text& text : texts)
        if (!text.object->IsWithin(*GameUIMarkControl::Instance()->m_MarkParent))
            others.push_back({Format("\"{}\"", text.text), text.area});
    const std::vector<Keeper> markers = ShownMarkers(texts);
    for (auto marker = markers.begin(); marker != markers.end(); ++marker) {
        // Both sides of each comparison are shrunk by the slack, so rects that touch or overlap by
        // a hair do not fail.
        const Rect ink = marker->area.Grown(-slack);
        // Starts one past the current marker: no marker is compared with itself and each pair is
        // seen once, as 1-2, 1-3 and 2-3 for three markers.
        for (auto other = marker + 1; other != markers.end(); ++other)
            if (ink.Overlaps(other->area.Grown(-slack))) Fail(Format("{} lies on {}", marker->name, other->name));
        for (const Keeper& other : others)
            if (ink.Overlaps(other.area.Grown(-slack))) Fail(Format("{} lies on {}", marker->name, other.name));
    }
}

const Command kCheckLayout(
    "check-layout",
    " (fails if a text at rest leaves the screen or its rect, or lies on another, or a marker lies on anything)",
    [](Driver&, const Args&) {
        constexpr float kSlackPixels = 4;
        std::vector<UiQuery::Text> texts = UiQuery::Texts();
        // A text on its way in or out, as a toast slides past the screen's edge, is judged once it is at rest.
        std::erase_if(texts, [](const UiQuery::Text& text) {
            return !IsInFront(text) || text.object->GetAbove<UiClip>() || TweenCarries(*text.object);
        });
        // Has to come before the marker texts are removed, because the markers take their names
        // from them.
        CheckMarkers(texts, kSlackPixels);
        // The labels were judged above as part of their markers, so the rules for ordinary texts
        // no longer apply to them.
        std::erase_if(texts, [](const UiQuery::Text& text) { return Contains(text.object->Path(), "Markers"); });
        const Rect screen = Rect::Between({}, Screen::Size());
        for (const UiQuery::Text& text : texts) {
            const Rect ink = text.area.Grown(-kSlackPixels);
            // Two opposite corners are enough: if both are on the screen, so is the whole rect
            // between them.
            if (!screen.Contains(ink.Min()) || !screen.Contains(ink.Max()))
                Fail(Format("\"{}\" leaves the screen", text.text));
            // The text's area and the rect laid out for it are separate measures, which is why one
            // can outgrow the other.
            if (ink.width > text.object->Get<UiRect>()->ScreenRect().width)
                Fail(Format("\"{}\" is wider than its rect", text.text));
            // Compares addresses rather than words, so two labels that read the same are still
            // checked against each other.
            for (const UiQuery::Text& other : texts)
                if (&other != &text && ink.Overlaps(other.area.Grown(-kSlackPixels)))
                    Fail(Format("\"{}\" lies on \"{}\"", text.text, other.text));
        }
    });

const Command kTapFullMap("tap-full-map", "PATH  (a finger on that object's place on the full map)",
                          [](Driver& driver, const Args& args) {
                              const Ref<SceneObject> picture = UiQuery::Find("FullMap");
                              if (!picture) Fail("the full map is not on the screen");
                              // The object's place in the map camera's view, as a share of its
                              // width and height, because the picture shows what that camera sees.
                              const Vec3 seen = GameCoreMiniMap::Instance()->MiniMapCamera->WorldToViewport(
                                  Scenes::At(args.Rest(0)).Position());
                              const Rect area = picture->Get<UiRect>()->ScreenRect();
                              // Turns the share into a screen point: 0.5 and 0.25 on a picture of
                              // 400 by 400 that starts at 100, 50 give 300, 150. An object outside
                              // the camera's view gives a share outside 0 to 1, and the tap misses
                              // the picture.
                              driver.TapPoint(area.Min() + area.Size() * seen.XY());
                          });

const Command kDialogue("dialogue", "ACTOR LINE...  (set-up: each further word is a line)",
                        [](Driver&, const Args& args) {
                            GameDialogPopup dialogue{args.Rest(0), false, {}};
                            // Starts at 1 because word 0 is the actor, who speaks each line:
                            // "Guard Hello Bye" makes two lines, both by Guard.
                            for (int line = 1; line < args.Size(); ++line)
                                dialogue.Replics.push_back({args.Text(0), args.Text(line)});
                            GameDialogPopupControl::Instance()->StartDialog(Engine::ToJson(dialogue).Text());
                        });

const Command kFeed("feed", "KIND TEXT  (set-up)", [](Driver&, const Args& args) {
    // An unknown name gives no value and fails here, before it is dereferenced.
    const std::optional<GameMessageType> kind = ParseEnum<GameMessageType>(args.Text(0));
    if (!kind) Fail("there is no such kind of message");
    GameInGameLogControl::Instance()->RegisterNewMessage(*kind, args.Rest(1));
});

const Command kEmptyGun("empty-gun", " (set-up: the gun in hand and its stock)", [](Driver&, const Args&) {
    GameHeroWeaponController& weapons = *GameMode::Instance()->_weaponSelect->WeaponController;
    // Needs a ranged weapon in hand; the result is used without a check.
    const Ref<GameRangedWeapon> gun = weapons.CurrentWeapon().As<GameRangedWeapon>();
    gun->SetAmmoInCartridgeCount(0);
    // The stock is emptied along with the cartridge, or a reload could fill the gun again. Saving
    // follows so that the zero is what gets stored, and the text is refreshed last, when both
    // counts are final.
    gun->AmmoContainer->SetAmmoCount(0);
    gun->AmmoContainer->SaveAmmo();
    weapons.UpdateAmmoText(gun);
});

const Command kHudOffer("hud-offer", "stamina|trial|weapon-tutorial  (set-up)", [](Driver&, const Args& args) {
    GameMode& mode = *GameMode::Instance();
    // Any word but the two named ones ends in the last branch, the trial offer, which needs the
    // mode to have a free weapon to give.
    if (args.Text(0) == "stamina")
        mode.ShowPopupStamina();
    else if (args.Text(0) == "weapon-tutorial")
        mode.ShowTutorialSelectWeapon({});
    else
        PopupWeaponBox::ShowPaused(mode.GetFreeWeaponDataByID(false).value(), {});
});

}  // namespace
}  // namespace Playtest
