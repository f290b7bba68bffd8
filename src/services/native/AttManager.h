// The tracking-consent manager. This platform asks the player nothing and reports consent as granted; the
// answer entry and its stream are there for a platform whose system dialog calls back.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/async/Stream.h"
#include "engine/async/Task.h"
#include "services/native/AttSingletonBehaviour.h"

namespace services
{

enum class AttStatus
{
    AUTHORIZED = 0,
    DENIED = 1,
    OTHER = 2,
};

// One answer of the system's tracking dialog.
struct AttStatusDto
{
    AttStatusDto(AttStatus attStatus, bool isAuthorizationTriggered)
        : attStatus(attStatus)
        , isAuthorizationTriggered(isAuthorizationTriggered)
    {
    }
    AttStatus attStatus;
    bool isAuthorizationTriggered;
};

class AttManager : public AttSingletonBehaviour<AttManager>
{
public:
    // The template in the resources root (not the built-in folder) that I() instantiates when no scene
    // holds a manager.
    static constexpr std::string_view TemplatePath = "Prefabs/AttManager";
    // From the template; a bare object with the manager when the template is missing or lacks one.
    static AttManager* MakeInstance();

    engine::Observable<AttStatusDto> AttPopupAsObservable() const { return _attPopupSubject.AsObservable(); }

    // Shows no dialog here: logs and ends a frame later. The boot waits for it.
    engine::Task<> ShowAttPopup();
    AttStatus GetAttStatus() const { return AttStatus::AUTHORIZED; }
    std::string GetIdfa() const { return {}; }
    void OpenTrackingSettings() {}
    float GetIosVersion() const { return 0; }
    // The platform's answer: the name of an AttStatus value. Any other text is reported and changes nothing.
    void OnRequestAuthorizationFinished(std::string_view status);
    void OnAttRequest();
    // The last answer received.
    AttStatus LastStatus() const { return _attStatus; }

    void OnApplicationPause(bool pauseStatus) override;

private:
    AttStatus _attStatus = AttStatus::AUTHORIZED;
    // The system's tracking settings were opened and the app has not come back yet; never set here.
    bool _isOpenTrackingSettings = false;
    engine::Subject<AttStatusDto> _attPopupSubject;
};

} // namespace services
