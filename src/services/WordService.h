// Every text shown on screen by keyword, from the master `word` table. Writes nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/Singleton.h"

namespace services
{

class WordService : public framework::Singleton<WordService>
{
public:
    // The cached text of that keyword (exact), else the first row's, which is then cached; "" with an error
    // line when there is none, or before the master data is ready. A missing keyword is looked up (and
    // logged) again at every call.
    std::string GetWord(std::string_view key);
    // Rebuilds the lookup from the whole table; a keyword that repeats takes its last row's text.
    void RefreshCache();

private:
    std::map<std::string, std::string, std::less<>> _cache;
};

} // namespace services
