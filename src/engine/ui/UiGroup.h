// Settings that a subtree of UI shares: an alpha that multiplies every colour under it, whether its controls
// take input, and whether it catches the pointer at all.
//
// Groups nest: alphas multiply, and a subtree is interactable or blocking only while every group above it is,
// up to a group with IgnoreParentGroups. A non-interactable group still catches the pointer, so nothing behind
// it reacts; BlocksInput false lets the pointer through to what lies behind.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class SceneObject;

class UiGroup : public Component
{
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksInput = true;
    bool IgnoreParentGroups = false;

    // Whether controls on this object may react, by the groups on it and above it.
    static bool AllowsInteraction(const SceneObject& object);
};

// Clips everything under this object (not the object's own graphics) to its rectangle, as an upright box on
// the screen: a rotated clip clips to its bounds. Hits outside it miss.
class ClipRect : public Component
{
};

} // namespace engine
