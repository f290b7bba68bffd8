/*
 * Supplies the texts and addresses that depend on the deployment by reading Deployment's settings
 * at every call, so nothing is cached here; it also holds the ordered table of test environments.
 */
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

const std::array<std::string_view, 26>& GlobalMasterEnv::Tests()
{
    static constexpr std::array<std::string_view, 26> names = {
        TestA, TestB, TestC, TestD, TestE, TestF, TestG, TestH, TestI, TestJ, TestK, TestL, TestM,
        TestN, TestO, TestP, TestQ, TestR, TestS, TestT, TestU, TestV, TestW, TestX, TestY, TestZ};
    return names;
}

std::string URL::GAS_URL()
{
    const std::string& url = Deployment::I().MasterUrl;
    // An empty setting selects the bundled sheets; the string_view constant has to be converted so
    // that both branches yield a std::string.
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
