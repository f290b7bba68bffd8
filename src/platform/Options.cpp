/*
 * Turns the command line, settings file and environment into a checked Options. CLI11 fills most
 * fields directly, while the size and the safe area arrive as text and are taken apart afterwards.
 * The order of the checks matters: the safe area is measured against the final size, and the two
 * folders are filled in last, only where no source named them. Each failure puts one line into
 * `message` and returns at once, so `options` may then be partly filled and should be used only
 * after Run.
 */
#include "platform/Options.h"

#include <cstdlib>
#include <regex>

#include <CLI/CLI.hpp>
#include <unistd.h>

namespace platform
{
namespace
{
// Follows the XDG convention: XDG_DATA_HOME, else .local/share under HOME, else a folder in the
// working directory. A variable set to nothing counts as unset. With HOME=/home/user alone the
// result is /home/user/.local/share/tessary. The folder is not created here.
std::filesystem::path DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    {
        return std::filesystem::path(xdg) / "tessary";
    }
    if (const char* home = std::getenv("HOME"); home && *home)
    {
        return std::filesystem::path(home) / ".local" / "share" / "tessary";
    }
    return std::filesystem::current_path() / "tessary-data";
}
} // namespace

std::filesystem::path FindShareDir()
{
    std::error_code error;
    // On Linux this link names the running program's file, so the search does not depend on the
    // working directory or on how the program was started.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
    {
        // The first parent_path drops the program's name, the second its folder:
        // /opt/game/bin/tessary leads to /opt/game/share/tessary.
        const std::filesystem::path share = self.parent_path().parent_path() / "share" / "tessary";
        // Requiring assets inside keeps an unrelated or half-made share folder from being taken;
        // the caller then gets an empty path.
        if (std::filesystem::is_directory(share / "assets", error))
        {
            return share;
        }
    }
    return {};
}

ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& message)
{
    // Each option is bound to a field of `options`, so a field that no source sets keeps the value
    // it came in with.
    CLI::App app{"Tessary: sort the creatures until each container holds one kind."};
    app.set_config("--config", "", "read settings from a file (NAME = value lines)");
    app.set_version_flag("--version", "Tessary 1.0.0");
    // These two stay empty when no source gives them, which leaves the default size and insets in
    // place.
    std::string size;
    std::string safeArea;
    app.add_option("--data-dir", options.DataDir, "folder of the save, preferences and journal")
        ->envname("TESSARY_DATA_DIR");
    app.add_option("--master-url", options.MasterUrl, "download master data from this URL")
        ->envname("TESSARY_MASTER_URL");
    app.add_option("--scene", options.Scene, "scene to open first (Loading, CR, Roulette, ...)")
        ->envname("TESSARY_SCENE");
    app.add_option("--size", size, "screen size in pixels, WxH (default 720x1280)")->envname("TESSARY_SIZE");
    app.add_option("--safe-area", safeArea, "insets a notch covers, pixels: TOP,BOTTOM[,LEFT,RIGHT]")
        ->envname("TESSARY_SAFE_AREA");
    app.add_option("--app-version", options.AppVersion, "released app version")->envname("TESSARY_APP_VERSION");
    app.add_option("--policy-host", options.PolicyHost, "host of the terms and privacy pages")
        ->envname("TESSARY_POLICY_HOST");
    app.add_option("--cdn-url", options.CdnUrl, "content delivery base URL")->envname("TESSARY_CDN_URL");
    app.add_option("--server-time-url", options.ServerTimeUrl, "server time endpoint")
        ->envname("TESSARY_SERVER_TIME_URL");
    app.add_option("--attribution-key", options.AttributionKey, "key of the attribution service")
        ->envname("TESSARY_ATTRIBUTION_KEY");
    app.add_option("--store-url", options.StoreUrl, "store page opened by a forced update")
        ->envname("TESSARY_STORE_URL");
    app.add_flag("--headless", options.Headless, "draw off-screen, with no window");
    app.add_option("--share-dir", options.ShareDir, "folder of the bundled assets and master sheets")
        ->envname("TESSARY_SHARE_DIR");

    try
    {
        // CLI11 reports help, version and errors by throwing. The help and version types derive
        // from ParseError, so their handlers must stand before the general one.
        app.parse(argc, argv);
    }
    catch (const CLI::CallForHelp&)
    {
        // The caller ends the text with its one line break.
        message = app.help();
        message.erase(message.find_last_not_of('\n') + 1);
        return ParseResult::Exit;
    }
    catch (const CLI::CallForVersion&)
    {
        message = "Tessary 1.0.0";
        return ParseResult::Exit;
    }
    catch (const CLI::ParseError& e)
    {
        message = std::string(e.what()) + "; --help lists the options";
        return ParseResult::Error;
    }

    if (!size.empty())
    {
        std::smatch match;
        // At most five digits a side keeps std::stoi from overflowing; the true limits are tested
        // below. 50x100 passes the pattern but fails the range check.
        static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
        if (!std::regex_match(size, match, pattern))
        {
            message = "--size takes WIDTHxHEIGHT in pixels, such as 720x1280";
            return ParseResult::Error;
        }
        options.Width = std::stoi(match[1]);
        options.Height = std::stoi(match[2]);
        if (options.Width < 64 || options.Height < 64 || options.Width > 8192 || options.Height > 8192)
        {
            message = "--size must be between 64 and 8192 pixels each way";
            return ParseResult::Error;
        }
    }
    if (!safeArea.empty())
    {
        std::smatch match;
        // Left and right come as a pair or not at all, so three numbers are refused. Four digits
        // each keep both the conversions and the sums within int.
        static const std::regex pattern(R"((\d{1,4}),(\d{1,4})(?:,(\d{1,4}),(\d{1,4}))?)");
        if (!std::regex_match(safeArea, match, pattern))
        {
            message = "--safe-area takes TOP,BOTTOM or TOP,BOTTOM,LEFT,RIGHT in pixels";
            return ParseResult::Error;
        }
        options.SafeTop = std::stoi(match[1]);
        options.SafeBottom = std::stoi(match[2]);
        // With only TOP,BOTTOM given, the side insets are set to 0.
        options.SafeLeft = match[3].matched ? std::stoi(match[3]) : 0;
        options.SafeRight = match[4].matched ? std::stoi(match[4]) : 0;
        // Each pair of insets must take less than half of its side. At 720x1280 top and bottom
        // together must stay below 640, left and right below 360, so 44,34 passes with 78.
        if (options.SafeTop + options.SafeBottom >= options.Height / 2 ||
            options.SafeLeft + options.SafeRight >= options.Width / 2)
        {
            message = "--safe-area leaves too little of the screen";
            return ParseResult::Error;
        }
    }
    if (options.DataDir.empty())
    {
        options.DataDir = DefaultDataDir();
    }
    if (options.ShareDir.empty())
    {
        options.ShareDir = FindShareDir();
    }
    // This tests a folder set by the user as well as one found beside the program, so Run is
    // returned only when an assets folder was there.
    if (options.ShareDir.empty() || !std::filesystem::is_directory(options.ShareDir / "assets"))
    {
        message = "cannot find the game's data (share/tessary beside the program); set --share-dir";
        return ParseResult::Error;
    }
    return ParseResult::Run;
}

} // namespace platform
