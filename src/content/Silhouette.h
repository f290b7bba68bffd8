// An image that shows another image's picture in one flat colour: the part of a reward not earned yet.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace content
{

// Copies the picture of `Of` onto its own image every frame, keeping its own colour.
class Silhouette : public engine::Component
{
public:
    engine::Ref<engine::Image> Of;

    void OnFrame() override
    {
        engine::Image* own = Object().GetComponent<engine::Image>();
        const engine::Image* of = Of.Get();
        if (own && of)
        {
            own->Source = of->Source;
            own->SetEnabled(of->Color.a > 0);
        }
    }
};

} // namespace content
