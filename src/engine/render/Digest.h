// What a frame would draw, boiled down to 64 bits, so that the loop can tell a picture that would equal the
// last one drawn and skip it (see Engine::Frame).
//
// Everything that reaches the screen is added: the transforms, meshes, materials and colours of the 3D pass, the
// cameras and the light, and the UI's triangles with their textures. Meshes and textures are added by their
// content version, which changes with every edit, rather than by their pixels or vertices.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine
{

class Digest
{
public:
    // Plain values without padding bytes (floats, glm vectors and matrices, integers).
    template <class T>
    void Add(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof(T));
    }

    void AddBytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Long runs (the UI's vertices) go four words abreast, so that they do not wait on one chain of
        // multiplications.
        if (size >= 4 * sizeof(uint64_t))
        {
            uint64_t lanes[4] = {_value, _value + 1, _value + 2, _value + 3};
            for (; size >= sizeof lanes; size -= sizeof lanes, bytes += sizeof lanes)
            {
                for (uint64_t& lane : lanes)
                {
                    uint64_t word;
                    std::memcpy(&word, bytes + (&lane - lanes) * sizeof word, sizeof word);
                    lane = Step(lane, word);
                }
            }
            for (const uint64_t lane : lanes)
            {
                Mix(lane);
            }
        }
        for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), bytes += sizeof(uint64_t))
        {
            uint64_t word;
            std::memcpy(&word, bytes, sizeof word);
            Mix(word);
        }
        if (size > 0)
        {
            uint64_t word = 0;
            std::memcpy(&word, bytes, size);
            Mix(word ^ (uint64_t(size) << 56));
        }
    }

    uint64_t Value() const { return _value; }

    // A content version never handed out before (meshes and textures take one at each change).
    static uint64_t NewVersion()
    {
        static uint64_t last = 0;
        return ++last;
    }

private:
    static uint64_t Step(uint64_t value, uint64_t word)
    {
        value = (value ^ word) * 0x9E3779B97F4A7C15ull;
        return value ^ (value >> 29);
    }

    void Mix(uint64_t word) { _value = Step(_value, word); }

    uint64_t _value = 0xCBF29CE484222325ull;
};

} // namespace engine
