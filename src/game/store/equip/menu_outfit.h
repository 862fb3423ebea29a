#pragma once

#include "game/core/wiring/singleton.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// Dresses the menu's hero in the saved clothes, without accessories.
class SceneMenu : public Component {
public:
    Ref<GameStuffControl> stuffManager;
    Ref<StuffHelper> stuffHelper;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Clothes by skin number.
class AssetManager : public SingletonDontDestroy<AssetManager> {
public:
    std::vector<Ref<GameItemClothes>> skins;

    /// A number outside the table is logged and gives the first.
    Ref<GameItemClothes> GetGameItemSkin(int skinID) const;
};

}  // namespace Veltrane
