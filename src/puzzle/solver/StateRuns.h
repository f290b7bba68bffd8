// A sequence of state numbers kept as runs of consecutive numbers, to sit under a frontier.
//
// A search numbers the states an expansion adds one after another and puts them on the frontier in that
// order, so a frontier of millions of states is a few runs per expansion. It offers what std::stack and
// std::queue ask of their container, and nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace TessarySolver
{

class StateRuns
{
public:
    using value_type = uint32_t;
    using size_type = std::size_t;
    using reference = uint32_t;
    using const_reference = uint32_t;

    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }
    // front() and back() require a non-empty sequence.
    uint32_t front() const { return _runs.front().First; }
    uint32_t back() const { return _runs.back().First + _runs.back().Count - 1; }

    void push_back(uint32_t value)
    {
        if (!_runs.empty() && _runs.back().Count != 0 && value - _runs.back().First == _runs.back().Count)
        {
            ++_runs.back().Count;
        }
        else
        {
            _runs.push_back({value, 1});
        }
        ++_size;
    }
    void pop_back()
    {
        if (--_runs.back().Count == 0)
        {
            _runs.pop_back();
        }
        --_size;
    }
    void pop_front()
    {
        Run& run = _runs.front();
        ++run.First;
        if (--run.Count == 0)
        {
            _runs.pop_front();
        }
        --_size;
    }

private:
    struct Run
    {
        uint32_t First;
        uint32_t Count;
    };

    std::deque<Run> _runs;
    std::size_t _size = 0;
};

} // namespace TessarySolver
