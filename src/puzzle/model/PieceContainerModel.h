// One container of a stage: an ordered stack of pieces (index 0 the bottom), its capacity, and the
// completion test. The rules that decide which moves are allowed live in the stage presenter.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "puzzle/model/Guid.h"
#include "puzzle/model/PieceModel.h"
#include "puzzle/model/ReactiveCollection.h"

namespace puzzle
{

class PieceContainerView;

using PieceCollection = ReactiveCollection<std::shared_ptr<IPieceModel>>;

// What the rules, the views and the touch stream see of a container.
class IPieceContainerModel
{
public:
    virtual ~IPieceContainerModel() = default;
    virtual const Guid& UniqId() const = 0;
    virtual int ContainerIndex() const = 0;
    // Null only when someone has set it so.
    virtual PieceCollection* ContainPieces() const = 0;
    virtual int MaxPieceCount() const = 0;
    virtual bool IsMax() const = 0;
    virtual bool IsCleared() const = 0;
    virtual PieceContainerView* View() const = 0;
    virtual void SetView(PieceContainerView* view) = 0;
    virtual std::shared_ptr<IPieceModel> RemoveTop() = 0;
    virtual void PutPiece(std::shared_ptr<IPieceModel> piece) = 0;
};

class PieceContainerModel final : public IPieceContainerModel
{
public:
    // The added container's index is the number of containers that existed before it.
    PieceContainerModel(Guid uniqId, int containerIndex, int maxPieceCount);

    const Guid& UniqId() const override { return _uniqId; }
    int ContainerIndex() const override { return _containerIndex; }
    PieceCollection* ContainPieces() const override { return _containPieces.get(); }
    void SetContainPieces(std::shared_ptr<PieceCollection> pieces) { _containPieces = std::move(pieces); }
    int Count() const { return _containPieces ? _containPieces->Count() : 0; }
    // The top piece, or null.
    std::shared_ptr<IPieceModel> Top() const;
    int MaxPieceCount() const override { return _maxPieceCount; }
    void SetMaxPieceCount(int count) { _maxPieceCount = count; }
    bool IsMax() const override { return Count() >= _maxPieceCount; }
    // Exactly the shared completion count of pieces, all of one kind; hidden ones count like the others.
    bool IsCleared() const override;
    PieceContainerView* View() const override { return _view.Get(); }
    void SetView(PieceContainerView* view) override;

    // The completion count is one value for every container of the process: each setup writes it, and
    // within a stage every write carries the template's count.
    static int ClearPieceCount() { return _clearPieceCount; }
    void Setup(PieceContainerView* view, int clearPieceCount);
    // The pieces go in bottom first, without a capacity check.
    void Setup(PieceContainerView* view, const std::vector<std::shared_ptr<IPieceModel>>& pieces, int clearPieceCount);

    // Null, with a log line, when there is nothing to take.
    std::shared_ptr<IPieceModel> RemoveTop() override;
    // Refused, with a log line, when the container is at capacity; the piece is then placed nowhere.
    void PutPiece(std::shared_ptr<IPieceModel> piece) override;
    // Undo and reset: the given pieces in order, no capacity check; then the view drops its completion effect
    // if it no longer looks complete.
    void OverwriteContainPieces(const std::vector<std::shared_ptr<IPieceModel>>* pieces);
    void OpenAllHiddenPieces();

private:
    Guid _uniqId;
    int _containerIndex;
    std::shared_ptr<PieceCollection> _containPieces;
    int _maxPieceCount;
    engine::Ref<PieceContainerView> _view;

    static inline int _clearPieceCount = 0;
};

} // namespace puzzle
