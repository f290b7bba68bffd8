// Uniform floats and vectors from a plain pseudo-random generator of the caller's.
#pragma once

#include <random>

#include <glm/glm.hpp>

namespace framework
{

struct SystemRandomExtension
{
    // min + (max - min) times a draw in [0, 1).
    static float NextFloat(std::mt19937& random, float min, float max)
    {
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    }
    // Per component, in the order x, y, z.
    static glm::vec3 NextVector3(std::mt19937& random, const glm::vec3& min, const glm::vec3& max)
    {
        const float x = NextFloat(random, min.x, max.x);
        const float y = NextFloat(random, min.y, max.y);
        const float z = NextFloat(random, min.z, max.z);
        return {x, y, z};
    }
};

} // namespace framework
