// Install attribution: connect with the app's key, named events, ad revenue. The desktop version journals
// each call, the key only as present or not.
#pragma once

#include <memory>
#include <string_view>

#include "platform/sdk/AdImpression.h"
#include "platform/sdk/Journal.h"

namespace platform::sdk
{

class Attribution
{
public:
    virtual ~Attribution() = default;

    virtual void Connect(std::string_view apiKey) = 0;
    virtual void Event(std::string_view name) = 0;
    virtual void AdRevenue(const AdImpression& impression) = 0;
};

class DesktopAttribution final : public Attribution
{
public:
    explicit DesktopAttribution(std::shared_ptr<Journal> journal);

    void Connect(std::string_view apiKey) override;
    void Event(std::string_view name) override;
    void AdRevenue(const AdImpression& impression) override;

private:
    std::shared_ptr<Journal> _journal;
};

} // namespace platform::sdk
