// The frame loop of the engine.
#pragma once
