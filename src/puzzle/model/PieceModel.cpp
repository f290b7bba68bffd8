/*
 * A piece keeps its state here and passes changes on to its view if one is linked; without a view
 * the state still changes.
 */
#include "puzzle/model/PieceModel.h"

#include "puzzle/views/PieceView.h"

namespace puzzle
{

PieceModel::PieceModel(Guid uniqId, int typeId)
    : _uniqId(uniqId)
    , _typeId(typeId)
{
}

void PieceModel::SetView(PieceView* view)
{
    _view = view;
}

void PieceModel::Setup(int skinId)
{
    // Subscribers to the skin are notified before the view builds its look.
    _skinId.SetValue(skinId);
    if (PieceView* view = _view.Get())
    {
        view->Setup(skinId, _typeId);
    }
}

void PieceModel::UpdateSkin(int skinId)
{
    _skinId.SetValue(skinId);
}

void PieceModel::SetHiddenStatus(bool isHidden, bool animation)
{
    if (isHidden == _isHidden)
    {
        return;
    }
    _isHidden = isHidden;
    if (PieceView* view = _view.Get())
    {
        view->SetHidden(isHidden, animation);
    }
}

} // namespace puzzle
