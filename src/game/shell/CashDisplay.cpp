#include "game/shell/CashDisplay.h"

namespace game {

void CashDisplay::AddCash(double, std::string_view, bool) {}
void CashDisplay::AddCashQueue(double, std::string_view) {}
void CashDisplay::SpendCash(double, std::string_view) {}
void CashDisplay::SendQueuedCash() {}
void CashDisplay::OnApplicationFocus(bool) {}

} // namespace game
