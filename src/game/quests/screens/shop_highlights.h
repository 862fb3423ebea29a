#pragma once

#include "game/quests/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// Leads the player through the category store to the item that a task wants bought.
class UIHighlightsManager : public Component {
public:
    std::vector<Ref<SceneObject>> m_ShopButtons;  ///< On the ways into the store.
    Ref<SceneObject> m_ExitShopButton, m_BuyShopButton, m_DinamicHighLights;

    /// Empty when the scene has none.
    static Ref<UIHighlightsManager> Instance() { return *instance; }
    static bool InstanceExist() { return static_cast<bool>(*instance); }

    /// Hides the other categories of goods; an empty one brings them back.
    void SetTargetItem(const Ref<HeroGameItemCore>& gameItem);
    void ActivateShopButtonsHighlights(bool shown) const;
    void ActivateExitShopButtonsHighlights(bool shown) const { m_ExitShopButton->SetActive(shown); }
    void ActivateBuyShopButtonsHighlights(bool shown) const { m_BuyShopButton->SetActive(shown); }
    void ActivateDinamicHighLight(bool shown) const { m_DinamicHighLights->SetActive(shown); }
    void SetPositionDinamicHighLight(Vec3 position) const { m_DinamicHighLights->SetPosition(position); }

private:
    void OnCreate() override { *instance = this; }
    void OnFrame() override;

    static inline RunStatic<Ref<UIHighlightsManager>> instance;
    Ref<GameStoreCategory> m_TargetShopCategory;
    Ref<GameStoreItem> m_TargetShopItem;
};

}  // namespace Veltrane
