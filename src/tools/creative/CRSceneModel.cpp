/*
 * Holds no result of its own: reads and writes go to InGameModel, so constructing this model
 * resets the result there too.
 */
#include "tools/creative/CRSceneModel.h"

#include "scenes/ingame/InGameModel.h"

namespace tools::creative
{

CRSceneModel::CRSceneModel()
{
    SetResultType(framework::ResultType::None);
}

framework::ResultType CRSceneModel::ResultType()
{
    return scenes::InGameModel::ResultType();
}

void CRSceneModel::SetResultType(framework::ResultType resultType)
{
    scenes::InGameModel::SetResultType(resultType);
}

} // namespace tools::creative
