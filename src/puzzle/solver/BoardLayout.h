// How every board of one search is packed into 64-bit words.
//
// Each piece kind of the first board gets a code from 1 up (0 is an empty place). A container is a lane of
// Slots() cells, bottom first, and cells above its pieces are 0. While a lane fits in 64 bits it sits whole
// in one word, so a container reads as one integer: 14 containers of 4 with up to 15 kinds take four words,
// where vectors would take fourteen allocations. A longer lane takes whole words of its own. A layout is
// immutable and shared by every state that came out of the same first board.
#pragma once

#include "puzzle/solver/Board.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace TessarySolver
{

class BoardLayout
{
public:
    // What the move rule needs to know of one container.
    struct Column
    {
        int Height = 0;
        uint32_t Top = 0; // code of the top piece, 0 when empty
        bool Cleared = false;
    };

    // Room is made for every board that moves can reach from `board`: the taller of `capacity` and its
    // tallest container, never more than its number of pieces.
    BoardLayout(int capacity, const Board& board);

    int Capacity() const { return _capacity; }
    int ContainerCount() const { return _containerCount; }
    int Slots() const { return _slots; }
    int WordCount() const { return _wordCount; }
    // Words a lane takes: 1 when it fits in part of a word.
    int LaneWords() const { return _laneWords; }

    // `words` holds WordCount() words; `board` must be the first board or one that moves reach from it.
    void Pack(const Board& board, uint64_t* words) const;
    Board Unpack(const uint64_t* words) const;
    int Kind(uint32_t code) const { return _kinds[code - 1]; }
    int KindCount() const { return static_cast<int>(_kinds.size()); }

    uint32_t Cell(const uint64_t* words, int container, int slot) const
    {
        const Place place = _places[container * _slots + slot];
        return static_cast<uint32_t>(words[place.Word] >> place.Shift) & _mask;
    }
    void SetCell(uint64_t* words, int container, int slot, uint32_t code) const
    {
        const Place place = _places[container * _slots + slot];
        words[place.Word] = (words[place.Word] & ~(uint64_t{_mask} << place.Shift)) | (uint64_t{code} << place.Shift);
    }
    // Word `index` of a container's lane, shifted down and masked when the lane shares its word.
    uint64_t Lane(const uint64_t* words, int container, int index = 0) const
    {
        const Place place = _lanes[container];
        return _laneWords == 1 ? (words[place.Word] >> place.Shift) & _laneMask : words[place.Word + index];
    }

    Column ReadColumn(const uint64_t* words, int container) const
    {
        if (_laneWords != 1)
        {
            return ReadLongColumn(words, container);
        }
        // Pieces fill a lane from the bottom without gaps, so the highest set bit gives the height.
        const uint64_t lane = Lane(words, container);
        Column column;
        column.Height = (static_cast<int>(std::bit_width(lane)) + _bits - 1) / _bits;
        column.Top = column.Height == 0 ? 0 : static_cast<uint32_t>(lane >> ((column.Height - 1) * _bits)) & _mask;
        column.Cleared = column.Height >= _capacity && lane == column.Top * _repunit[column.Height];
        return column;
    }
    // Container indices are not checked here; BoardState checks those that come from callers.
    bool CanMove(const uint64_t* words, int from, int to) const;
    // Moves the top piece of `from` onto `to`; CanMove must hold.
    void ApplyMove(uint64_t* words, int from, int to) const;

    bool SameContainer(const uint64_t* a, int containerA, const uint64_t* b, int containerB) const;
    // With `sortBeforeCompare`, boards whose containers are a permutation of each other are the same.
    bool SameBoard(const uint64_t* a, const uint64_t* b, bool sortBeforeCompare) const;

private:
    struct Place
    {
        uint32_t Word;
        uint32_t Shift;
    };

    Column ReadLongColumn(const uint64_t* words, int container) const;
    bool SameContainersInAnyOrder(const uint64_t* a, const uint64_t* b) const;

    int _capacity;
    int _containerCount;
    int _slots;
    int _bits;
    int _wordCount;
    int _laneWords;
    uint32_t _mask;
    uint64_t _laneMask;
    std::vector<int> _kinds;        // code - 1 -> kind, ascending
    std::vector<uint64_t> _repunit; // height -> a code of 1 in each of that many cells
    std::vector<Place> _lanes;      // container -> where its lane starts
    std::vector<Place> _places;     // container * Slots() + slot -> where the cell is
};

} // namespace TessarySolver
