/*
 * Gives a packed board the behaviour of a value: move queries, text, hash and equality. The layout
 * reads and writes the words; this code checks caller indices first and copies the words before a
 * move, so a state's board never changes after construction. Next states share the layout, which
 * lets Equals compare them packed. The iterator walks pairs of container indices and stops only at
 * moves that CanMove accepts.
 */
#include "puzzle/solver/BoardState.h"

#include <algorithm>
#include <stdexcept>

namespace TessarySolver
{
namespace
{
int32_t Fnv1a(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text)
    {
        hash = (hash ^ c) * 16777619u;
    }
    return static_cast<int32_t>(hash);
}
} // namespace

BoardState::BoardState(int capacity, const Board& pieceNumbers, bool sortBeforeCompare)
    : _layout(std::make_shared<const BoardLayout>(capacity, pieceNumbers))
    , _capacity(capacity)
    , _pieceNumbers(_layout->WordCount())
    , _sortBeforeCompare(sortBeforeCompare)
{
    _layout->Pack(pieceNumbers, _pieceNumbers.data());
}

// Reads the capacity through the _layout member, which is initialised first, because the parameter
// has been moved from by then. The words must have been packed by this same layout.
BoardState::BoardState(std::shared_ptr<const BoardLayout> layout, std::vector<uint64_t> words, bool sortBeforeCompare)
    : _layout(std::move(layout))
    , _capacity(_layout->Capacity())
    , _pieceNumbers(std::move(words))
    , _sortBeforeCompare(sortBeforeCompare)
{
}

bool BoardState::CanMove(int from, int to) const
{
    return InRange(from) && InRange(to) && _layout->CanMove(Words(), from, to);
}

bool BoardState::IsClearedContainer(int index) const
{
    if (!InRange(index))
    {
        throw std::out_of_range("IsClearedContainer: no container " + std::to_string(index));
    }
    return _layout->ReadColumn(Words(), index).Cleared;
}

bool BoardState::IsGoal() const
{
    for (int c = 0; c < ContainerCount(); ++c)
    {
        const BoardLayout::Column column = _layout->ReadColumn(Words(), c);
        // One kind alone is not enough: with capacity 4, {1, 1} beside {1, 1} is no goal, but {1,
        // 1, 1, 1} beside {} is.
        if (column.Height != 0 && !column.Cleared)
        {
            return false;
        }
    }
    return true;
}

BoardState BoardState::BuildNextState(int from, int to) const
{
    if (!CanMove(from, to))
    {
        throw std::invalid_argument("BuildNextState: no move from " + std::to_string(from) + " to " +
                                    std::to_string(to));
    }
    std::vector<uint64_t> words = _pieceNumbers;
    _layout->ApplyMove(words.data(), from, to);
    return BoardState(_layout, std::move(words), _sortBeforeCompare);
}

BoardState::NextStates BoardState::EnumerateNextStates() const
{
    return NextStates(this);
}

std::string BoardState::ToString() const
{
    // An optional rather than a test for empty text, because a board without containers has an
    // empty text that still counts as built.
    if (!_stringValue)
    {
        std::string text;
        for (const auto& container : PieceNumbers())
        {
            for (int kind : container)
            {
                text += std::to_string(kind);
                text += ',';
            }
            text += '\n';
        }
        _stringValue = std::move(text);
    }
    return *_stringValue;
}

std::string BoardState::ToSortedString() const
{
    if (!_sortedStringValue)
    {
        std::vector<std::string> containers;
        for (const auto& container : PieceNumbers())
        {
            std::string text;
            for (size_t i = 0; i < container.size(); ++i)
            {
                text += (i == 0 ? "" : ",") + std::to_string(container[i]);
            }
            containers.push_back(std::move(text));
        }
        // Sorted as text, so "10" comes before "2"; the hash needs only that every permutation
        // ends in one order.
        std::sort(containers.begin(), containers.end());
        std::string text;
        for (size_t i = 0; i < containers.size(); ++i)
        {
            text += (i == 0 ? "" : "\n") + containers[i];
        }
        _sortedStringValue = std::move(text);
    }
    return *_sortedStringValue;
}

int32_t BoardState::GetHashCode() const
{
    // Hashing kinds rather than packed words gives equal states one hash even when their layouts
    // number the kinds differently.
    return Fnv1a(_sortBeforeCompare ? ToSortedString() : ToString());
}

bool BoardState::Equals(const Object* obj) const
{
    // The cast gives null for null or another type, and the other overload turns that into false.
    return Equals(dynamic_cast<const BoardState*>(obj));
}

bool BoardState::Equals(const BoardState* other) const
{
    if (other == nullptr)
    {
        return false;
    }
    if (other == this)
    {
        return true;
    }
    if (other->_sortBeforeCompare != _sortBeforeCompare)
    {
        return false;
    }
    // States of one search share their layout and compare packed; others are read back into boards.
    if (other->_layout == _layout)
    {
        return _layout->SameBoard(Words(), other->Words(), _sortBeforeCompare);
    }
    // Codes mean nothing across layouts: the boards {{5}} and {{7}} both pack their piece as code
    // 1. Kinds are compared instead, and capacity plays no part.
    Board mine = PieceNumbers();
    Board theirs = other->PieceNumbers();
    if (_sortBeforeCompare)
    {
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
    }
    return mine == theirs;
}

BoardState::NextStates::Iterator::Iterator(const BoardState* state, int from, int to)
    : _state(state)
    , _from(from)
    , _to(to)
{
    SkipRefused();
}

BoardState::NextStates::Iterator& BoardState::NextStates::Iterator::operator++()
{
    ++_to;
    SkipRefused();
    return *this;
}

void BoardState::NextStates::Iterator::SkipRefused()
{
    const int count = _state->ContainerCount();
    while (_from < count)
    {
        if (_to >= count)
        {
            ++_from;
            _to = 0;
            continue;
        }
        if (_state->CanMove(_from, _to))
        {
            return;
        }
        ++_to;
    }
    // Iterators compare both indices, so a finished walk must land exactly on end(), which is
    // (count, 0).
    _to = 0;
}

} // namespace TessarySolver
