// The store's panels for gems, the exchange, VIP ranks and levels.

#include "content/art/models/models.h"
#include "content/data/catalogue.h"
#include "content/screens/store/store_screens.h"
#include "content/sound/sounds.h"
#include "engine/render/sprite.h"
#include "game/store/items/registry.h"
#include "game/store/popups/coin_shop.h"
#include "game/store/popups/free_gems.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/exchange.h"
#include "game/store/values/rank_screens.h"
#include "game/store/values/value_displays.h"
#include "game/ui/popups/widgets.h"

namespace Content::StoreUi {
namespace {

using Store = GameStoreControl;

// The first goes into the exchange rate asset, the second into the level screen's cost of
// experience.
constexpr int kMoneyPerGem = 80, kMoneyPerExperience = 3;

// Makes the blank offer that the gems panel hands to its view controller. The labels and the
// picture start empty; only the button has a fixed caption.
GameInappShow& BlankGemOffer() {
    SceneObject& root = Blank("FreeGems", {420, 430});
    SceneObject& card = Ui::Image(root, "Card", Ui::Filling(), Theme::Card(Theme::kViolet.Shaded(0.75f))).Object();
    auto& offer = root.Add<GameInappShow>();
    // The offer component sits on the root, while all that is visible goes on the child card. The
    // group and the presenter are on the card too, apart from the root.
    offer.m_Content = card;
    card.Add<UiGroup>();
    offer.m_Presenter = card.Add<GamePresentationUICompo>();
    offer.m_Presenter->m_Config = Library::MakeAsset<GamePresentationSetup>("GemOfferEntry");
    offer.m_Presenter->m_Config->config = {.alphaCurve = FadeCurve(), .animationSpeed = 4, .deltaPosition = 60};
    // Shares its centre with the picture and is added first, so it lies behind and shows 50 units
    // on each side: 300 against 200.
    Ui::Sunburst(card, Ui::Centered({300, 300}, {0, 80}));
    offer.m_Icon = Ui::Picture(card, "Picture", Ui::Centered({200, 200}, {0, 80}), nullptr);
    offer.m_CountLabel = Ui::Text(card, "Count", Ui::AlongBottom(70, 124), "", {.size = Theme::kTitleType});
    offer.m_BonusLabel = Ui::Text(card, "Bonus", Ui::AlongTop(40, 10), "");
    offer.m_PriceLabel = Ui::Text(card, "Price", Ui::AlongBottom(40, 10), "");
    offer.m_BuyButton = Ui::Button(card, "Watch", Ui::AlongBottom(100, 18, 24), "FREE", Theme::kOrange,
                                   {&offer, &GameInappShow::BuyClick}, Theme::VideoBadge());
    return offer;
}

SceneObject& AddGemsPanel(SceneObject& parent, Store& store) {
    // The close button goes through the store instead of switching the panel off itself, so the
    // store's own method handles both opening and closing.
    const Sheet sheet = AddSheet(parent, "GemsPanel", "GEMS", {760, 720}, Theme::kViolet,
                                 Calling(store, [](Store& it) { it.ActivateGemsPanel(false); }));
    auto& view = sheet.root.Add<InappViewController>();
    view.m_RecordsHolder = Ui::Row(sheet.body, "Offers", Ui::AlongTop(440)).Object();
    view.m_RewardViewObject = BlankGemOffer();
    view.m_AudioClick = SoundOf(Sfx::Click);
    view.m_GemPacks = Library::MakeAsset<GemPacks>("GemPacks");
    // Copies the sprite, because the next line changes it and the one that `ModelIcon` returned
    // must keep its own scale.
    Sprite icon = *ModelIcon("GemPile");
    icon.pixelsPerUnit = icon.region.width / 2;  // The offer shows it at its own size, which this makes 200 units.
    view.m_GemPacks->FreeGemsIcon = std::make_shared<Sprite>(icon);
    Ui::Button(sheet.body, "Bank", Ui::At(Side::kBottom, {}, {420, 112}), "MORE GEMS", Theme::kBlue,
               [] { PopupShopCoin::Show(ShopCoinType::Gem); });
    return sheet.root;
}

/// One side of the trade. Returns the labels of the balance and of the amount.
std::pair<Ref<UiText>, Ref<UiText>> AddTradeSide(SceneObject& body, Vec2 side, std::string caption, SpritePtr icon) {
    // The caption is both the node's name and, in capitals, the text shown. The same layout serves
    // both sides, and `side` alone decides which top corner it hangs from.
    SceneObject& card = Ui::Image(body, caption, Ui::At(side, {0, -60}, {470, 210}), Theme::Card()).Object();
    Ui::Text(card, "Caption", Ui::AlongTop(46, 10), ToUpper(caption), {.size = 32, .color = Theme::kSoftText});
    Ui::Picture(card, "Icon", Ui::At(Side::kLeft, {30, 0}, {96, 96}), std::move(icon));
    Ui::Text(card, "Have", Ui::At(Side::kBottomLeft, {30, 12}, {200, 40}), "You have",
             {.size = Theme::kSmallType, .color = Theme::kSoftText, .align = Side::kLeft});
    // The balance comes first and the amount second. Callers unpack the pair by position, and both
    // have the same type, so a swap here would compile and show each number in the other's place.
    return {
        Ui::Text(card, "Balance", Ui::AlongBottom(40, 12, 30), "", {.size = Theme::kSmallType, .align = Side::kRight}),
        Ui::Text(card, "Amount", Ui::Filling({140, 56, 30, 56}), "", {.size = 76, .align = Side::kRight})};
}

// Adds what changes or confirms the trade: the slider with its two step buttons, then the row of
// actions along the bottom.
void AddExchangeControls(GameExtendedConvertManager& panel, SceneObject& body, Store& store) {
    using Panel = GameExtendedConvertManager;
    // Lies level with the round buttons: 316 plus half of 60 and 296 plus half of 100 both give
    // 346. The side margin of 150 clears their width of 100 and leaves a gap of 50.
    panel.m_ExchangeSlider = Ui::Slider(body, "Steps", Ui::AlongTop(60, 316, 150));
    panel.m_ExchangeSlider->wholeNumbers = true;
    panel.m_ExchangeSlider->changed.Add(&panel, &Panel::OnSliderValueChanged);
    panel.m_MinusButton = Ui::RoundButton(body, "Less", Ui::At(Side::kTopLeft, {0, -296}, {100, 100}), "minus",
                                          Theme::kBlue, {&panel, &Panel::Decrease});
    panel.m_PlusButton = Ui::RoundButton(body, "More", Ui::At(Side::kTopRight, {0, -296}, {100, 100}), "plus",
                                         Theme::kBlue, {&panel, &Panel::Increase});
    // Holding either button repeats it. After the delay of 0.4, the interval falls in a straight
    // line from 0.12 to 0.02, so long changes speed up.
    for (const Ref<UiButton>& button : {panel.m_MinusButton, panel.m_PlusButton}) {
        auto& repeat = button->Object().Add<GameButtonRepeat>();
        repeat.m_repeatDelay = 0.4f;
        repeat.m_RepeatRetriggerIntervalCurve = Curve::Straight({{0, 0.12f}, {0.4f, 0.02f}});
    }

    SceneObject& row = Ui::Row(body, "Buttons", Ui::AlongBottom(112), 20).Object();
    panel.m_GetGemButton = Ui::Button(row, "GetGems", Ui::Centered({300, 112}), "GET GEMS", Theme::kViolet,
                                      Calling(store, [](Store& it) { it.ActivateGemsPanel(true); }))
                               .Object();
    panel.m_ExchangeButton =
        Ui::Button(row, "Trade", Ui::Centered({320, 112}), "EXCHANGE", Theme::kBlue, {&panel, &Panel::Exchange});
    // Gets three listeners, in the order trade, follow-up, switch the panel off. The purchase
    // relies on the money from the trade, so the follow-up must not be put ahead of it.
    UIButton& andBuy = Ui::Button(row, "TradeAndBuy", Ui::Centered({480, 112}), "EXCHANGE & BUY", Theme::kGreen,
                                  {&panel, &Panel::Exchange});
    andBuy.clicked.Add(&panel, &Panel::DoOnExchangeEvent);
    andBuy.clicked.Add(Switching(panel.Object(), false));
    // Starts hidden, so the plain exchange is what shows at first. The panel keeps the object to
    // be able to bring the button up.
    panel.m_ExtendedButton = Hidden(andBuy.Object());
}

GameExtendedConvertManager& AddExchangePanel(SceneObject& parent, Store& store) {
    const Sheet sheet = AddSheet(parent, "ExchangePanel", "EXCHANGE", {1200, 780}, Theme::kBrass,
                                 Calling(store, [](Store& it) { it.ActivateMoneyPanel(false, nullptr); }));
    SceneObject& body = sheet.body;
    // One rate asset serves both the processor and the rate label, so the rate shown and the rate
    // traded cannot drift apart. At 80, paying 5 gems comes to 400 coins.
    auto& rate = Library::MakeAsset<GameConvertSetup2>("ExchangeRate");
    rate.rate = kMoneyPerGem;
    auto& panel = sheet.root.Add<GameExtendedConvertManager>();
    panel.m_Processor = Library::MakeAsset<GameConvertCurrency>("Exchange");
    panel.m_Processor->m_Config = rate;

    auto& rateView = body.Add<GameConvertRateView>();
    rateView.m_Config = rate;
    rateView.m_GemIconId = kGemMark;
    rateView.m_MoneyIconId = kMoneyMark;
    rateView.m_Delimer = " ";
    rateView.m_Label = Ui::Text(body, "Rate", Ui::AlongTop(50), "");
    // Takes the balance first and the amount second, the order in which `AddTradeSide` returns
    // them.
    std::tie(panel.m_BalanceInCurrencyLabel, panel.m_InCurrencyLabel) =
        AddTradeSide(body, Side::kTopLeft, "You pay", Theme::Gem());
    std::tie(panel.m_BalanceOutCurrencyLabel, panel.m_OutCurrencyLabel) =
        AddTradeSide(body, Side::kTopRight, "You get", Theme::Coin());
    Ui::Icon(body, "Arrow", Ui::At(Side::kTop, {0, -120}, {96, 96}), "arrow-right-bold");

    // The VIP bonus and the button that offers VIP share this spot, so they cover each other
    // whenever both are active. The panel gets both objects to switch between them.
    const Ui::Spot vipSpot = Ui::At(Side::kBottomRight, {0, 140}, {380, 80});
    panel.m_ProfitLabel =
        Ui::Text(body, "After", Ui::At(Side::kBottomLeft, {0, 140}, {700, 80}), "", {.align = Side::kLeft});
    // The marks are joined on with plus signs and not with `Format`, so that `{g}` and `{m}` reach
    // the panel unchanged as places for the two balances.
    panel.m_ProfitLabelFormat = std::string("Afterwards:  ") + kGemMark + " {g}   " + kMoneyMark + " {m}";
    panel.m_RemainigBalanceRect = panel.m_ProfitLabel->Object();
    panel.m_RemainigBonusOutCurrencyLabel =
        Ui::Counter(body, "VipBonus", vipSpot, Theme::Medallion("crown", Theme::kViolet));
    // `Counter` returns only the label. Its parent is taken so that the medallion is switched
    // together with the number.
    panel.m_VipObject = panel.m_RemainigBonusOutCurrencyLabel->Object().Parent();
    panel.m_GetVipButton = Ui::Button(body, "GetVip", vipSpot, "VIP GETS MORE", Theme::kViolet,
                                      Calling(store, [](Store& it) { it.ActivateVipPanel(true); }))
                               .Object();
    AddExchangeControls(panel, body, store);
    return panel;
}

// The offered card is larger and brighter than its neighbours. In a row the widths come to 380 +
// 520 + 380 plus two gaps of 24, or 1328, which fits the 1460 of the sheet; the height of 480 fits
// the row's 490.
GameVipLvShow& AddRankCard(SceneObject& row, std::string name, std::string caption, bool offered) {
    SceneObject& card = Ui::Image(row, std::move(name), Ui::Centered(offered ? Vec2{520, 480} : Vec2{380, 400}),
                                  Theme::Card(offered ? Theme::kBlue.Shaded(0.8f) : Theme::kCard))
                            .Object();
    auto& view = card.Add<GameVipLvShow>();
    Ui::Text(card, "Caption", Ui::AlongTop(46, 14), std::move(caption), {.size = 32, .color = Theme::kSoftText});
    view.m_VipLevelLabel = Ui::Text(card, "Rank", Ui::AlongTop(130, 54), "",
                                    {.size = 120, .color = offered ? Theme::kBrass : Theme::kText});
    view.m_MoneyBonusLabel = Ui::Text(card, "MoneyBonus", Ui::AlongTop(42, 190, 14), "", {.size = 30});
    view.m_ExpBonusLabel = Ui::Text(card, "ExpBonus", Ui::AlongTop(42, 232, 14), "", {.size = 30});
    // Starts hidden. The view holds the whole well, to switch it with its caption, and apart from
    // that the inner scroll content, where the item icons belong.
    SceneObject& unlocks = Hidden(Ui::Image(card, "Unlocks", Ui::AlongBottom(176, 16, 16), Theme::Well()).Object());
    view.m_UnlockedItemsHolder = unlocks;
    Ui::Text(unlocks, "Caption", Ui::AlongTop(38, 6), "UNLOCKS",
             {.size = Theme::kSmallType, .color = Theme::kSoftText});
    view.m_UnlockedItemsContent = Ui::ScrollRow(unlocks, "Items", Ui::Filling({8, 40, 8, 8}), 4).content->Object();
    return view;
}

// Builds the same screen for levels and for VIP ranks. `Screen` needs no particular base, but it
// must have every member assigned here and an `Upgrade` method, or it will not compile. The
// component is returned so that the caller can set what only one kind has.
template <class Screen>
Screen& AddRankScreen(SceneObject& parent, std::string name, std::string title, Color ribbon, Action onClose) {
    const Sheet sheet = AddSheet(parent, std::move(name), std::move(title), {1460, 780}, ribbon, std::move(onClose));
    auto& screen = sheet.root.Add<Screen>();
    screen.m_GemIconId = kGemMark;
    screen.m_MoneyIconId = kMoneyMark;
    SceneObject& row = Ui::Row(sheet.body, "Ranks", Ui::AlongTop(490, 10), 24).Object();
    screen.m_VipRaisePanel = row;
    screen.m_CurrentVipView = AddRankCard(row, "Current", "NOW", false);
    screen.m_NextVipView = AddRankCard(row, "Next", "NEXT", true);
    screen.m_AfterNextVipView = AddRankCard(row, "AfterNext", "THEN", false);
    // Fills the same body as the row of cards and is meant to take its place at the highest rank,
    // so the screen gets the two as separate panels.
    screen.m_VipMaxPanel = Ui::Text(sheet.body, "Top", Ui::Filling(), "You are at the very top.",
                                    {.size = Theme::kTitleType, .color = Theme::kBrass})
                               .Object();
    // The caption is empty because the button's own label serves as the cost label.
    UIButton& buy = Ui::Button(sheet.body, "BuyRank", Ui::At(Side::kBottom, {}, {440, 116}), "", Theme::kGreen,
                               {&screen, &Screen::Upgrade});
    screen.m_UpgradeButton = buy;
    screen.m_UpgradeButtonHolder = buy.Object();
    screen.m_UpgradeCostLabel = Ui::LabelOf(buy);

    // A blank icon for one unlocked item, made without a parent and with no picture yet.
    SceneObject& icon = Blank("Unlocked", {112, 100});
    screen.m_GameItemViewObject = icon.Add<GameGameItemshow>();
    screen.m_GameItemViewObject->m_Icon = Ui::Picture(icon, "Icon", Ui::Filling(), nullptr);
    return screen;
}

}  // namespace

// Builds the four panels and leaves their root objects with the store, whose `Activate` methods
// the buttons call. The store's item hierarchy must be in place before this runs.
void AddCurrencyPanels(SceneObject& parent, Store& store) {
    store.BuyMoneyPanel = AddExchangePanel(parent, store);

    auto& levels = AddRankScreen<GameLvShowManager>(parent, "LevelPanel", "LEVEL", Theme::kBlue,
                                                    Calling(store, [](Store& it) { it.ActivateLevelPanel(false); }));
    levels.m_ExpCost = kMoneyPerExperience;
    store.BuyLevelPanel = levels.Object();

    auto& vip = AddRankScreen<GameVipShowManager>(parent, "VipPanel", "VIP", Theme::kViolet,
                                                  Calling(store, [](Store& it) { it.ActivateVipPanel(false); }));
    // Searches the whole item tree once and keeps only the bonuses of the VIP kind. Items added to
    // the tree later would not be in the list.
    for (const Ref<HeroGameItemBonus>& bonus : store.GameItemsHierarhy->GetAllBelow<HeroGameItemBonus>()) {
        if (bonus->BonusType == GameBonusTypesCore::VIP) vip.m_VipsGameItems.push_back(bonus);
    }
    store.BuyVipPanel = vip.Object();
    store.BuyGemsPanel = AddGemsPanel(parent, store);
}

}  // namespace Content::StoreUi
