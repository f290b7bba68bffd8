/*
 * Works out how many screen pixels one canvas unit covers, using a CanvasFit on the same object
 * when there is one, and divides the screen by it to get the canvas size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

float Canvas::ScaleFactor() const
{
    const CanvasFit* fit = Object().GetComponent<CanvasFit>();
    return fit ? fit->ScaleFactor(glm::vec2(Screen::Width(), Screen::Height())) : 1.0f;
}

glm::vec2 Canvas::Size() const
{
    return glm::vec2(Screen::Width(), Screen::Height()) / ScaleFactor();
}

bool Canvas::IsRoot() const
{
    for (const SceneObject* at = Object().Parent(); at; at = at->Parent())
    {
        if (at->GetComponent<Canvas>())
        {
            return false;
        }
    }
    return true;
}

float CanvasFit::ScaleFactor(glm::vec2 screen) const
{
    if (ReferenceSize.x <= 0 || ReferenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0)
    {
        // A size of zero has no usable logarithm, and Size divides by this result.
        return 1;
    }
    const float match = std::clamp(Match, 0.0f, 1.0f);
    const float byWidth = std::log2(screen.x / ReferenceSize.x);
    const float byHeight = std::log2(screen.y / ReferenceSize.y);
    // Mixing logarithms multiplies the ratios: at twice the reference width and equal height,
    // Match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

} // namespace engine
