/*
 * Turns marker objects on or off in answer to a keyed event. A raised key passes through `Check`;
 * a named dot ignores foreign keys and otherwise asks `IsDue`, which reads the current state
 * afresh.
 */
#include "game/live/dots.h"

#include "game/core/save/data_manager.h"
#include "game/core/wiring/event_hub.h"
#include "game/live/rewards/lucky_spin.h"

namespace Veltrane {

void DotBase::OnEnable() { Server::Get<Veltrane::OnShowDotNotifi>().AddListener(this, &DotBase::OnShowDotNotifi); }

void DotBase::OnDisable() { Server::Get<Veltrane::OnShowDotNotifi>().RemoveListener(this, &DotBase::OnShowDotNotifi); }

void DotBase::OnShowDotNotifi(const std::string& key) {
    const DotType answer = Check(key);
    if (answer != DotType::none) objDot->SetActive(answer == DotType::show);
}

void NamedDot::OnEnable() {
    DotBase::OnEnable();
    // Events raised while the dot was disabled did not reach it, so it checks its own key here.
    OnShowDotNotifi(Name);
}

DotType NamedDot::Check(const std::string& name) const {
    if (name != Name) return DotType::none;
    return IsDue() ? DotType::show : DotType::hide;
}

bool DotSpin::IsDue() const { return DataManager::Instance()->GameInfoPrefs().isFreeSpin || PopupSpin::PrizeOwed(); }

bool DotNoel::IsDue() const { return DataManager::Instance()->GameNoelEventPrefs().CanClaimPoint(); }

}  // namespace Veltrane
