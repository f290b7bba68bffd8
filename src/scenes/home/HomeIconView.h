// The skin icon of the home screen; it shows what the template gives it.
#pragma once

#include "engine/scene/Component.h"

namespace scenes
{

class HomeIconView : public engine::Component
{
public:
    void Setup(int) {}
};

} // namespace scenes
