// Pages that the pointer flicks through one at a time: cells laid along a scroll position (in pages), which
// eases to the nearest page when let go.
//
// Every time the position moves, each cell is told its normalised place: 0.5 for the page in view, and
// CellInterval less or more per page to its left or right, so a cell can animate as it slides. By default
// the pager also slides each cell's rectangle by a page width per page.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine
{

class PagerCell : public Component
{
public:
    int Index() const { return _index; }
    // 0.5 in view; see Pager.
    virtual void UpdatePosition(float /*position*/) {}

private:
    friend class Pager;
    int _index = 0;
};

class Pager : public Component, public PressHandler, public DragHandler
{
public:
    float CellInterval = 0.5f;
    // Slides each cell's rectangle sideways by its distance in pages times the pager's width.
    bool SlideCells = true;
    float SnapSeconds = 0.3f;
    // 0 to 1 over the snap; an ease out by default.
    std::function<float(float)> Ease;
    // Pages per second past which letting go turns to the next page in the flick's direction.
    float FlickSpeed = 1.5f;

    // The cells in page order; their indices are set here.
    void SetCells(std::vector<Ref<PagerCell>> cells);
    int Count() const { return static_cast<int>(_cells.size()); }
    // In pages, 0 for the first.
    float Position() const { return _position; }
    // The page snapped to, or being snapped to.
    int Selected() const { return _selected; }
    // At once, without easing.
    void JumpTo(int page);
    void ScrollTo(int page);
    bool IsMoving() const { return _dragging || _snapping; }

    Observable<float> OnPositionChanged() const { return _positions.AsObservable(); }
    Observable<int> OnSelectionChanged() const { return _selections.AsObservable(); }

    void OnPointerPress(const PointerInfo& pointer) override;
    void OnDragStart(const PointerInfo& pointer) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnDragEnd(const PointerInfo& pointer) override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    float PageWidth() const;
    void SetPosition(float position);
    void Select(int page);

    std::vector<Ref<PagerCell>> _cells;
    float _position = 0;
    int _selected = 0;
    bool _dragging = false;
    float _pointerStart = 0;
    float _positionStart = 0;
    float _velocity = 0;
    float _previous = 0;
    bool _snapping = false;
    float _snapFrom = 0;
    float _snapTo = 0;
    float _snapTime = 0;
    Subject<float> _positions;
    Subject<int> _selections;
};

} // namespace engine
