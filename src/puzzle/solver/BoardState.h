// One board of a search: immutable once built, packed, and turned into text only when asked.
#pragma once

#include "puzzle/solver/Board.h"
#include "puzzle/solver/BoardLayout.h"
#include "puzzle/solver/Object.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TessarySolver
{

// One step of a line: the top piece of container `From` goes onto container `To`, giving `NextState`.
struct Move;

class BoardState final : public Object
{
public:
    class NextStates;

    // `pieceNumbers` is not checked against `capacity`; the solver does that. With `sortBeforeCompare` the
    // order of the containers does not count towards equality.
    BoardState(int capacity, const Board& pieceNumbers, bool sortBeforeCompare);

    int Capacity() const { return _capacity; }
    bool SortBeforeCompare() const { return _sortBeforeCompare; }
    int ContainerCount() const { return _layout->ContainerCount(); }
    Board PieceNumbers() const { return _layout->Unpack(_pieceNumbers.data()); }

    // False for indices outside the board.
    bool CanMove(int from, int to) const;
    // Throws std::out_of_range for an index outside the board.
    bool IsClearedContainer(int index) const;
    bool IsGoal() const;
    // Throws std::invalid_argument unless CanMove(from, to): a move the rule refuses has no next state.
    BoardState BuildNextState(int from, int to) const;
    // Every move CanMove accepts, `from` major and `to` minor, each state built when its move is read.
    NextStates EnumerateNextStates() const;

    // The container texts "1,2", "" and "3" sorted and joined by "\n": "\n1,2\n3" for {1, 2}, {} and {3}.
    std::string ToSortedString() const;

    bool Equals(const Object* obj) const override;
    // The FNV-1a hash of ToSortedString() when the order does not count, else of ToString().
    int32_t GetHashCode() const override;
    // Each kind followed by ",", each container by "\n": "1,2,\n\n3,\n" for {1, 2}, {} and {3}.
    std::string ToString() const override;
    // Equal boards, under this state's comparison; both states must compare the same way.
    virtual bool Equals(const BoardState* other) const;

    bool operator==(const BoardState& other) const { return Equals(&other); }

private:
    friend class Solver;

    BoardState(std::shared_ptr<const BoardLayout> layout, std::vector<uint64_t> words, bool sortBeforeCompare);

    const BoardLayout& Layout() const { return *_layout; }
    const std::shared_ptr<const BoardLayout>& SharedLayout() const { return _layout; }
    const uint64_t* Words() const { return _pieceNumbers.data(); }
    bool InRange(int index) const { return index >= 0 && index < ContainerCount(); }

    std::shared_ptr<const BoardLayout> _layout;
    int _capacity;
    std::vector<uint64_t> _pieceNumbers; // packed by _layout
    bool _sortBeforeCompare;
    mutable std::optional<std::string> _stringValue;
    mutable std::optional<std::string> _sortedStringValue;
};

struct Move
{
    int From = 0;
    int To = 0;
    BoardState NextState;
};

// A forward range over the moves of one state; it refers to that state, which must outlive it.
class BoardState::NextStates
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Move;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Move;

        Iterator() = default;
        Move operator*() const { return {_from, _to, _state->BuildNextState(_from, _to)}; }
        Iterator& operator++();
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _from == other._from && _to == other._to; }

    private:
        friend class NextStates;
        Iterator(const BoardState* state, int from, int to);
        void SkipRefused();

        const BoardState* _state = nullptr;
        int _from = 0;
        int _to = 0;
    };

    Iterator begin() const { return {_state, 0, 0}; }
    Iterator end() const { return {_state, _state->ContainerCount(), 0}; }

private:
    friend class BoardState;
    explicit NextStates(const BoardState* state)
        : _state(state)
    {
    }

    const BoardState* _state;
};

} // namespace TessarySolver

template <>
struct std::hash<TessarySolver::BoardState>
{
    std::size_t operator()(const TessarySolver::BoardState& state) const
    {
        return static_cast<std::size_t>(static_cast<uint32_t>(state.GetHashCode()));
    }
};
