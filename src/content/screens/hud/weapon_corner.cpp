/*
 * Builds the weapon group in the top-right corner and wires it to a WeaponSelect, which gets the
 * snap list's press, release and centring events. AddWeaponCorner sets the order: first the shop
 * spot, then the carousel that covers it, then the sub-canvas, and last the tutorial, which needs
 * that canvas. References to the finished parts go to the game mode and the weapon controller.
 * DefineWeaponCornerContent registers the templates for one weapon's panel and for the flying
 * money.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/popups/system_screens.h"
#include "engine/ui/key_binding.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/money_effects.h"
#include "game/ui/hud/screen_markers.h"
#include "game/ui/hud/weapon_select.h"
#include "game/ui/popups/tutorial_aids.h"

namespace Content {
namespace {

using Ui::At;
using Ui::Centered;
using Ui::Filling;

constexpr const char *kPanelPath = "Hud/WeaponPanel", *kMoneyFlyPath = "Hud/MoneyFly";
// The corner is 456 wide and the carousel 330, which leaves 126 on the left for the shop button.
// Both are 146 high, so their tops and bottoms line up, and the tutorial's hole relies on that.
constexpr Vec2 kCornerSize{456, 146}, kCornerOffset{-28, -146};
constexpr Vec2 kCarouselSize{330, 146};
constexpr int kSlotCount = 5;

void AddCarousel(WeaponSelect& select) {
    SceneObject& glass =
        Ui::Image(select.Object(), "Carousel", At(Side::kRight, {}, kCarouselSize), Theme::Glass()).Object();
    Ui::Image(glass, "Spotlight", Filling({-10, -24, -10, 4}), Theme::Glow(), Hex(0xd6e4ff).WithAlpha(0.85f));
    select.objSelected = Ui::Image(glass, "Selected", Filling(-3), Theme::Frame(28, 6), Theme::kBrass).Object();
    select.objSelected->SetActive(false);
    Ui::Icon(glass, "Previous", At(Side::kLeft, {-6, 0}, {52, 52}), "chevron-left", Theme::kSoftText);
    Ui::Icon(glass, "Next", At(Side::kRight, {6, 0}, {52, 52}), "chevron-right", Theme::kSoftText);

    UiSnapList& list = Ui::SnapList(glass, "Weapons", Filling(4), 200);
    const Ref<WeaponSelect> self = select;
    list.tapAdvances = true;
    list.pressed.Add(self, &WeaponSelect::OnPointerDown);
    // OnPointerUp takes an argument that the released event does not supply, so a lambda passes
    // false.
    list.released.Add([self] { self->OnPointerUp(false); });
    list.centring.Add(self, &WeaponSelect::Centering);
    list.centred.Add(self, &WeaponSelect::Centered);
    Ui::BindKeys(list.Object(), {Key::Q});
    select.scrollSnap = list;
    select.ItemWeaponSelectPrefab = Library::Template(kPanelPath).Get<ItemWeaponSelect>();

    // The ammunition count and the word MELEE use the same strip at the bottom and would overlap
    // if both were shown. They go into separate lists of the game mode, so that each can be
    // switched by itself.
    SceneObject& firearm = Ui::Node(glass, "Firearm");
    select.objNeedAmmo = Ui::Node(firearm, "NeedAmmo");
    select.objNeedAmmo->SetActive(false);
    Ui::Pulse(Ui::Image(*select.objNeedAmmo, "Frame", Filling(-3), Theme::Frame(28, 6), Theme::kRed).Object(), 1.04f);
    select.txtNumber = Ui::Text(firearm, "Ammo", Ui::AlongBottom(40, 4, 40), "", {.size = 34});
    SceneObject& melee = Ui::Text(glass, "Melee", Ui::AlongBottom(40, 4, 40), "MELEE",
                                  {.size = Theme::kSmallType, .color = Theme::kSoftText})
                             .Object();
    Hud::Mode().weaponIcons.emplace_back(firearm);
    Hud::Mode().meleeIcons.emplace_back(melee);

    // The dots sit astride the glass's top edge, off the weapon's icon. Each has a dark rim inside a white one, so that
    // it reads on the glass, the icons, the sky and the street alike; the others are dark beside the lit one.
    constexpr float kPip = 32, kPipGap = 12, kPipEdge = 3;
    // Raising the row by 16, half a dot, puts its middle on the glass's edge. Each dot gets 32 +
    // 12 = 44 of width, 220 for the five.
    SceneObject& pips =
        Ui::Row(glass, "Pips", At(Side::kTop, {0, kPip / 2}, {kSlotCount * (kPip + kPipGap), kPip}), kPipGap).Object();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        UiImage& pip = Ui::Image(pips, Format("Pip{}", slot + 1), Centered({kPip, kPip}), Theme::Disc());
        // The ring reaches 3 past the dot on each side, so neighbours that are 12 apart still have
        // 6 between their rims.
        Ui::Image(pip.Object(), "Edge", Filling(-kPipEdge), Theme::Ring(20), Theme::kText);
        Ui::Image(pip.Object(), "Rim", Filling(), Theme::Ring(25), Theme::kInk);
        // Added in slot order, so index 0 belongs to the object named Pip1.
        select.pips.push_back(&pip);
    }
    select.pipLit = Theme::kBrass;
    select.pipDim = Theme::kNight;
}

/// The button that is not needed waits behind the carousel, which hides it.
void AddShopSpot(WeaponSelect& select) {
    // Measured from the right edge of the 146-wide spot. A shown button covers 26 to 134. A hidden
    // one covers 188 to 296, wholly past the edge, so the clip cuts it off.
    constexpr Vec2 kSize{108, 108}, kShown{-12, 6}, kHidden{150, 6};
    SceneObject& spot = Ui::Node(select.Object(), "ShopSpot", At(Side::kLeft, {-20, 0}, {146, 180}));
    spot.Add<UiClip>();
    const auto place = [&](Vec2 offset) { return At(Side::kRight, offset, kSize); };
    select.shopActivePoint = Ui::Node(spot, "Shown", place(kShown)).Get<UiRect>();
    select.shopInActivePoint = Ui::Node(spot, "Hidden", place(kHidden)).Get<UiRect>();

    UIButton& shop = Ui::Tile(spot, "Shop", place(kShown), IconSprite("cart", true), "SHOP", Theme::kBrass,
                              {&Hud::Mode(), &GameMode::ShowPopupShop});
    Ui::BindKeys(shop.Object(), {Key::B});
    Ui::Shine(shop.Object());
    UIButton& buy = Ui::Tile(spot, "BuyAmmo", place(kHidden), Theme::Coin(), "AMMO", Theme::kGreen,
                             {&select, &WeaponSelect::ButtonAddAmmo});
    Ui::BindKeys(buy.Object(), {Key::B});
    // Shop and BuyAmmo share the key B, and BuyAmmo starts inactive at its hidden place.
    buy.Object().SetActive(false);
    select.imgButtonShop = shop.Get<UiImage>();
    select.imgButtonBuyAmmo = buy.Get<UiImage>();

    SceneObject& flight = Ui::Node(select.Object(), "MoneyFlight", At(Side::kLeft, {}, kSize));
    select.moneyFlyContent = flight.Get<UiRect>();
    select.firstPoint = Ui::Node(flight, "From", Centered({})).Get<UiRect>();
    // The target point lies 40 to the left of the start and 130 below it.
    select.nextPoint = Ui::Node(flight, "To", Centered({}, {-40, -130})).Get<UiRect>();
    select.MoneyFlyPrefab = Library::Template(kMoneyFlyPath);
}

TutorialUseWeapon& AddWeaponTutorial(WeaponSelect& select, UiCanvas& lifted) {
    auto& tutorial = Ui::Node(Hud::Notices(), "WeaponTutorial").Add<TutorialUseWeapon>();
    SceneObject& root = tutorial.Object();
    tutorial.weaponSelect = select;
    tutorial.canvasWeaponSelect = lifted;
    tutorial.canvasGroup = root.Add<UiGroup>();
    tutorial.canvasGroup->alpha = 0;

    // Frames the carousel with a margin of 20 on each side. The offset moves from (-28, -146) to
    // (-8, -126), and the size grows from 330 by 146 to 370 by 186. Built from the corner's
    // constants, the hole follows when they change.
    UiImage& hole =
        Ui::Image(root, "Dim", At(Side::kTopRight, kCornerOffset + Vec2{20, 20}, kCarouselSize + Vec2{40, 40}), nullptr,
                  Theme::kDim);
    hole.material = HoleMaterial(false);
    hole.Object().SetActive(false);
    tutorial.bgTutorial = hole.Box();

    UIButton& tap = Ui::MakeButton(Ui::Blocker(root, "TapToContinue").Object(),
                                   {&tutorial, &TutorialUseWeapon::ButtonTapToContinue});
    // Pressing does not scale the button, which as a blocker covers far more than its prompt.
    tap.isScale = false;
    tap.Object().SetActive(false);
    // The keys that move a dialogue on, so that no one with the cursor held has to find it first.
    tap.Object().Add<UiKeyBinding>().keys = {Key::Space, Key::Return, Key::MouseLeft};
    Ui::Text(tap.Object(), "Prompt", At(Side::kBottom, {0, 160}, {700, 80}), "Tap to continue",
             {.size = Theme::kTitleType});
    tutorial.objButtonTapToContinue.obj = tap.Object();

    // The carousel ends 146 + 146 = 292 below the top, so the hint starts 28 under it.
    SceneObject& hint = Ui::Node(root, "Swipe", At(Side::kTopRight, {-28, -320}, {720, 300}));
    Ui::Text(hint, "Advice", Ui::AlongBottom(110),
             "<icon=chevron-double-left> Swipe to change weapon <icon=chevron-double-right>",
             {.size = Theme::kButtonType});
    tutorial.imgHand.img = Ui::Picture(hint, "Hand", At(Side::kTopRight, {-70, 20}, {170, 170}), Theme::Hand());
    Ui::Pulse(tutorial.imgHand.img->Object(), 1.15f);
    tutorial.objSwipe.obj = hint;
    // One assignment gives the swipe hint and the tap prompt the same easing.
    tutorial.objSwipe.ease_1 = tutorial.objButtonTapToContinue.ease_1 = Ease::OutBack;
    return tutorial;
}

}  // namespace

void AddWeaponCorner(GameHeroWeaponController& weapons) {
    GameMode& mode = Hud::Mode();
    auto& select = Ui::Node(Hud::Game(), "Weapon", At(Side::kTopRight, kCornerOffset, kCornerSize)).Add<WeaponSelect>();
    select.Object().Add<MarkerKeepClear>();
    select.WeaponController = weapons;
    // Comes before AddCarousel so that the carousel is the later sibling and is drawn over the
    // hidden button.
    AddShopSpot(select);
    AddCarousel(select);
    SceneObject& carousel = select.Object().At("Carousel");
    mode._weaponSelect = select;
    mode.weaponHighlightCanvas = Ui::SubCanvas(carousel, kLiftedOrder);
    mode.weaponHighlightGraphicRaycaster = carousel.Get<UiHitTester>();
    // The count's label is made in AddCarousel, so this has to follow it. The mode and the weapon
    // controller share that one label.
    mode.txtAmmo = weapons.AmmoText = select.txtNumber;
    // The canvas is dereferenced here, so weaponHighlightCanvas must have been set above.
    mode.tutorialUseWeapon = AddWeaponTutorial(select, *mode.weaponHighlightCanvas);
}

void DefineWeaponCornerContent() {
    Library::DefineTemplate(kPanelPath, [](SceneObject& root) {
        // The height of 138 is the carousel's 146 less the list's margin of 4 at the top and
        // bottom; the width of 200 is the figure given to Ui::SnapList.
        Ui::Put(root, Centered({200, 138}));
        root.Add<ItemWeaponSelect>().imgIcon = Ui::Picture(root, "Icon", Filling({0, 2, 0, 32}), nullptr);
    });
    Library::DefineTemplate(kMoneyFlyPath, [](SceneObject& root) {
        auto& fly = root.Add<MoneyFly>();
        fly.rect = Ui::Put(root, Centered({220, 60}));
        // Gives the coin and the amount one common alpha, so they can be faded together.
        fly._canvasGroup = root.Add<UiGroup>();
        Ui::Picture(root, "Coin", At(Side::kLeft, {}, {56, 56}), Theme::Coin());
        fly.txtMoneyFly = Ui::Text(root, "Amount", Filling({64, 0, 0, 0}), "",
                                   {.size = 48, .color = Theme::kBrass, .align = Side::kLeft});
    });
}

}  // namespace Content
