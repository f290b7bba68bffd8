/*
 * Each call writes a journal line first; calls that have a result then queue a closure, and Poll
 * runs the queue in order. The closures find the callbacks through Fire only when they run. A
 * full-screen or rewarded unit passes from Load through the set of loaded units to Show, which
 * takes it out again, while banners are kept by unit id in a map of their own.
 */
#include "platform/sdk/Ads.h"

namespace platform::sdk
{
namespace
{

// The text goes both to the journal and into the Format of each AdImpression, so a change here
// reaches the impression listener too.
const char* Name(AdFormat format)
{
    switch (format)
    {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        return "banner";
    case AdFormat::RectangleBanner:
        return "rectangle";
    }
    return "unknown";
}

const char* Name(BannerPosition position)
{
    switch (position)
    {
    case BannerPosition::Top:
        return "top";
    case BannerPosition::Bottom:
        return "bottom";
    case BannerPosition::Centre:
        return "centre";
    }
    return "unknown";
}

} // namespace

DesktopAds::DesktopAds(std::shared_ptr<Journal> journal)
    : _journal(std::move(journal))
{
}

void DesktopAds::Start(std::string_view sdkKey, std::function<void()> onInitialised)
{
    // Only whether there was a key: the key itself stays out of the journal.
    _journal->Write("ads", "start", {{"hasKey", !sdkKey.empty()}});
    // Even with nothing to wait for, the callback is queued, so it runs in the next Poll and not
    // inside Start.
    Later(
        [onInitialised = std::move(onInitialised)]
        {
            if (onInitialised)
            {
                onInitialised();
            }
        });
}

void DesktopAds::SetUserConsent(bool granted)
{
    _journal->WriteValue("ads", "userConsent", granted);
}

void DesktopAds::SetAgeRestrictedUser(bool restricted)
{
    _journal->WriteValue("ads", "ageRestrictedUser", restricted);
}

void DesktopAds::ShowMediationDebugger()
{
    _journal->Write("ads", "mediationDebugger");
}

void DesktopAds::SetCallbacks(AdFormat format, AdCallbacks callbacks)
{
    // The whole set is replaced: a function left empty in the new one is no longer called for this
    // format, even for events already queued.
    _callbacks[format] = std::move(callbacks);
}

void DesktopAds::SetImpressionListener(std::function<void(const AdImpression&)> listener)
{
    _impressions = std::move(listener);
}

void DesktopAds::Load(AdFormat format, const std::string& unitId)
{
    _journal->Write("ads", "load", {{"format", Name(format)}, {"unit", unitId}});
    // The callbacks are looked up when the event is delivered, so that a replacement in between counts.
    if (_fill)
    {
        // The fill setting is read at the call, so changing it later does not alter a load already
        // queued.
        Later(
            [this, format, unitId]
            {
                // IsReady turns true only here, just before Loaded is told. Loading a unit twice
                // before showing it still leaves one entry, good for one Show.
                _loaded.emplace(format, unitId);
                Fire(format, &AdCallbacks::Loaded, unitId);
            });
        return;
    }
    Later([this, format, unitId] { Fire(format, &AdCallbacks::LoadFailed, unitId, "no fill"); });
}

bool DesktopAds::IsReady(AdFormat format, const std::string& unitId) const
{
    return _loaded.contains({format, unitId});
}

void DesktopAds::Show(AdFormat format, const std::string& unitId)
{
    _journal->Write("ads", "show", {{"format", Name(format)}, {"unit", unitId}});
    // The ad is used up at the call, not at Closed: a second Show without a new load in between
    // gets ShowFailed.
    if (_loaded.erase({format, unitId}) == 0)
    {
        Later([this, format, unitId] { Fire(format, &AdCallbacks::ShowFailed, unitId, "no ad loaded"); });
        return;
    }
    // Queue order is report order: a rewarded unit gives Shown, the impression, Rewarded, Closed,
    // all in one Poll.
    Later(
        [this, format, unitId]
        {
            Fire(format, &AdCallbacks::Shown, unitId);
            if (auto impressions = _impressions)
            {
                impressions(AdImpression{Name(format), unitId, "desktop", "", 0, "USD"});
            }
        });
    if (format == AdFormat::Rewarded)
    {
        Later([this, format, unitId] { Fire(format, &AdCallbacks::Rewarded, unitId); });
    }
    Later([this, format, unitId] { Fire(format, &AdCallbacks::Closed, unitId); });
}

void DesktopAds::CreateBanner(AdFormat format, const std::string& unitId, BannerPosition position)
{
    _journal->Write("ads", "createBanner", {{"format", Name(format)}, {"unit", unitId}, {"position", Name(position)}});
    // Creating the same unit again overwrites its format; the position is only journalled.
    _banners[unitId] = format;
}

void DesktopAds::ShowBanner(const std::string& unitId)
{
    _journal->Write("ads", "showBanner", {{"unit", unitId}});
    const auto found = _banners.find(unitId);
    // A unit never created, or already destroyed, is journalled but raises no event.
    if (found == _banners.end())
    {
        return;
    }
    const AdFormat format = found->second;
    Later([this, format, unitId] { Fire(format, &AdCallbacks::Shown, unitId); });
}

void DesktopAds::HideBanner(const std::string& unitId)
{
    // The unit stays in the map, so ShowBanner works again without another CreateBanner.
    _journal->Write("ads", "hideBanner", {{"unit", unitId}});
}

void DesktopAds::DestroyBanner(const std::string& unitId)
{
    _journal->Write("ads", "destroyBanner", {{"unit", unitId}});
    _banners.erase(unitId);
}

void DesktopAds::Poll()
{
    // Events raised by a callback (a Closed that loads the next ad) wait for the next Poll.
    auto events = std::move(_events);
    // A moved-from vector has no guaranteed content, so it is emptied before callbacks add to it.
    _events.clear();
    for (auto& event : events)
    {
        event();
    }
}

} // namespace platform::sdk
