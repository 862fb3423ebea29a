#pragma once

#include <optional>

#include "services/ads.h"

namespace Services {

/// What the local ad services have on show. It knows nothing of drawing: a view follows `Changed`.
class AdStage {
public:
    struct Card {
        AdFormat format;
        int serial;  ///< Counts the run's cards, so that a view can vary them.
        float seconds, secondsLeft;
    };

    static AdStage& Get();

    /// Raised on every change, so every frame while a card is up.
    Event<> Changed;

    /// Puts a full-screen card up and suspends the game under it until its countdown ends or it is skipped.
    /// False when there is one already.
    bool Present(AdFormat format, Action closed);
    const std::optional<Card>& CurrentCard() const { return card; }
    /// A rewarded video must be watched to its end.
    bool CanSkip() const;
    void Skip();

    bool IsBannerShown() const { return bannerShown; }
    void SetBannerShown(bool shown);

private:
    std::optional<Card> card;
    int cardsShown = 0;
    bool bannerShown = false;
};

}  // namespace Services
