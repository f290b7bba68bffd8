/*
 * Holds the one shared input strategy, built as the engine-backed default on first use and
 * replaced by injection.
 */
#include "framework/LKInput.h"

namespace Shared::LKInput
{

glm::vec3 DefaultInputStrategy::mousePosition()
{
    const glm::vec2 pointer = engine::Input::PointerPosition();
    return {pointer.x, pointer.y, 0};
}

std::shared_ptr<IInputStrategy>& LKInput::Holder()
{
    static std::shared_ptr<IInputStrategy> strategy = std::make_shared<DefaultInputStrategy>();
    return strategy;
}

void LKInput::InjectInputStrategy(std::shared_ptr<IInputStrategy> inputStrategy)
{
    // A null argument is ignored, so Strategy() can dereference the holder without a check.
    if (inputStrategy)
    {
        Holder() = std::move(inputStrategy);
    }
}

} // namespace Shared::LKInput
