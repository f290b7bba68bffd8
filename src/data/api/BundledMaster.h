// The master sheets that ship with the game, answering master requests at the bundled address in the
// document shape of the real endpoint, for every environment. So one download path serves the bundled
// data and a real endpoint alike.
//
// A sheet is master/<version|game>/<table>.tsv in the share folder: a line of column names, a line of notes
// for designers (sent as the row that the game skips), then one line per row, cells separated by tabs. In a
// cell, \n stands for a line break, \t for a tab and \\ for a backslash. A cell that reads as a plain
// decimal number is sent as a number, anything else as a text; short rows are filled with empty cells.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/Web.h"

namespace data::api
{

class BundledMaster
{
public:
    // Makes the app's web layer answer requests to the bundled address from the sheets.
    static void Register();
    // The answer to a request for `url`: 200 with the document, 404 for a sheet that is not bundled, 500
    // when a sheet cannot be read.
    static platform::WebResult Answer(const std::string& url);
    // The "gameMaster" object of a folder of sheets; false with `error` when a sheet cannot be read.
    static bool ReadSheets(const std::filesystem::path& folder, nlohmann::json& gameMaster, std::string& error);
    // One sheet as the table array of the document.
    static bool ReadSheet(const std::filesystem::path& file, nlohmann::json& table, std::string& error);
    // The folder of the sheets: the share folder's master/.
    static std::filesystem::path Folder();
};

} // namespace data::api
