// One message banner of the toast layer: a rectangle that rises, a group that fades it, and its text.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace framework
{

class FailToOperateBannerView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::UiRect> _rectTransform;
    engine::Ref<engine::UiGroup> _canvasGroup;
    engine::Ref<engine::Label> _text;

    engine::UiRect* RectTransform() const { return _rectTransform.Get(); }
    engine::UiGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::Label* Text() const { return _text.Get(); }
};

} // namespace framework
