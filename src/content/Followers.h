// Small parts of templates that follow another part as it animates.
#pragma once

#include <algorithm>

#include "content/SkinPictures.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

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

// Spans its object over the rows of the picture of `Of` that the piece covers (the whole height for a
// picture not measured), and keeps `Inner`, pinned to its top, where the picture's top is.
class FitToCoveredRows : public engine::Component
{
public:
    engine::Ref<engine::Image> Of;
    engine::Ref<engine::UiRect> Inner;

    void OnFrame() override
    {
        engine::UiRect* own = Object().GetComponent<engine::UiRect>();
        const engine::Image* of = Of.Get();
        if (!own || !of)
        {
            return;
        }
        const glm::vec2 rows = SkinPictureRows(of->Source.Source.get()).value_or(glm::vec2(0, 1));
        own->AnchorMin.y = rows.x;
        own->AnchorMax.y = rows.y;
        if (engine::UiRect* inner = Inner.Get())
        {
            inner->Position.y = (1 - rows.y) * inner->Size.y;
        }
    }
};

// Shows its object's visual once a filling image has filled up to `From` (0 at the left of a horizontal fill),
// fading in over the next tenth, and never while that image's object is inactive: a ribbon's folded end that
// appears as the ribbon reaches it.
class RevealWithFill : public engine::Component
{
public:
    engine::Ref<engine::Image> Fill;
    float From = 0;

    void OnFrame() override
    {
        engine::Visual* own = Object().GetComponent<engine::Visual>();
        const engine::Image* fill = Fill.Get();
        if (own && fill)
        {
            own->Tint.a =
                fill->Object().ActiveInHierarchy() ? std::clamp((fill->FillAmount - From) / 0.1f, 0.0f, 1.0f) : 0.0f;
        }
    }
};

} // namespace content
