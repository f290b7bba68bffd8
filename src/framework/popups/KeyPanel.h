// A row of key icons that the popup layer can show above the game; the template has three.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace framework
{

class KeyPanel : public engine::Component
{
public:
    // Set by the template, first icon first.
    std::vector<engine::Ref<engine::SceneObject>> keys;

    // The icons reset first, so a smaller count than before shows only that many.
    void Init(int key);
    void ResetKey();
    // Shows the first min(key, icons) icons; none for 0 or less.
    void SetKey(int key);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

} // namespace framework
