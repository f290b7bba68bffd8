// The templates of the stage scene's small popups: the special-stage offer, the question before leaving a
// special stage, and the loading popup.
#pragma once

namespace content
{

void RegisterInGamePopupTemplates();

} // namespace content
