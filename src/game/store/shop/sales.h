#pragma once

#include "game/core/wiring/singleton.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// Puts a few items on sale for each calendar day. The day is looked at only when the store is set up.
class GameSalesControl : public SingletonNormal<GameSalesControl> {
public:
    static constexpr const char *lastSalesUpdateKey = "SalesUpdateTime", *currentSalesKey = "CurrentSales";
    /// Item id to percent off.
    static inline RunStatic<OrderedMap<int, int>> currentSales;

    bool DebugLog = false;
    std::vector<std::string> SalesText;  ///< For 10, 20 and 30 percent.
    int SalesCount = 2;
    std::vector<int> SalesValues{10, 20, 30};

    void Init();
    void UpdateSales();

    /// Percent off; 0 for an item that is not on sale.
    static float GetSale(int itemID);
    int GetSale(int itemID, std::string& saleText) const;

    /// What is tested and charged today.
    static int ChargedPrice(const HeroGameItemCore& item);
    /// What the buy button says.
    static int ShownPrice(const HeroGameItemCore& item);

private:
    void DrawSales() const;

    int64_t lastSalesUpdateTime = 0;
    bool inited = false;
};

}  // namespace Veltrane
