#pragma once

namespace Content {

/// "Shop": the store's preview room, which is loaded on top of the game scene.
void DefineShopScene();

}  // namespace Content
