#pragma once

#include "game/core/wiring/singleton.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// A spent amount that pops up, drifts, fades and goes back to its spawn pool, in game time.
class MoneyFly : public Component {
public:
    Ref<UiGroup> _canvasGroup;
    Ref<UiRect> rect;
    Ref<UiText> txtMoneyFly;

    /// The positions are in its parent.
    void Init(int number, Vec3 firstPos, Vec3 nextPos);

private:
    void FadeAway();
};

/// Beside a text that shows a whole number: counts it to a new one, in real time.
class TextValueCountTo : public Component {
public:
    float countDeltaTime = 0.025f;  ///< The least time between two rewrites.

    void newValueTo(int64_t target, float seconds, float delay);

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Begin(int64_t target, float seconds, float delay);

    Ref<UiText> text;
    float currentCountTime = 0;
    double currentValue = 0;
    int64_t valueTo = 0;
    float duration = 0, time = 0;
};

class GoldManager;

class GoldFly : public Component {
public:
    void Init(Ref<GoldManager> manager) { goldManager = manager; }
    /// Puts the coin back under its manager.
    void Push();

private:
    void OnDisable() override;

    Ref<GoldManager> goldManager;
};

/// A stock of coins that fly, in game time, to where money is collected.
class GoldManager : public SingletonNormal<GoldManager> {
public:
    Ref<GoldFly> animatedCoinPrefab;
    int maxCoins = 0;
    float minAnimDuration = 0, maxAnimDuration = 0;
    Ease easeType = Ease::OutQuad;
    float spread = 0;  ///< Of the starting points, to either side.

    /// Flies as many of `amount` coins as are in stock, from `target` to `collectedCoinPosition`.
    void SpawnGold(Vec3 collectedCoinPosition, const Ref<SceneObject>& target, float scale, int amount);
    /// The same, with the coins under `parent` while they fly.
    void SpawnGoldUI(Vec3 collectedCoinPosition, const Ref<SceneObject>& target, const Ref<SceneObject>& parent,
                     float scale, int amount);
    /// Takes back every coin that is in flight.
    void HideGold();

private:
    void OnCreate() override;
    void TakeBack(const Ref<GoldFly>& coin);

    std::deque<Ref<GoldFly>> coinsQueue;
    std::vector<Ref<GoldFly>> flying;
};

}  // namespace Veltrane
