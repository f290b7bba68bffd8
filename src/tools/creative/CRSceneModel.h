// How the current run of the creative-recording scene has ended: the result class-wide, shared with the
// in-game model, which the stage presenter reads.
#pragma once

#include "framework/ResultType.h"

namespace tools::creative
{

class CRSceneModel
{
public:
    // Every scene start begins undecided.
    CRSceneModel();

    static framework::ResultType ResultType();
    static void SetResultType(framework::ResultType resultType);
};

} // namespace tools::creative
