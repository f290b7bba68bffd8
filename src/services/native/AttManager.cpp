#include "services/native/AttManager.h"

#include <utility>

#include "engine/scene/Resources.h"
#include "framework/LKDebug.h"

namespace services
{
namespace
{
constexpr std::array<std::pair<std::string_view, AttStatus>, 3> StatusNames = {{
    {"AUTHORIZED", AttStatus::AUTHORIZED},
    {"DENIED", AttStatus::DENIED},
    {"OTHER", AttStatus::OTHER},
}};
} // namespace

AttManager* AttManager::MakeInstance()
{
    if (const engine::Template* source = engine::Resources::FindTemplate(TemplatePath))
    {
        if (AttManager* made = engine::Resources::Instantiate(*source).GetComponentInChildren<AttManager>())
        {
            return made;
        }
    }
    // The boot waits on the manager, so a missing template must not leave it without one.
    framework::LKDebug::LogError(std::string("AttManager: no manager in the template ").append(TemplatePath) +
                                 "; making a bare one");
    return &engine::World::I().CreateObject("AttManager").AddComponent<AttManager>();
}

engine::Task<> AttManager::ShowAttPopup()
{
    framework::LKDebug::Log("【ATT】 ShowAttPopup");
    co_await engine::NextFrame{};
}

void AttManager::OnRequestAuthorizationFinished(std::string_view status)
{
    framework::LKDebug::Log(std::string("【ATT】 AttRequest CallBack:").append(status));
    for (const auto& [name, value] : StatusNames)
    {
        if (name == status)
        {
            _attStatus = value;
            _attPopupSubject.OnNext(AttStatusDto(value, value == AttStatus::AUTHORIZED));
            return;
        }
    }
    framework::LKDebug::LogError(std::string("【ATT】 not a tracking status: ").append(status));
}

void AttManager::OnAttRequest()
{
    OnRequestAuthorizationFinished(StatusNames[0].first);
}

void AttManager::OnApplicationPause(bool pauseStatus)
{
    if (!pauseStatus && _isOpenTrackingSettings)
    {
        framework::LKDebug::Log("ATT resume pauseStatus:False");
        _isOpenTrackingSettings = false;
    }
}

} // namespace services
