#include "framework/LKResource.h"

#include "framework/Global.h"
#include "framework/LKDebug.h"

namespace framework
{

std::string LKResource::FullPath(std::string_view path)
{
    return std::string(ResourcesData::BuildInPath) + "/" + std::string(path);
}

void LKResource::ReportMissing(std::string_view full)
{
    LKDebug::LogError(std::string("ロードに失敗しました: ") + std::string(full) + "がありません");
}

const engine::Template* LKResource::LoadTemplate(std::string_view path, LoadType)
{
    const std::string full = FullPath(path);
    const engine::Template* found = engine::Resources::FindTemplate(full);
    if (!found)
    {
        ReportMissing(full);
    }
    return found;
}

} // namespace framework
