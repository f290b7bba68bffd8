#include "engine/ui/UiSystem.h"

namespace engine
{

void UiSystem::DispatchPointerEvents() {}

} // namespace engine
