/*
 * Writes the coin count into the label as plain decimal digits.
 */
#include "framework/popups/WalletPanel.h"

#include <string>

namespace framework
{

void WalletPanel::SetCoin(int coin)
{
    if (engine::Label* label = _coin.Get())
    {
        label->SetText(std::to_string(coin));
    }
}

} // namespace framework
