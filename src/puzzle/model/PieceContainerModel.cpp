/*
 * The pieces of one container form a stack whose last element is the top. Single moves go through
 * RemoveTop and PutPiece, which check for an empty and a full container, while the second Setup
 * and OverwriteContainPieces replace the whole content unchecked. The completion count is shared
 * by all containers, so IsCleared depends on the latest Setup of any of them.
 */
#include "puzzle/model/PieceContainerModel.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "puzzle/views/PieceContainerView.h"

namespace puzzle
{

PieceContainerModel::PieceContainerModel(Guid uniqId, int containerIndex, int maxPieceCount)
    : _uniqId(uniqId)
    , _containerIndex(containerIndex)
    , _containPieces(std::make_shared<PieceCollection>())
    , _maxPieceCount(maxPieceCount)
{
}

std::shared_ptr<IPieceModel> PieceContainerModel::Top() const
{
    if (!_containPieces || _containPieces->Empty())
    {
        return nullptr;
    }
    return _containPieces->Back();
}

bool PieceContainerModel::IsCleared() const
{
    // The shared count starts at 0, so without the second test an empty container would match it
    // and the read of element 0 below would fail.
    if (Count() != _clearPieceCount || Count() == 0)
    {
        return false;
    }
    const int kind = (*_containPieces)[0]->TypeId();
    for (const auto& piece : *_containPieces)
    {
        if (piece->TypeId() != kind)
        {
            return false;
        }
    }
    return true;
}

void PieceContainerModel::SetView(PieceContainerView* view)
{
    _view = view;
}

void PieceContainerModel::Setup(PieceContainerView* view, int clearPieceCount)
{
    SetView(view);
    _clearPieceCount = clearPieceCount;
}

void PieceContainerModel::Setup(PieceContainerView* view, const std::vector<std::shared_ptr<IPieceModel>>& pieces,
                                int clearPieceCount)
{
    SetView(view);
    // This is a new collection, so subscriptions to the count of the previous one do not carry
    // over.
    _containPieces = std::make_shared<PieceCollection>(pieces);
    _clearPieceCount = clearPieceCount;
}

std::shared_ptr<IPieceModel> PieceContainerModel::RemoveTop()
{
    if (!_containPieces)
    {
        engine::Log::Info("リストがnullのためピースを取得できませんでした");
        return nullptr;
    }
    if (_containPieces->Empty())
    {
        engine::Log::Info("要素がないためピースを取得できませんでした");
        return nullptr;
    }
    return _containPieces->RemoveLast();
}

void PieceContainerModel::PutPiece(std::shared_ptr<IPieceModel> piece)
{
    if (!_containPieces)
    {
        _containPieces = std::make_shared<PieceCollection>();
    }
    // With a capacity of 4, a piece still goes in at count 3 and is refused at count 4.
    if (_containPieces->Count() >= _maxPieceCount)
    {
        engine::Log::Info(fmt::format("これ以上入りません max= {0}", _maxPieceCount));
        return;
    }
    _containPieces->Add(std::move(piece));
}

void PieceContainerModel::OverwriteContainPieces(const std::vector<std::shared_ptr<IPieceModel>>* pieces)
{
    if (!_containPieces)
    {
        _containPieces = std::make_shared<PieceCollection>();
    }
    // The collection object stays the same, so its subscribers remain: putting back two pieces
    // sends them 0, 1, 2.
    _containPieces->Clear();
    if (pieces)
    {
        for (const auto& piece : *pieces)
        {
            _containPieces->Add(piece);
        }
    }
    if (PieceContainerView* view = _view.Get())
    {
        view->CheckDisableClearEffect();
    }
}

void PieceContainerModel::OpenAllHiddenPieces()
{
    if (!_containPieces)
    {
        return;
    }
    for (const auto& piece : *_containPieces)
    {
        // Only the concrete model can change its hidden state, so other implementations are passed
        // over.
        if (auto* model = dynamic_cast<PieceModel*>(piece.get()))
        {
            model->SetHiddenStatus(false, true);
        }
    }
}

} // namespace puzzle
