#include "puzzle/solver/StateTable.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace TessarySolver
{

StateTable::StateTable(const BoardLayout& layout, bool sortBeforeCompare)
    : _layout(layout)
    , _sortBeforeCompare(sortBeforeCompare)
    , _words(static_cast<std::size_t>(layout.WordCount()))
    , _slots(std::size_t{1} << 10)
    , _shift(64 - 10)
{
}

uint64_t* StateTable::Candidate()
{
    if ((_count >> BlockBits) == _blocks.size())
    {
        if (_count >= NoState)
        {
            throw std::length_error("StateTable: too many states");
        }
        // One spare word keeps a board of no containers addressable.
        _blocks.push_back(std::make_unique_for_overwrite<uint64_t[]>((BlockMask + 1) * _words + 1));
    }
    return _blocks[_count >> BlockBits].get() + (_count & BlockMask) * _words;
}

uint32_t StateTable::Add(uint64_t hash, uint32_t parent)
{
    const auto state = static_cast<uint32_t>(_count);
    const uint64_t* words = Words(state);
    const auto tag = static_cast<uint32_t>(hash >> 32);
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = Bucket(tag);; i = (i + 1) & mask)
    {
        const uint64_t slot = _slots[i];
        if (slot == 0)
        {
            _slots[i] = uint64_t{tag} << 32 | (state + 1u);
            break;
        }
        if (static_cast<uint32_t>(slot >> 32) == tag &&
            _layout.SameBoard(Words(static_cast<uint32_t>(slot) - 1), words, _sortBeforeCompare))
        {
            return NoState;
        }
    }
    if (_parents.empty() || _parents.back().Parent != parent)
    {
        _parents.push_back({state, parent});
    }
    ++_count;
    // Linear probing stays short below five eighths full.
    if (_count * 8 > _slots.size() * 5)
    {
        Grow();
    }
    return state;
}

void StateTable::Grow()
{
    std::vector<uint64_t> old(_slots.size() * 2);
    old.swap(_slots);
    --_shift;
    const std::size_t mask = _slots.size() - 1;
    for (uint64_t slot : old)
    {
        if (slot != 0)
        {
            std::size_t i = Bucket(static_cast<uint32_t>(slot >> 32));
            while (_slots[i] != 0)
            {
                i = (i + 1) & mask;
            }
            _slots[i] = slot;
        }
    }
}

uint32_t StateTable::Parent(uint32_t state) const
{
    const auto run = std::upper_bound(_parents.begin(), _parents.end(), state,
                                      [](uint32_t s, const ParentRun& r) { return s < r.First; });
    return std::prev(run)->Parent;
}

std::size_t StateTable::MemoryBytes() const
{
    return _blocks.size() * ((BlockMask + 1) * _words + 1) * sizeof(uint64_t) +
           _parents.capacity() * sizeof(ParentRun) + _slots.size() * sizeof(uint64_t);
}

} // namespace TessarySolver
