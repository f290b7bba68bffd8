// The race HUD of the stage scene: a vertical track on which each participant's marker sits at its share of
// the goal, the leader drawn on top, with an indicator on the player's marker. The whole HUD is one button.
#pragma once

#include <vector>

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace scenes
{

class InGameRaceRanking : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::Button> _wholeButton;
    // One marker per rank position, top rank first; siblings under one parent.
    std::vector<engine::Ref<engine::Image>> _rankImages;
    engine::Ref<engine::UiRect> _playerIndicator;

    void Init() {}
    void Bind() {}
    // Clicks of the whole HUD; nothing without the button.
    engine::Observable<engine::Unit> OnClickAsObservable() const;
    // Shares of the goal in rank order (clamped to 0..1); markers past the list are hidden. The indicator
    // moves onto the marker at `playerIndex`, and hides when there is no such marker.
    void SetParticipantProgresses(const std::vector<float>& progresses, int playerIndex);
};

} // namespace scenes
