// The states of one search, packed: each board once, the state it was reached from, and a set that finds a
// board again by its contents.
//
// States are numbered in the order they are added, from 0. Their words sit in fixed blocks that never move,
// so a pointer from Words() stays good while more states are added, and the table never holds two copies of
// itself while it grows. The states one expansion adds are numbered one after another and share their
// parent, so parents are kept once per run. The set is open addressing over 32-bit tags of the caller's
// hash; a tag only narrows the search, and the boards themselves decide equality.
#pragma once

#include "puzzle/solver/BoardLayout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace TessarySolver
{

class StateTable
{
public:
    static constexpr uint32_t NoState = 0xFFFFFFFFu;

    // `layout` must outlive the table.
    StateTable(const BoardLayout& layout, bool sortBeforeCompare);

    // Room for the words of the next state; write the board there, then call Add.
    uint64_t* Candidate();
    // Adds the board written at Candidate() unless an equal one is held. `hash` must be equal for equal
    // boards. Returns the new state's number, or NoState when the board was already there.
    uint32_t Add(uint64_t hash, uint32_t parent);

    const uint64_t* Words(uint32_t state) const
    {
        return _blocks[state >> BlockBits].get() + (state & BlockMask) * _words;
    }
    uint32_t Parent(uint32_t state) const;
    std::size_t Count() const { return _count; }
    // Bytes held by the blocks, the parent runs and the set, for the benchmarks.
    std::size_t MemoryBytes() const;

private:
    static constexpr int BlockBits = 14;
    static constexpr uint32_t BlockMask = (1u << BlockBits) - 1;

    std::size_t Bucket(uint32_t tag) const { return (uint64_t{tag} * 0x9E3779B97F4A7C15ull) >> _shift; }
    void Grow();

    const BoardLayout& _layout;
    bool _sortBeforeCompare;
    std::size_t _words;
    std::size_t _count = 0;
    std::vector<std::unique_ptr<uint64_t[]>> _blocks;
    struct ParentRun
    {
        uint32_t First; // the first state of the run
        uint32_t Parent;
    };
    std::vector<ParentRun> _parents;
    // Each slot: tag << 32 | (state + 1); 0 is free.
    std::vector<uint64_t> _slots;
    int _shift;
};

} // namespace TessarySolver
