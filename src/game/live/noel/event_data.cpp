#include "game/live/noel/event_data.h"

namespace Veltrane {

const NoelEventDataGroup* NoelEventData::GetData(int day) const {
    if (HasDay(day)) return &lstNoelEventData[day];
    Log::Error("Out of day event");
    return nullptr;
}

void DataConnector::OnCreate() {
    if (Register()) NoelEventData();
}

const NoelEventData& DataConnector::NoelEventData() {
    if (!noelEventData) noelEventData = Library::FindAsset<Veltrane::NoelEventData>(Veltrane::NoelEventData::kPath);
    // Without the asset the event has no days, and the rest of the save document still loads.
    if (!noelEventData) noelEventData = Library::MakeAsset<Veltrane::NoelEventData>();
    return *noelEventData;
}

}  // namespace Veltrane
