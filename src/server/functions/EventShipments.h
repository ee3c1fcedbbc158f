#pragma once

#include "server/Registry.h"

#include <string>

namespace server {

/// Counts the points of a live-event lane's stored shipment into the standing of the event's
/// run, once the lane's document shows it collected and only once for that shipment. `pointsKey`
/// names the document's field of points; `depot` keeps the receipts of two depots apart.
void CountEventShipment(Call& call, int train, const std::string& documentKey,
                        const char* pointsKey, const std::string& depot);

/// The document of the single-train event depot's lane.
std::string SingleTrainDocument(int train);

} // namespace server
