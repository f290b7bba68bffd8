#include "engine/ui/UiSystem.h"

namespace engine
{

void UiSystem::DispatchPointerEvents() {}
void UiSystem::BuildDrawList(UiDrawList&) {}

} // namespace engine
