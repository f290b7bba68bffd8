// The templates of the settings popup and the two consent popups, with the data-sharing popup's partner row.
#pragma once

namespace content
{

void RegisterSettingsTemplates();

} // namespace content
