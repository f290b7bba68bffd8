#include <gtest/gtest.h>

#include "engine/scene/World.h"

TEST(World, Placeholder) { SUCCEED(); }
