// The templates of the reward popups: a skin, a special skin, the box pick and an item.
#pragma once

namespace content
{

void RegisterRewardPopupTemplates();

} // namespace content
