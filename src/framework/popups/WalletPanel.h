// The coin counter that the popup layer can show above the game.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace framework
{

class WalletPanel : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::Label> _coin;

    void Init(int coin) { SetCoin(coin); }
    void SetCoin(int coin);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

} // namespace framework
