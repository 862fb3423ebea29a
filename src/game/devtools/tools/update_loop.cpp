#include "game/devtools/tools/update_loop.h"

namespace Veltrane {

void UpdateContainer::Add(const Ref<SimpleUnit>& unit) {
    if (!Has(m_Details, unit)) m_Details.push_back(unit);
}

void UpdateContainer::OnUnload() {
    m_Details = {};
    Log::Info("ddd");
}

void SimpleUnit::OnCreate() {
    m_Transfrom = Object();
    velocity = Random::InBall() * kTopSpeed;
    m_Container->Add(this);
}

void SimpleUnit::OnDestroy() {
    if (m_Container) m_Container->Remove(this);
}

void UpdateManager::OnFrame() {
    const std::vector<Ref<SimpleUnit>>& units = m_container->m_Details;
    const float deltaTime = Clock::Delta();
    // Units that come during the loop wait for the next frame; those that go shorten it.
    for (size_t i = 0, count = units.size(); i < count && i < units.size(); ++i) {
        if (SimpleUnit& unit = *units[i]; unit.UpdateMe) unit.DoUpdate(deltaTime, 1);
    }
}

}  // namespace Veltrane
