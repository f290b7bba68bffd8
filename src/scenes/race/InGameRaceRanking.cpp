/*
 * Places the race markers along the track and puts the player's indicator on one of them. A single
 * call to SetParticipantProgresses sets visibility, position, drawing order and indicator
 * together, so the lists and the index passed to it must describe the same ranking. Nothing is
 * remembered between calls except what the scene objects hold.
 */
#include "scenes/race/InGameRaceRanking.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace scenes
{

engine::Observable<engine::Unit> InGameRaceRanking::OnClickAsObservable() const
{
    if (const engine::Button* button = _wholeButton.Get())
    {
        return button->OnClick();
    }
    // A stream that never emits, so callers can subscribe without testing for the button.
    return engine::Observable<engine::Unit>([](const engine::Observer<engine::Unit>&)
                                            { return engine::Subscription(); });
}

void InGameRaceRanking::SetParticipantProgresses(const std::vector<float>& progresses, int playerIndex)
{
    const size_t count = std::min(progresses.size(), _rankImages.size());
    for (size_t i = 0; i < _rankImages.size(); ++i)
    {
        engine::Image* marker = _rankImages[i].Get();
        if (!marker)
        {
            continue;
        }
        marker->Object().SetActive(i < count);
        if (i >= count)
        {
            continue;
        }
        engine::UiRect* rect = marker->Object().GetComponent<engine::UiRect>();
        if (!rect)
        {
            continue;
        }
        const float share = std::clamp(progresses[i], 0.0f, 1.0f);
        // Equal anchors pin the marker to one height of its parent: a share of 0.25 puts it a
        // quarter of the way along. The position is zeroed so that no offset is added.
        rect->AnchorMin.y = share;
        rect->AnchorMax.y = share;
        rect->Position = {0, 0};
    }
    // The leader goes first last, so it is drawn over the others.
    for (size_t i = 0; i < count; ++i)
    {
        if (engine::Image* marker = _rankImages[i].Get())
        {
            // Each call puts its marker in front of those handled before it in the sibling list:
            // three markers end as 2, 1, 0. Running the loop the other way would put the leader at
            // the bottom.
            marker->GetTransform().SetAsFirstSibling();
        }
    }
    engine::UiRect* indicator = _playerIndicator.Get();
    if (!indicator)
    {
        return;
    }
    engine::Image* target = playerIndex >= 0 && playerIndex < static_cast<int>(_rankImages.size())
                                ? _rankImages[static_cast<size_t>(playerIndex)].Get()
                                : nullptr;
    if (!target)
    {
        indicator->Object().SetActive(false);
        return;
    }
    // As a child of the marker, the indicator moves with it and is hidden with it.
    indicator->GetTransform().SetParent(&target->GetTransform(), false);
    indicator->Position = {0, 0};
    indicator->Object().SetActive(true);
}

} // namespace scenes
