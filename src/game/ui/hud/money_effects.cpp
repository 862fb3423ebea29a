/*
 * Animates money on the HUD in three separate ways. A popped-up amount plays a chain of tweens and
 * despawns itself at the end, and a text counter is set up by a routine and then advanced frame by
 * frame. Coins circulate between a waiting queue and a flying list. TakeBack is the one way from
 * the list to the queue, whether a flight ends or is cut short.
 */
#include "game/ui/hud/money_effects.h"

#include <charconv>

#include "engine/ui/ui.h"
#include "game/core/keys.h"
#include "game/core/pooling/spawn_pools.h"

namespace Veltrane {

// The pop takes 0.2 seconds and the settling 0.3, so the amount reaches normal size just as the
// 0.5-second drift ends and FadeAway takes over. Scale, position and alpha are reset first because
// a finished run leaves the object full-sized and transparent.
void MoneyFly::Init(int number, Vec3 firstPos, Vec3 nextPos) {
    constexpr float kPopScale = 1.2f, kPopSeconds = 0.2f, kSettleSeconds = 0.3f, kAppearSeconds = 0.15f;
    constexpr float kDriftSeconds = 0.5f;
    const Ref<SceneObject> object = rect->Object();
    txtMoneyFly->text = Format(StringKeys::sub, number);
    object->SetLocalScale({});
    object->SetLocalPosition(firstPos);
    _canvasGroup->alpha = 0;
    TweenScale(object, kOne * kPopScale, kPopSeconds).With(Ease::OutBack).OnDone([object] {
        TweenScale(object, kOne, kSettleSeconds);
    });
    TweenAlpha(_canvasGroup, 1, kAppearSeconds);
    TweenAnchoredPosition(rect, nextPos.XY(), kDriftSeconds).OnDone({this, &MoneyFly::FadeAway});
}

void MoneyFly::FadeAway() {
    constexpr float kStaySeconds = 0.5f, kFadeSeconds = 0.5f;
    TweenAlpha(_canvasGroup, 0, kFadeSeconds).Delayed(kStaySeconds).OnDone([self = Self(this)] {
        SpawnPools::Get(PoolKeys::MoneyFly).Despawn(self->Object());
    });
}

void TextValueCountTo::OnCreate() { text = Get<UiText>(); }

void TextValueCountTo::newValueTo(int64_t target, float seconds, float delay) {
    StartRoutine(Begin(target, seconds, delay));
}

Routine TextValueCountTo::Begin(int64_t target, float seconds, float delay) {
    // The text is read only after the wait, so the count starts from what is shown by then. All of
    // it must be a number: an empty text or "12 M" fails.
    co_await WaitReal(delay);
    int64_t shown = 0;
    const char* end = text->text.data() + text->text.size();
    if (const auto [stop, error] = std::from_chars(text->text.data(), end, shown); error != std::errc{} || stop != end)
        Fail(Format("\"{}\" is no number to count from", text->text));
    time = currentCountTime = 0;
    duration = seconds;
    valueTo = target;
    currentValue = static_cast<double>(shown);
}

void TextValueCountTo::OnFrame() {
    if (time >= duration) return;
    const float dt = Clock::RealDelta();
    time += dt;
    if (time >= duration) {
        currentValue = static_cast<double>(valueTo);
        text->text = std::to_string(valueTo);
        return;
    }
    // Covers this frame's share of what is left, which keeps the pace even. From 0 to 100 in 1
    // second with frames of 0.25, it goes to 33.3, 66.7 and 100, and the last frame writes the
    // exact integer above. The limit of 1 stops a long frame from overshooting.
    currentValue += (static_cast<double>(valueTo) - currentValue) * std::min(1.f, dt / (duration - time));
    currentCountTime += dt;
    if (currentCountTime <= countDeltaTime) return;
    currentCountTime -= countDeltaTime;
    text->text = std::to_string(static_cast<int64_t>(currentValue));
}

void GoldFly::Push() { Object().SetParent(goldManager->Object()); }

void GoldFly::OnDisable() {
    if (goldManager && !IsDoomed()) Push();
}

void GoldManager::OnCreate() {
    if (!Register()) return;
    for (int i = 0; i < maxCoins; ++i) {
        const Ref<GoldFly> coin = animatedCoinPrefab->Object().Clone(Object()).Get<GoldFly>();
        coin->Init(this);
        coin->Object().SetActive(false);
        coinsQueue.push_back(coin);
    }
}

void GoldManager::SpawnGold(Vec3 collectedCoinPosition, const Ref<SceneObject>& target, float scale, int amount) {
    SpawnGoldUI(collectedCoinPosition, target, Object(), scale, amount);
}

void GoldManager::SpawnGoldUI(Vec3 collectedCoinPosition, const Ref<SceneObject>& target,
                              const Ref<SceneObject>& parent, float scale, int amount) {
    // An empty stock ends the loop early: 10 coins asked for with 4 waiting sends off 4.
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        const Ref<GoldFly> coin = flying.emplace_back(coinsQueue.front());
        coinsQueue.pop_front();
        SceneObject& object = coin->Object();
        object.SetActive(true);
        object.SetParent(parent);
        object.SetPosition(target->Position() + kRight * Random::Float(-spread, spread));
        object.SetLocalScale(kOne * scale);
        TweenPosition(object, collectedCoinPosition, Random::Float(minAnimDuration, maxAnimDuration))
            .With(easeType)
            .OnDone({this, [self = Self(this), coin] { self->TakeBack(coin); }});
    }
}

void GoldManager::HideGold() {
    // Walks a copy, since TakeBack erases from `flying`.
    for (const Ref<GoldFly>& coin : std::vector(flying)) TakeBack(coin);
}

void GoldManager::TakeBack(const Ref<GoldFly>& coin) {
    // A coin that is no longer in the list is ignored, so it cannot be queued twice. A destroyed
    // one leaves the list but does not return to the stock.
    if (!RemoveFirst(flying, coin) || !coin) return;
    Tween::KillAllOn(coin->Object());
    coin->Push();
    coin->Object().SetActive(false);
    coinsQueue.push_back(coin);
}

}  // namespace Veltrane
