// The deployment settings of this run (hosts, keys, the app version), set once by the app from its options.
#pragma once

#include <filesystem>
#include <string>

namespace framework
{

struct Deployment
{
    static Deployment& I()
    {
        static Deployment settings;
        return settings;
    }

    // Master data endpoint; empty means the bundled sheets answer.
    std::string MasterUrl;
    std::string PolicyHost;
    std::string CdnUrl;
    std::string ServerTimeUrl;
    std::string AttributionKey;
    std::string StoreUrl;
    std::string AppVersion = "1.0.0";
    std::filesystem::path DataDir;
    // Bundled assets and sheets.
    std::filesystem::path ShareDir;
};

} // namespace framework
