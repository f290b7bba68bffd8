/*
 * Looks texts up in an in-memory map first and falls back to scanning the master table. The map is
 * not tied to the table, so RefreshCache has to run after a master reload or GetWord keeps
 * returning old texts.
 */
#include "services/WordService.h"

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "framework/LKDebug.h"

namespace services
{

std::string WordService::GetWord(std::string_view key)
{
    // The map's transparent comparison lets the string_view be searched without building a string.
    // A hit is answered even while the master data is not ready.
    if (const auto cached = _cache.find(key); cached != _cache.end())
    {
        return cached->second;
    }
    data::DBModel& model = data::DBModel::I();
    if (!model.IsCompleteReady())
    {
        framework::LKDebug::LogError(std::string("Wordマスタを読み込んでいません: key=").append(key));
        return {};
    }
    for (const data::game::WordDTO& row : model.Game.Word.Values())
    {
        if (row.Keyword == key)
        {
            _cache.emplace(row.Keyword, row.Text);
            return row.Text;
        }
    }
    framework::LKDebug::LogError(fmt::format("マスタエラー: wordに{}は存在しません", key));
    return {};
}

void WordService::RefreshCache()
{
    _cache.clear();
    for (const data::game::WordDTO& row : data::DBModel::I().Game.Word.Values())
    {
        _cache.insert_or_assign(row.Keyword, row.Text);
    }
}

} // namespace services
