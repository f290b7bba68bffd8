// JSON files of values that have nlohmann to_json/from_json; arrays are wrapped as {"arr": [...]}.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/scene/Resources.h"

namespace framework
{

struct JsonUtilityExtension
{
    template <class T>
    struct JsonData
    {
        std::vector<T> arr;
        const std::vector<T>& Arr() const { return arr; }
    };

    template <class T>
    static void Export(const T& data, const std::filesystem::path& dataPath, bool prettyPrint)
    {
        Write(nlohmann::json(data), dataPath, prettyPrint);
    }
    template <class T>
    static void ExportArr(const std::vector<T>& data, const std::filesystem::path& dataPath, bool prettyPrint)
    {
        // The inner braces form one key and value pair, which nlohmann turns into an object, so an
        // empty vector is still written as {"arr":[]} and ImportArr() can read it back.
        Write(nlohmann::json{{"arr", data}}, dataPath, prettyPrint);
    }

    // From the file (`isStreamReader`), or from the asset named by the part of the path after "Resources/" up
    // to ".json". Empty text logs an error and gives nothing; so does text that is not the expected JSON.
    template <class T>
    static std::optional<T> Import(const std::filesystem::path& dataPath, bool isStreamReader = true)
    {
        const std::optional<nlohmann::json> json = Read(dataPath, isStreamReader);
        if (!json)
        {
            return std::nullopt;
        }
        // Only JSON errors, such as a wrong type or a missing key, become an empty result. Another
        // exception thrown by a from_json, such as the invalid_argument of
        // GlobalEnumUtility::ToEnum(), passes through to the caller.
        try
        {
            return json->get<T>();
        }
        catch (const nlohmann::json::exception& e)
        {
            engine::Log::Error(std::string("JSONの読み込みに失敗しました: ") + e.what());
            return std::nullopt;
        }
    }
    template <class T>
    static std::optional<std::vector<T>> ImportArr(const std::filesystem::path& dataPath, bool isStreamReader = true)
    {
        const std::optional<nlohmann::json> json = Read(dataPath, isStreamReader);
        if (!json)
        {
            return std::nullopt;
        }
        try
        {
            // A bare [1,2] has no "arr" key, so at() throws and the caller gets nothing rather
            // than an empty vector.
            return json->at("arr").get<std::vector<T>>();
        }
        catch (const nlohmann::json::exception& e)
        {
            engine::Log::Error(std::string("JSONの読み込みに失敗しました: ") + e.what());
            return std::nullopt;
        }
    }

private:
    static void Write(const nlohmann::json& json, const std::filesystem::path& dataPath, bool prettyPrint)
    {
        // Serialising comes before the file is opened: dump() throws on text that is not valid
        // UTF-8, and the old file is then still intact. An indent of -1 gives one line, 4 indents
        // by four spaces.
        const std::string text = json.dump(prettyPrint ? 4 : -1);
        std::ofstream(dataPath, std::ios::binary | std::ios::trunc) << text;
        engine::Log::Info(text);
    }
    static std::optional<nlohmann::json> Read(const std::filesystem::path& dataPath, bool isStreamReader)
    {
        std::filesystem::path source = dataPath;
        if (!isStreamReader)
        {
            std::string name = dataPath.generic_string();
            const size_t start = name.find("Resources/");
            // "Resources/" is 10 characters long: in "Assets/Resources/Data/a.json" it starts at
            // 7, so the name starts at 17 as "Data/a.json", and the next step cuts it to "Data/a".
            name = start == std::string::npos ? name : name.substr(start + 10);
            name = name.substr(0, name.rfind(".json"));
            source = engine::Resources::FindFile(name, {".json"});
        }
        std::ifstream file(source, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        // A file that could not be opened yields no text, so missing and empty files both end
        // here.
        if (text.str().empty())
        {
            engine::Log::Error("ファイルが存在しません！" + dataPath.string());
            return std::nullopt;
        }
        // With false as the last argument, a syntax error gives a discarded value instead of an
        // exception.
        nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded())
        {
            engine::Log::Error("JSONの読み込みに失敗しました: " + dataPath.string());
            return std::nullopt;
        }
        return json;
    }
};

} // namespace framework
