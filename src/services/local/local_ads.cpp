/*
 * Imitates an ad mediator and a directly asked ad network. Loads are answered through the local
 * reply helpers, which tell each answer whether the service is working, and full-screen ads of
 * both services share the single card of `AdStage`. The mediator remembers what is loaded by
 * format and unit and reports through `Notices`; the network hands out ad objects that raise their
 * own events. Nothing is paid, but payments are still announced so that listeners run as usual.
 */
#include "engine/render/texture.h"
#include "services/ads.h"
#include "services/local/ad_stage.h"
#include "services/local/replies.h"

namespace Services {

using namespace Engine;

namespace {

constexpr const char* kHouseNetwork = "House";

// Fails when a fault is set for the service, leaving the stage alone, or when another card is up.
bool Present(ServiceName service, AdFormat format, Action closed) {
    return Settings::Get().FaultOf(service) == Fault::None && AdStage::Get().Present(format, std::move(closed));
}

/// House ads pay nothing, and report just that.
class LocalMediator final : public AdMediator {
public:
    /// A mediator whose loads fail still comes up.
    void Initialize(const std::string&, Action ready) override {
        Local::Answer(ServiceName::Mediation, [ready](bool) { ready(); });
    }

    void Load(AdFormat format, const std::string& unit) override {
        Local::Answer(ServiceName::Mediation, [this, format, unit](bool working) {
            if (working) loaded.emplace(format, unit);
            Notify(working ? Kind::Loaded : Kind::LoadFailed, format, unit);
            // The banner may have been asked for before it was loaded.
            if (format == AdFormat::Banner) RefreshBanner(unit);
        });
    }

    bool IsReady(AdFormat format, const std::string& unit) const override { return loaded.contains({format, unit}); }

    void Show(AdFormat format, const std::string& unit) override {
        const auto closed = [this, format, unit] {
            // A rewarded card cannot be skipped, so its closing proves that it was watched; the
            // reward is told before the close.
            if (format == AdFormat::Rewarded) Notify(Kind::Rewarded, format, unit);
            Notify(Kind::Closed, format, unit);
        };
        // The ad is struck off first, so it is used up even when presenting fails, and the next
        // `Show` needs a new `Load`.
        const bool shown = loaded.erase({format, unit}) && Present(ServiceName::Mediation, format, closed);
        Local::Later([this, format, unit, shown] {
            Notify(shown ? Kind::Displayed : Kind::DisplayFailed, format, unit);
            if (shown) Notify(Kind::RevenuePaid, format, unit);
        });
    }

    void CreateBanner(const std::string& unit, const BannerOptions&) override { Load(AdFormat::Banner, unit); }

    void SetBannerShown(const std::string& unit, bool shown) override {
        bannerWanted = shown;
        RefreshBanner(unit);
    }

private:
    using Kind = AdNotice::Kind;

    void Notify(Kind kind, AdFormat format, const std::string& unit) { Notices({kind, format, unit, kHouseNetwork}); }

    void RefreshBanner(const std::string& unit) {
        const bool shown = bannerWanted && IsReady(AdFormat::Banner, unit);
        // Leaving early when nothing changes keeps revenue to one notice per turn from hidden to
        // shown.
        if (shown == AdStage::Get().IsBannerShown()) return;
        AdStage::Get().SetBannerShown(shown);
        if (shown) Local::Later([this, unit] { Notify(Kind::RevenuePaid, AdFormat::Banner, unit); });
    }

    // Showing a banner through `SetBannerShown` does not remove its entry, so it can be hidden and
    // shown again without a load.
    std::set<std::pair<AdFormat, std::string>> loaded;
    bool bannerWanted = false;
};

class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    explicit LocalFullScreenAd(AdFormat format) : format(format) {}

    bool CanShow() const override { return !used; }

    void Show() override {
        // Keeps the ad alive until its events are raised, even if the caller drops its pointer;
        // the ad must therefore belong to a `shared_ptr`.
        const auto self = shared_from_this();
        const bool shown = !used && Present(ServiceName::AdNetwork, format, [self] { self->Closed(); });
        used = true;
        Local::Later([self, shown] { shown ? self->Paid({}) : self->ShowFailed(); });
    }

private:
    AdFormat format;
    bool used = false;
};

/// A sun over a gradient.
NativeAd::Picture Sunset(int width, int height) {
    auto picture = std::make_shared<Texture>(width, height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
            const Color sky = Mix(Color::Hex(0xff8a4c), Color::Hex(0x4b2f8f), at.y / size.y);
            // The sun's radius is a quarter of the height. In a 64 by 64 icon the blend is 0 at 16
            // pixels from the centre and 1 at 17, which leaves a soft rim.
            picture->SetPixel(x, y, Lerp(Color::Hex(0xffe9a8), sky, Distance(at, size / 2) - size.y / 4));
        }
    }
    return picture;
}

class LocalNativeAd final : public NativeAd {
public:
    LocalNativeAd() {
        icon = Sunset(64, 64);
        adChoices = Sunset(16, 16);
        images = {Sunset(160, 90)};
        headline = "Sunsets from the Spire";
        advertiser = "Brasslune Tourist Board";
        callToAction = "Take the lift";
    }

    void Register(Piece piece, Ref<Entity>) override {
        // Pays once, for the first call to action registered, and within this call, so listeners
        // must be added to `Paid` beforehand.
        if (piece == Piece::CallToAction && !std::exchange(counted, true)) Paid({});
    }

private:
    bool counted = false;
};

class LocalAdNetwork final : public AdNetwork {
public:
    LocalAdNetwork() {
        Loop::FocusChanged().Add([this](bool focused) { ForegroundChanged(focused); });
    }

    void Initialize(Action ready) override {
        Local::Answer(ServiceName::AdNetwork, [ready](bool) { ready(); });
    }

    void Load(AdFormat format, const std::string&, Callback<void(std::shared_ptr<FullScreenAd>)> answer) override {
        Local::Answer(ServiceName::AdNetwork, [format, answer](bool working) {
            answer(working ? std::make_shared<LocalFullScreenAd>(format) : nullptr);
        });
    }

    void LoadNative(const std::string&, Callback<void(std::shared_ptr<NativeAd>)> answer) override {
        Local::Answer(ServiceName::AdNetwork,
                      [answer](bool working) { answer(working ? std::make_shared<LocalNativeAd>() : nullptr); });
    }
};

}  // namespace

std::unique_ptr<AdMediator> AdMediator::MakeLocal() { return std::make_unique<LocalMediator>(); }
std::unique_ptr<AdNetwork> AdNetwork::MakeLocal() { return std::make_unique<LocalAdNetwork>(); }

}  // namespace Services
