/*
 * Packs boards into 64-bit words and applies the move rule directly to them. The constructor works
 * out the sizes and position tables once; the other methods only read them and work on word arrays
 * that the caller owns. Pack writes a board, CanMove tests a move, ApplyMove carries it out, and
 * the comparisons work on raw lanes without unpacking. All of this rests on two rules: pieces fill
 * a lane without gaps, and bits that hold no piece are 0.
 */
#include "puzzle/solver/BoardLayout.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace TessarySolver
{

BoardLayout::BoardLayout(int capacity, const Board& board)
    : _capacity(capacity)
    , _containerCount(static_cast<int>(board.size()))
{
    size_t pieces = 0;
    size_t tallest = 0;
    for (const auto& container : board)
    {
        pieces += container.size();
        tallest = std::max(tallest, container.size());
        _kinds.insert(_kinds.end(), container.begin(), container.end());
    }
    std::sort(_kinds.begin(), _kinds.end());
    _kinds.erase(std::unique(_kinds.begin(), _kinds.end()), _kinds.end());

    // A move only ever puts a piece into an empty container or below the capacity, and pieces are never
    // made, so no container can outgrow this.
    const size_t room = std::max(static_cast<size_t>(std::max(capacity, 0)), tallest);
    // At least one slot even for a board without pieces, or laneBits would be 0 and the division
    // for lanesPerWord below would fail.
    _slots = static_cast<int>(std::max<size_t>(1, std::min(room, pieces)));

    // Code 0 is taken by the empty place, so n kinds need the width of n itself: 15 kinds fit in 4
    // bits, 16 take 5.
    _bits = std::max(1, static_cast<int>(std::bit_width(_kinds.size())));
    _mask = _bits >= 32 ? 0xFFFFFFFFu : (1u << _bits) - 1;
    const int cellsPerWord = 64 / _bits;
    const auto laneBits = static_cast<int64_t>(_slots) * _bits;
    // Cells never straddle two words. With 5 bits a word holds 12 cells, so 13 slots (65 bits)
    // take 2 words, and slot 12 starts the second at shift 0.
    _laneWords = laneBits <= 64 ? 1 : (_slots + cellsPerWord - 1) / cellsPerWord;
    _laneMask = laneBits >= 64 ? ~uint64_t{0} : (uint64_t{1} << laneBits) - 1;

    if (_laneWords == 1)
    {
        const int lanesPerWord = static_cast<int>(64 / laneBits);
        _wordCount = (_containerCount + lanesPerWord - 1) / lanesPerWord;
        for (int c = 0; c < _containerCount; ++c)
        {
            const Place lane{static_cast<uint32_t>(c / lanesPerWord),
                             static_cast<uint32_t>(c % lanesPerWord * laneBits)};
            _lanes.push_back(lane);
            for (int slot = 0; slot < _slots; ++slot)
            {
                _places.push_back({lane.Word, lane.Shift + static_cast<uint32_t>(slot * _bits)});
            }
        }
    }
    else
    {
        _wordCount = _containerCount * _laneWords;
        for (int c = 0; c < _containerCount; ++c)
        {
            _lanes.push_back({static_cast<uint32_t>(c * _laneWords), 0});
            for (int slot = 0; slot < _slots; ++slot)
            {
                _places.push_back({static_cast<uint32_t>(c * _laneWords + slot / cellsPerWord),
                                   static_cast<uint32_t>(slot % cellsPerWord * _bits)});
            }
        }
    }

    _repunit.assign(static_cast<size_t>(_slots) + 1, 0);
    for (int height = 1; height <= _slots && _laneWords == 1; ++height)
    {
        // With 4-bit cells, height 3 gives 0x111. Multiplying by a code repeats it in each cell, 5
        // * 0x111 = 0x555, which lets ReadColumn test for a single kind with one comparison. Long
        // lanes leave this table at 0 and do not use it.
        _repunit[height] = _repunit[height - 1] | uint64_t{1} << ((height - 1) * _bits);
    }
}

void BoardLayout::Pack(const Board& board, uint64_t* words) const
{
    // Clearing first matters: SetCell changes only its own cell, and the comparisons would read
    // leftover bits as differences.
    std::fill(words, words + _wordCount, 0);
    for (int c = 0; c < _containerCount; ++c)
    {
        const auto& container = board[c];
        for (int slot = 0; slot < static_cast<int>(container.size()); ++slot)
        {
            const auto code = std::lower_bound(_kinds.begin(), _kinds.end(), container[slot]) - _kinds.begin() + 1;
            SetCell(words, c, slot, static_cast<uint32_t>(code));
        }
    }
}

Board BoardLayout::Unpack(const uint64_t* words) const
{
    Board board(_containerCount);
    for (int c = 0; c < _containerCount; ++c)
    {
        const int height = ReadColumn(words, c).Height;
        for (int slot = 0; slot < height; ++slot)
        {
            board[c].push_back(Kind(Cell(words, c, slot)));
        }
    }
    return board;
}

BoardLayout::Column BoardLayout::ReadLongColumn(const uint64_t* words, int container) const
{
    Column column;
    bool oneKind = true;
    for (int slot = 0; slot < _slots; ++slot)
    {
        const uint32_t code = Cell(words, container, slot);
        if (code == 0)
        {
            break;
        }
        oneKind = oneKind && (slot == 0 || code == column.Top);
        column.Top = code;
        ++column.Height;
    }
    column.Cleared = column.Height >= _capacity && oneKind;
    return column;
}

bool BoardLayout::CanMove(const uint64_t* words, int from, int to) const
{
    if (from == to)
    {
        return false;
    }
    const Column source = ReadColumn(words, from);
    const Column target = ReadColumn(words, to);
    // Cleared containers are final: nothing leaves or enters them. With capacity 4, {2, 2, 2, 2}
    // is locked, while {2, 2} can still give or take a 2.
    if (source.Cleared || target.Cleared || source.Height == 0)
    {
        return false;
    }
    return target.Height == 0 || (target.Height < _capacity && target.Top == source.Top);
}

void BoardLayout::ApplyMove(uint64_t* words, int from, int to) const
{
    // The source is read before the writes, since clearing its top cell also erases the code to
    // place. An empty source would give slot -1, which is why CanMove has to hold.
    const Column source = ReadColumn(words, from);
    const Column target = ReadColumn(words, to);
    SetCell(words, from, source.Height - 1, 0);
    SetCell(words, to, target.Height, source.Top);
}

bool BoardLayout::SameContainer(const uint64_t* a, int containerA, const uint64_t* b, int containerB) const
{
    for (int i = 0; i < _laneWords; ++i)
    {
        if (Lane(a, containerA, i) != Lane(b, containerB, i))
        {
            return false;
        }
    }
    return true;
}

bool BoardLayout::SameBoard(const uint64_t* a, const uint64_t* b, bool sortBeforeCompare) const
{
    // A board without containers has no words, and its pointers may be null, which memcmp does not
    // accept even for size 0.
    if (_wordCount == 0 || std::memcmp(a, b, sizeof(uint64_t) * _wordCount) == 0)
    {
        return true;
    }
    return sortBeforeCompare && SameContainersInAnyOrder(a, b);
}

bool BoardLayout::SameContainersInAnyOrder(const uint64_t* a, const uint64_t* b) const
{
    // Lanes are equal exactly when containers are, so both boards' lanes are put in one order and compared.
    thread_local std::vector<uint64_t> lanesA, lanesB;
    if (_laneWords == 1)
    {
        lanesA.resize(_containerCount);
        lanesB.resize(_containerCount);
        for (int c = 0; c < _containerCount; ++c)
        {
            lanesA[c] = Lane(a, c);
            lanesB[c] = Lane(b, c);
        }
        // Sorting keeps duplicates, so lanes {7, 3, 7} match {7, 7, 3} but not {7, 3, 3}.
        std::sort(lanesA.begin(), lanesA.end());
        std::sort(lanesB.begin(), lanesB.end());
        return lanesA == lanesB;
    }
    thread_local std::vector<int> orderA, orderB;
    // Long lanes are sorted through their indices, so the words stay where they are. Any total
    // order would do as long as both boards use the same one.
    const auto order = [this](const uint64_t* words, std::vector<int>& indices)
    {
        indices.resize(_containerCount);
        for (int c = 0; c < _containerCount; ++c)
        {
            indices[c] = c;
        }
        std::sort(indices.begin(), indices.end(),
                  [&](int x, int y)
                  {
                      return std::lexicographical_compare(words + _lanes[x].Word, words + _lanes[x].Word + _laneWords,
                                                          words + _lanes[y].Word, words + _lanes[y].Word + _laneWords);
                  });
    };
    order(a, orderA);
    order(b, orderB);
    for (int i = 0; i < _containerCount; ++i)
    {
        if (!SameContainer(a, orderA[i], b, orderB[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace TessarySolver
