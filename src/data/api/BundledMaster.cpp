/*
 * Turns folders of tab-separated sheets into one JSON document and hands it out as a web reply.
 * Register hooks Answer into the app's web layer; Answer takes the sheet name from the query,
 * picks a folder, and lets ReadSheets call ReadSheet for each table. Nothing is kept between
 * requests: each accepted one reads its folder again, so an edited sheet shows in the next answer.
 * Failures travel up as false with a text in `error`, which becomes the body of the 500 reply.
 */
#include "data/api/BundledMaster.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/Deployment.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "platform/AtomicFile.h"

namespace data::api
{
namespace
{

// Undoes the encoding of one query key or value. It must run on a piece already cut at & and =,
// because a decoded %26 or %3D would otherwise be taken for a separator.
std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Both digits must lie inside the text, so a cut-off "%4" at the end stays as written.
        if (text[i] == '%' && i + 2 < text.size())
        {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            // The end check asks for two hex digits: "%41" gives "A", while "%4g" stops after one
            // digit and is kept literally.
            if (error == std::errc() && end == text.data() + i + 3)
            {
                decoded += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        decoded += text[i] == '+' ? ' ' : text[i];
    }
    return decoded;
}

// Walks the pairs from left to right and returns the first match, so a repeated name keeps its
// first value. A name without "=" and a name that is absent both give an empty text.
std::string QueryValue(std::string_view url, std::string_view name)
{
    const auto question = url.find('?');
    if (question == std::string_view::npos)
    {
        return {};
    }
    std::string_view query = url.substr(question + 1);
    while (!query.empty())
    {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const auto equals = pair.find('=');
        // When there is no "=", `equals` is npos and substr takes the whole pair as the name.
        if (PercentDecoded(pair.substr(0, equals)) == name)
        {
            return equals == std::string_view::npos ? std::string() : PercentDecoded(pair.substr(equals + 1));
        }
        if (amp == std::string_view::npos)
        {
            break;
        }
        query.remove_prefix(amp + 1);
    }
    return {};
}

std::string Unescaped(std::string_view cell)
{
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i)
    {
        if (cell[i] == '\\' && i + 1 < cell.size())
        {
            const char next = cell[i + 1];
            // A backslash before another character is kept, so "a\x" passes through unchanged.
            // Consuming both characters of a known pair keeps an escaped backslash followed by n
            // from turning into a line break.
            if (next == 'n' || next == 't' || next == '\\')
            {
                text += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        text += cell[i];
    }
    return text;
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a spreadsheet sends for a cell: a number when the cell is written as a plain decimal number that
// reads back the same, a text otherwise ("007", "1.50" and "1.0.0" stay texts).
nlohmann::json Cell(const std::string& text)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
    {
        digits.remove_prefix(1);
    }
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    // A leading zero is allowed only for a lone "0": "0" and "0.5" pass, "007" does not.
    const bool plainWhole = IsDigits(whole) && (whole.size() == 1 || whole.front() != '0');
    if (plainWhole && point == std::string_view::npos)
    {
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size())
        {
            return number;
        }
        // Digits that overflow int64_t, such as 9223372036854775808, stay a text instead of losing
        // their value.
        return text;
    }
    if (plainWhole)
    {
        const std::string_view fraction = digits.substr(point + 1);
        // A double keeps 15 significant decimal digits, hence the limit on both parts together.
        // "12.25" counts 2 + 2 digits and becomes a number. IsDigits comes first because it
        // refuses an empty fraction ("1."), on which back() would be invalid.
        if (IsDigits(fraction) && fraction.back() != '0' && whole.size() + fraction.size() <= 15)
        {
            double number = 0;
            std::from_chars(text.data(), text.data() + text.size(), number);
            return number;
        }
    }
    return text;
}

// Cuts at the raw tabs first and unescapes each cell afterwards, so a tab written as \t stays
// inside its cell. A line with n tabs gives n + 1 cells, and an empty line gives one empty cell.
std::vector<std::string> SplitLine(std::string_view line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    while (true)
    {
        const auto tab = line.find('\t', start);
        cells.push_back(Unescaped(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
        if (tab == std::string_view::npos)
        {
            return cells;
        }
        start = tab + 1;
    }
}

platform::WebResult Reply(int status, std::string body)
{
    platform::WebResult result;
    result.Status = status;
    result.Body = std::move(body);
    return result;
}

} // namespace

std::filesystem::path BundledMaster::Folder()
{
    return framework::Deployment::I().ShareDir / "master";
}

void BundledMaster::Register()
{
    framework::LKApplication::Web().SetResponder(std::string(framework::URL::BundledMasterUrl), Answer);
}

// `table` is assigned only after the file is read and has its two leading lines. A sheet with just
// those two lines is valid and gives a table without data rows.
bool BundledMaster::ReadSheet(const std::filesystem::path& file, nlohmann::json& table, std::string& error)
{
    std::string text;
    std::string readError;
    if (platform::ReadWholeFile(file, text, readError) != platform::ReadStatus::Read)
    {
        error = fmt::format("sheet {} cannot be read{}{}", file.filename().string(), readError.empty() ? "" : ": ",
                            readError);
        return false;
    }
    // These views point into `text`, which must stay alive and unchanged until the last row is
    // built.
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (!rest.empty())
    {
        const auto newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        if (!line.empty() && line.back() == '\r')
        {
            line.remove_suffix(1);
        }
        // A blank line is no row; editors leave them at the end. The notes line is the second whatever it
        // holds, so one left empty does not take the first row's place.
        if (!line.empty() || lines.size() == 1)
        {
            lines.push_back(line);
        }
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
    }
    if (lines.size() < 2)
    {
        error = fmt::format("sheet {} needs a line of column names and a line of notes", file.filename().string());
        return false;
    }
    table = nlohmann::json::array();
    // Column names and notes skip Cell, so a column named "1" is still sent as a text.
    const std::vector<std::string> header = SplitLine(lines[0]);
    table.push_back(header);
    table.push_back(SplitLine(lines[1]));
    for (size_t i = 2; i < lines.size(); ++i)
    {
        std::vector<std::string> cells = SplitLine(lines[i]);
        // Short rows are padded to the header's width with empty texts, not nulls. Longer rows
        // keep their extra cells.
        if (cells.size() < header.size())
        {
            cells.resize(header.size());
        }
        nlohmann::json row = nlohmann::json::array();
        for (const std::string& cell : cells)
        {
            row.push_back(Cell(cell));
        }
        table.push_back(std::move(row));
    }
    return true;
}

// An existing folder without .tsv files gives an empty object and true. After a failed sheet,
// `gameMaster` still holds the tables read before it, so use it only on true.
bool BundledMaster::ReadSheets(const std::filesystem::path& folder, nlohmann::json& gameMaster, std::string& error)
{
    std::error_code failure;
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
    {
        if (entry.path().extension() == ".tsv")
        {
            sheets.push_back(entry.path());
        }
    }
    // A folder that cannot be opened yields an end iterator, so the loop above is skipped and the
    // failure is seen here.
    if (failure)
    {
        error = fmt::format("no sheets in {}: {}", folder.filename().string(), failure.message());
        return false;
    }
    // Directory order is unspecified; sorting makes the first failing sheet, and so the error
    // text, the same on each run.
    std::sort(sheets.begin(), sheets.end());
    gameMaster = nlohmann::json::object();
    for (const std::filesystem::path& sheet : sheets)
    {
        nlohmann::json table;
        if (!ReadSheet(sheet, table, error))
        {
            return false;
        }
        // The file name without its extension is the table's key: "stage.tsv" becomes "stage".
        gameMaster[sheet.stem().string()] = std::move(table);
    }
    return true;
}

platform::WebResult BundledMaster::Answer(const std::string& url)
{
    const std::string sheet = QueryValue(url, "sheet");
    std::string group;
    if (sheet == "version")
    {
        group = "version";
    }
    else if (sheet == "game" || sheet.ends_with("_game"))
    {
        group = "game";
    }
    else
    {
        return Reply(404, fmt::format("no bundled sheet \"{}\"", sheet));
    }
    nlohmann::json gameMaster;
    std::string error;
    if (!ReadSheets(Folder() / group, gameMaster, error))
    {
        return Reply(500, error);
    }
    // The inner braces make a key and value pair, so the result is an object with the single key
    // "gameMaster".
    return Reply(200, nlohmann::json{{"gameMaster", std::move(gameMaster)}}.dump());
}

} // namespace data::api
