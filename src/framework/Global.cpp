#include "framework/Global.h"

#include "framework/Deployment.h"

namespace framework
{

std::string GlobalWord::TENJIN_API_KEY()
{
    return Deployment::I().AttributionKey;
}
std::string GlobalWord::TermsURL()
{
    return Deployment::I().PolicyHost + "/pvx/terms.html";
}
std::string GlobalWord::PrivacyPolicyURL()
{
    return Deployment::I().PolicyHost + "/pvx/privacy.html";
}

const std::array<std::string, 26>& GlobalMasterEnv::Tests()
{
    static const std::array<std::string, 26> names = []
    {
        std::array<std::string, 26> made;
        for (int i = 0; i < 26; ++i)
        {
            made[static_cast<size_t>(i)] = std::string("test") + static_cast<char>('A' + i);
        }
        return made;
    }();
    return names;
}

std::string URL::GAS_URL()
{
    const std::string& url = Deployment::I().MasterUrl;
    return url.empty() ? std::string(BundledMasterUrl) : url;
}

std::string URL::SERVER_TIME_URL()
{
    return Deployment::I().ServerTimeUrl;
}
std::string URL::CLOUD_FRONT_URL()
{
    return Deployment::I().CdnUrl;
}

} // namespace framework
