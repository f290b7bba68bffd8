// Helpers over sequences: fixed-size chunks and a random element.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Random.h"

namespace framework
{

struct SequenceExt
{
    // Consecutive chunks of `size` elements; the last may be shorter; none for an empty input.
    template <class T>
    static std::vector<std::vector<T>> Chunks(const std::vector<T>& list, int size)
    {
        std::vector<std::vector<T>> chunks;
        if (size <= 0)
        {
            return chunks;
        }
        for (size_t start = 0; start < list.size(); start += static_cast<size_t>(size))
        {
            const size_t end = std::min(list.size(), start + static_cast<size_t>(size));
            chunks.emplace_back(list.begin() + static_cast<long>(start), list.begin() + static_cast<long>(end));
        }
        return chunks;
    }

    // An element drawn with the shared random generator; empty for an empty sequence.
    template <class T>
    static std::optional<T> RandomAt(const std::vector<T>& list)
    {
        if (list.empty())
        {
            return std::nullopt;
        }
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
};

} // namespace framework
