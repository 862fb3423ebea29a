#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/service.h"

namespace Engine {
class Texture;
}

namespace Services {

enum class AdFormat : int { Banner, Interstitial, Rewarded, AppOpen, Native };

/// Something that has happened to an ad of the mediator.
struct AdNotice {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Closed, RevenuePaid };

    Kind kind;
    AdFormat format;
    std::string unit;
    std::string network;  ///< Who paid, and how many dollars; with `RevenuePaid`.
    double revenue = 0;
};

/// Picks banners, interstitials and rewarded videos from several networks. Holds one ad per format and unit.
class AdMediator : public Service<AdMediator> {
public:
    struct BannerOptions {
        std::vector<std::pair<std::string, std::string>> extras;
        uint32_t background = 0;  ///< As `Color::Packed`.
    };

    Event<const AdNotice&> Notices;

    /// `ready` may never be called.
    virtual void Initialize(const std::string& key, Action ready) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    /// Uses the loaded ad up. The game stands still, without a change of time scale, until it is closed.
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    /// At the bottom centre of the screen, and hidden until shown.
    virtual void CreateBanner(const std::string& unit, const BannerOptions& options) = 0;
    virtual void SetBannerShown(const std::string& unit, bool shown) = 0;

    static std::unique_ptr<AdMediator> MakeLocal();
};

/// What the ad network pays for an impression, in millionths of a dollar.
struct AdValue {
    int64_t micros = 0;
};

/// A loaded ad of the ad network; dropping the last pointer to it destroys it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    Event<AdValue> Paid;
    Event<> Closed, ShowFailed;

    /// False once it has been shown.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

/// The pieces of an ad that the game lays out itself. Any picture may be missing.
class NativeAd {
public:
    using Picture = std::shared_ptr<Engine::Texture>;
    enum class Piece { Icon, Image, AdChoices, Headline, Advertiser, CallToAction };

    virtual ~NativeAd() = default;

    Picture icon, adChoices;
    std::vector<Picture> images;
    std::string headline, advertiser, callToAction;
    Event<AdValue> Paid;

    /// Tells the network which object shows a piece, so that it can count impressions and clicks.
    virtual void Register(Piece piece, Engine::Ref<Engine::Entity> object) = 0;
};

/// One network asked directly, for the formats that the mediator lacks. A failed load answers with null.
class AdNetwork : public Service<AdNetwork> {
public:
    /// True when the app has come to the foreground, false when it has left it.
    Event<bool> ForegroundChanged;

    virtual void Initialize(Action ready) = 0;
    virtual void Load(AdFormat format, const std::string& unit,
                      Callback<void(std::shared_ptr<FullScreenAd>)> answer) = 0;
    virtual void LoadNative(const std::string& unit, Callback<void(std::shared_ptr<NativeAd>)> answer) = 0;

    static std::unique_ptr<AdNetwork> MakeLocal();
};

}  // namespace Services
