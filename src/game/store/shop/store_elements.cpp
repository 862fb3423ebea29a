/*
 * Turns clicks on the store's categories and cells into calls on the store controller, and writes
 * what the controller decides into images, labels and object visibility. A category or cell passes
 * itself to `GameStoreControl` and keeps no record of being selected. A page change in the snap
 * list takes the same path, since it clicks the cell on that page.
 */
#include "game/store/shop/store_elements.h"

#include "engine/audio/speaker.h"
#include "engine/ui/terms.h"
#include "engine/ui/ui.h"
#include "game/core/audio/sound_controllers.h"
#include "game/core/keys.h"
#include "game/store/shop/store_control.h"

namespace Veltrane {

void PlayStoreSound(const SoundPtr& clip) {
    const Ref<Speaker> speaker = AudioManager::Instance()->sound;
    if (clip && speaker) speaker->PlayOnce(clip);
}

void GameStoreElement::OnCreate() {
    const UiRect& icon = Icon->Box();
    // The anchored position is where the pivot stands, so the pivot's share of the size is taken
    // off to reach the lower corner. At position 50, size 20 and pivot 0.5 the corners are 40 and
    // 60.
    anchorMin = icon.AnchoredPosition() - icon.ExtraSize() * icon.Pivot();
    anchorMax = anchorMin + icon.ExtraSize();
}

void GameStoreElement::SetUP() { Icon->sprite = GameItem->ShopVariables.ItemIcon; }

void GameStoreElement::ShiftIcon(Vec2 offset) const {
    UiRect& icon = Icon->Box();
    // Counted from the resting corners and not from where the icon is now, so repeated shifts do
    // not add up and a zero offset brings it home. With corners 40 and 60, pivot 0.5 and offset 30
    // it lands on 80.
    icon.SetAnchoredPosition(anchorMin + offset + (anchorMax - anchorMin) * icon.Pivot());
}

void GameStoreCategory::OnClick() { GameStoreControl::Instance()->ChangeCategory(this); }

void GameStoreCategory::SetUP() {
    GameStoreElement::SetUP();
    Container->SetActive(false);
}

void GameStoreItem::OnCreate() {
    GameStoreElement::OnCreate();
    SaleImage->SetActive(false);
}

void GameStoreItem::OnClick() { GameStoreControl::Instance()->SelectItem(this); }

void GameBuyButtonShow::SetIcon(SpritePtr sprite) const { m_Icon->sprite = std::move(sprite); }

void GameBuyButtonShow::SetPrice(std::string text) const { m_PriceLabel->text = std::move(text); }

void GameBuyButtonShow::SetPriceColor(Color color) const { m_PriceLabel->color = color; }

void GameBuyButtonShow::SetCurrencyIcon(SpritePtr sprite) const { m_CurrencyIcon->sprite = std::move(sprite); }

void GameBuyButtonShow::SetCurrencyColor(Color color) const { m_CurrencyIcon->color = color; }

void GameBuyButtonShow::SetStack(std::string text) const { m_StackLabel->text = std::move(text); }

void GameBuyButtonShow::SetActiveStack(bool value) const { m_StackLabel->Object().SetActive(value); }

void GameBuyButtonShow::SetVideoNumber(int number, int maxNumber) const {
    txtVideoNumber->text = Format(StringKeys::splash, number, maxNumber);
}

void GameBuyButtonShow::SetTextUnlockByVideo(int maxNumber) const {
    txtVideoContent->text = Format(Terms::Text("Content/watchVideoToUnlockItem"), maxNumber);
}

void ScrollSnapShopItems::OnCreate() {
    // A child's index serves as its page number, so the children must stand in page order.
    for (int i = 0; i < m_ContentHolder->ChildCount(); ++i) {
        m_ContentHolder->Child(i).Get<UiButton>()->clicked.Add(m_ScrollSnap,
                                                               [list = m_ScrollSnap, i] { list->GoTo(i); });
    }
}

void ScrollSnapShopItems::SelectionPageChangedHandle(int page) const {
    PlayStoreSound(m_AudioClipSnap);
    if (const Ref<GameStoreItem> cell = m_ScrollSnap->Panel(page).Get<GameStoreItem>()) cell->OnClick();
}

}  // namespace Veltrane
