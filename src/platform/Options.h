// The deployment settings of one run: command line, then a settings file (--config FILE), then the
// environment (TESSARY_<NAME>), then the defaults. No host, key or secret is built in.
#pragma once

#include <filesystem>
#include <string>

namespace platform
{

struct Options
{
    // Where the save, the preferences, the key file and the journal live.
    std::filesystem::path DataDir;
    // Master data from this URL; empty: answered from the bundled sheets.
    std::string MasterUrl;
    // The scene to open first.
    std::string Scene = "Loading";
    int Width = 720;
    int Height = 1280;
    // Insets of the screen that a notch or rounded corners cover, pixels: top, bottom, left, right.
    int SafeTop = 0;
    int SafeBottom = 0;
    int SafeLeft = 0;
    int SafeRight = 0;
    // The released app version that the master data and the forced update compare against.
    std::string AppVersion = "1.0.0";
    // Host of the terms and privacy pages ("https://policy.example.com").
    std::string PolicyHost;
    // The content delivery base URL and the server-time endpoint; unused unless set.
    std::string CdnUrl;
    std::string ServerTimeUrl;
    // The attribution service's key; the desktop journal never records it.
    std::string AttributionKey;
    // The store page that a forced update opens.
    std::string StoreUrl;
    // No window: draw off-screen (the test driver sets it).
    bool Headless = false;
    // Record links instead of opening them (the test driver sets it; no command-line option).
    bool JournalLinks = false;
    // Where the bundled assets and master sheets are; found beside the program when empty.
    std::filesystem::path ShareDir;
};

enum class ParseResult
{
    Run,
    // --help or --version was answered; exit 0.
    Exit,
    // A clear message is in `error`; exit non-zero.
    Error,
};

// `message` receives the help text, or one line saying what is wrong.
ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& message);

// The share folder (assets/ and master/) of an installed or built copy: beside bin/ as share/tessary.
std::filesystem::path FindShareDir();

} // namespace platform
