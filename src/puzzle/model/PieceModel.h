// One piece of a stage: its identity, its kind, the skin it wears and whether it is hidden. Its view shows
// what the model holds and never decides anything.
#pragma once

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Ref.h"
#include "puzzle/model/Guid.h"

namespace puzzle
{

class PieceView;

// What the containers and the rules see of a piece.
class IPieceModel
{
public:
    virtual ~IPieceModel() = default;
    virtual const Guid& UniqId() const = 0;
    // The kind (colour), always above 0; equal kinds count as the same colour for every rule.
    virtual int TypeId() const = 0;
    virtual bool IsHidden() const = 0;
    // Null before the presenter links one, and once the scene is gone.
    virtual PieceView* View() const = 0;
    virtual void SetView(PieceView* view) = 0;
    virtual void Setup(int skinId) = 0;
};

class PieceModel final : public IPieceModel
{
public:
    PieceModel(Guid uniqId, int typeId);

    const Guid& UniqId() const override { return _uniqId; }
    int TypeId() const override { return _typeId; }
    bool IsHidden() const override { return _isHidden; }
    PieceView* View() const override { return _view.Get(); }
    void SetView(PieceView* view) override;
    // Every later change reaches the subscribers; the presenter's subscription swaps the view's skin.
    const engine::ReactiveProperty<int>& SkinId() const { return _skinId; }

    // Sets the skin, then has the view build its look, shown and unhidden at once.
    void Setup(int skinId) override;
    // Sets the skin only; the view follows through the presenter's subscription.
    void UpdateSkin(int skinId);
    // Nothing happens when the piece already is in that state, so revealing a visible piece animates nothing.
    void SetHiddenStatus(bool isHidden, bool animation);

private:
    Guid _uniqId;
    int _typeId;
    engine::ReactiveProperty<int> _skinId{0};
    bool _isHidden = false;
    engine::Ref<PieceView> _view;
};

} // namespace puzzle
