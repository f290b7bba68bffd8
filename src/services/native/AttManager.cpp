/*
 * Makes the manager on demand and turns the text of a tracking answer into a stored status and a
 * stream event. OnAttRequest feeds a fixed answer through the same path as a platform callback.
 */
#include "services/native/AttManager.h"

#include <utility>

#include "engine/Log.h"
#include "engine/scene/Resources.h"

namespace services
{
namespace
{
// Names must match exactly, case included. OnAttRequest answers with the first entry, so
// AUTHORIZED has to stay in front.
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
    engine::Log::Error(std::string("AttManager: no manager in the template ").append(TemplatePath) +
                       "; making a bare one");
    // When I() makes this call, OnCreated adopts the new component through the _making flag, so it
    // is not taken for a second copy.
    return &engine::World::I().CreateObject("AttManager").AddComponent<AttManager>();
}

engine::Task<> AttManager::ShowAttPopup()
{
    engine::Log::Info("【ATT】 ShowAttPopup");
    co_await engine::NextFrame{};
}

void AttManager::OnRequestAuthorizationFinished(std::string_view status)
{
    engine::Log::Info(std::string("【ATT】 AttRequest CallBack:").append(status));
    for (const auto& [name, value] : StatusNames)
    {
        if (name == status)
        {
            _attStatus = value;
            // Stored first, so a subscriber that calls LastStatus gets this answer.
            _attPopupSubject.OnNext(AttStatusDto(value, value == AttStatus::AUTHORIZED));
            return;
        }
    }
    engine::Log::Error(std::string("【ATT】 not a tracking status: ").append(status));
}

void AttManager::OnAttRequest()
{
    OnRequestAuthorizationFinished(StatusNames[0].first);
}

void AttManager::OnApplicationPause(bool pauseStatus)
{
    if (!pauseStatus && _isOpenTrackingSettings)
    {
        engine::Log::Info("ATT resume pauseStatus:False");
        _isOpenTrackingSettings = false;
    }
}

} // namespace services
