// Damaged input for the game's readers: the master document from its download through its storing to the
// start of a stage, the mouse recordings with their replay, and the rich-text markup. Each input is a
// seeded mutation of a good one (bytes flipped, cut, repeated or spliced with the reader's own tokens, and
// for the master document cells, rows and tables changed as values); the readers may refuse it, but
// never crash, hang or reach out of range (the sanitiser build watches for that).
//
// The short form runs a few inputs each; TESSARY_SEED and TESSARY_RUNS (or TESSARY_SECONDS, a budget of real
// time) give the long form, and a failing input is replayed by its seed and run number as TESSARY_RUNS.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "data/MasterServer.h"
#include "data/api/BundledMaster.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/RichText.h"
#include "framework/MouseRecorder.h"
#include "framework/SeededRandom.h"
#include "reliability/Player.h"
#include "reliability/Soak.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"
#include "support/Step.h"
#include "tools/creative/UserMouseRecorder.h"

namespace
{

class Mutator
{
public:
    Mutator(unsigned seed, std::vector<std::string> tokens)
        : _random(static_cast<int32_t>(seed))
        , _tokens(std::move(tokens))
    {
    }

    int Draw(int below) { return below <= 0 ? 0 : _random.Range(0, below); }

    // One to four byte-level changes of `text`.
    std::string Bytes(std::string text)
    {
        for (int changes = 1 + Draw(4); changes > 0; --changes)
        {
            const size_t at = text.empty() ? 0 : static_cast<size_t>(Draw(static_cast<int>(text.size())));
            switch (Draw(6))
            {
            case 0: // a byte changed
                if (!text.empty())
                {
                    text[at] = static_cast<char>(Draw(256));
                }
                break;
            case 1: // a stretch removed
                text.erase(at, static_cast<size_t>(1 + Draw(16)));
                break;
            case 2: // a stretch repeated
                text.insert(at, text.substr(at, static_cast<size_t>(1 + Draw(32))));
                break;
            case 3: // cut short
                text.resize(at);
                break;
            case 4: // random bytes
                for (int i = Draw(8); i >= 0; --i)
                {
                    text.insert(text.begin() + static_cast<long>(std::min(at, text.size())),
                                static_cast<char>(Draw(256)));
                }
                break;
            default: // one of the reader's own tokens
                if (!_tokens.empty())
                {
                    text.insert(std::min(at, text.size()), _tokens[static_cast<size_t>(Draw(int(_tokens.size())))]);
                }
                break;
            }
        }
        return text;
    }

private:
    framework::SeededRandom _random;
    std::vector<std::string> _tokens;
};

// A value of any kind, such as a cell of a sheet may wrongly hold.
nlohmann::json AnyValue(Mutator& mutator)
{
    switch (mutator.Draw(10))
    {
    case 0:
        return nullptr;
    case 1:
        return -mutator.Draw(1000);
    case 2:
        return 2147483647;
    case 3:
        return -2147483648LL;
    case 4:
        return 1e300;
    case 5:
        return "";
    case 6:
        return "1.5";
    case 7:
        return nlohmann::json::array({1, 2});
    case 8:
        return true;
    default:
        return mutator.Draw(40);
    }
}

// Changes to the master document as values: a cell, a row, a header or a whole table.
void MutateMaster(nlohmann::json& document, Mutator& mutator)
{
    nlohmann::json& tables = document["gameMaster"];
    if (!tables.is_object() || tables.empty())
    {
        return;
    }
    auto table = tables.begin();
    std::advance(table, mutator.Draw(static_cast<int>(tables.size())));
    if (!table->is_array() || table->size() < 3)
    {
        *table = AnyValue(mutator);
        return;
    }
    nlohmann::json& rows = *table;
    const size_t row = 2 + static_cast<size_t>(mutator.Draw(static_cast<int>(rows.size()) - 2));
    switch (mutator.Draw(8))
    {
    case 0: // a header cell
        if (rows[0].is_array() && !rows[0].empty())
        {
            rows[0][static_cast<size_t>(mutator.Draw(static_cast<int>(rows[0].size())))] = AnyValue(mutator);
        }
        break;
    case 1: // a row removed
        rows.erase(row);
        break;
    case 2: // a row repeated
        rows.push_back(rows[row]);
        break;
    case 3: // a row cut short or made longer
        if (rows[row].is_array() && !rows[row].empty())
        {
            if (mutator.Draw(2) == 0)
            {
                rows[row].erase(rows[row].size() - 1);
            }
            else
            {
                rows[row].push_back(AnyValue(mutator));
            }
        }
        break;
    case 4: // every row but the header and the notes gone
        rows.erase(rows.begin() + 2, rows.end());
        break;
    case 5: // the table gone
        tables.erase(table);
        break;
    default: // a cell
        if (rows[row].is_array() && !rows[row].empty())
        {
            rows[row][static_cast<size_t>(mutator.Draw(static_cast<int>(rows[row].size())))] = AnyValue(mutator);
        }
        break;
    }
}

TEST(Fuzz, ADamagedMasterDocumentIsRefusedOrPlayedFromDownloadToTheStageStart)
{
    const reliability::Soak soak = reliability::SoakFromEnvironment("TESSARY_RUNS", 4);
    reliability::SheetsFromTheSource();
    const std::string good = data::api::BundledMaster::Answer("bundled://master/?type=json&env=dev&sheet=game").Body;
    const nlohmann::json parsed = nlohmann::json::parse(good);
    Mutator mutator(soak.Seed, {"{", "}", "[", "]", ",", "\"", "null", "-1", "1e999", "\"gameMaster\":", "\\u0000"});
    data_tests::MasterServer server;
    std::string document;
    server.Answer(
        [&document](const httplib::Request& request, httplib::Response& response)
        {
            if (request.get_param_value("sheet") == "version")
            {
                data_tests::MasterServer::Bundled(request, response);
                return;
            }
            response.status = 200;
            response.set_content(document, "application/json");
        });
    const testing_support::ScratchFolder scratch("fuzz");
    const auto root = scratch / "master";
    engine::Log::SetEcho(false);
    long boards = 0;
    long runs = 0;
    for (; soak.Goes(runs); ++runs)
    {
        const long run = runs + 1;
        SCOPED_TRACE("run " + std::to_string(run) + " of " + soak.Replay());
        if (mutator.Draw(4) == 0)
        {
            document = mutator.Bytes(good);
        }
        else
        {
            nlohmann::json changed = parsed;
            for (int changes = 1 + mutator.Draw(3); changes > 0; --changes)
            {
                MutateMaster(changed, mutator);
            }
            document = changed.dump();
        }
        std::filesystem::remove_all(root);
        testing_support::Driver driver(
            {"--data-dir", root.string(), "--size", "640x1136", "--master-url", server.Url()});
        ASSERT_TRUE(driver.Started()) << driver.Error();
        // A board, or a popup that says why not; the stage start is then played a little.
        bool settled = false;
        for (int frames = 0; frames < 20000 && !settled; frames += 10)
        {
            driver.Frames(10);
            // The download runs on the real clock, the frames on the virtual one.
            ::usleep(1000);
            const nlohmann::json state = driver.State();
            settled = reliability::BoardWaits(state) || (!state["popups"].empty() && frames > 120);
        }
        ASSERT_TRUE(settled) << "neither a board nor a popup: " << driver.State().dump();
        if (reliability::BoardWaits(driver.State()))
        {
            ++boards;
            reliability::GoodPlayer player(driver);
            for (int step = 0; step < 5; ++step)
            {
                player.Step();
            }
        }
    }
    std::printf("%ld documents, %ld reached a board\n", runs, boards);
    std::filesystem::remove_all(root);
}

TEST(Fuzz, ADamagedRecordingIsRefusedOrReplayedWithinItsRecords)
{
    const reliability::Soak soak = reliability::SoakFromEnvironment("TESSARY_RUNS", 300);
    engine::Screen::Set(720, 1280, {0, 0, 720, 1280});
    framework::MouseRecords records;
    for (int i = 0; i < 12; ++i)
    {
        records.ClickRecords.push_back({.Time = i / 60.0f, .IsLeftDown = i % 4 < 2});
        records.MoveRecords.push_back({.Time = i / 60.0f, .Viewport = {i / 12.0f, 1 - i / 12.0f}});
    }
    nlohmann::json json;
    framework::to_json(json, records);
    const std::string good = json.dump();
    Mutator mutator(soak.Seed, {"{", "}", "[", "]", ",", ":", "null", "-1", "1e39", "NaN", "\"Time\"", "\"IsLeftDown\"",
                                "\"Viewport\"", "\"ClickRecords\"", "\"MoveRecords\"", "true"});
    const testing_support::ScratchFolder scratch("fuzz");
    const auto folder = scratch / "records";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "records.json";
    const std::filesystem::path config = folder / "config.json";
    engine::Log::SetEcho(false);
    long runs = 0;
    for (; soak.Goes(runs); ++runs)
    {
        const long run = runs + 1;
        SCOPED_TRACE("run " + std::to_string(run) + " of " + soak.Replay());
        const std::string text = mutator.Bytes(good);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        framework::MouseRecorderInputStrategy recorder;
        recorder.Load(file.string());
        const float speeds[] = {0.25f, 1, 3, 0, -1};
        recorder.StartSimulation(speeds[mutator.Draw(5)]);
        for (int frame = 0; frame < 30; ++frame)
        {
            testing_support::Step();
            recorder.GetMouseButton(0);
            recorder.GetMouseButtonDown(0);
            recorder.GetMouseButtonUp(0);
            const glm::vec3 at = recorder.mousePosition();
            ASSERT_FALSE(std::isinf(at.x) || std::isinf(at.y)) << text;
        }
        recorder.StopSimulation();
        // The creative scene's config, which names the recording and the speeds.
        const std::string configText = mutator.Bytes(R"({"RecordsData":")" + file.string() +
                                                     R"(","MouseRecordingSpeed":1.5,"MouseSimulateSpeed":2})");
        std::ofstream(config, std::ios::binary | std::ios::trunc) << configText;
        tools::creative::UserMouseRecorderConfigData::Load(config);
    }
    std::printf("%ld recordings\n", runs);
    std::filesystem::remove_all(folder);
}

TEST(Fuzz, DamagedMarkupReadsAsRunsThatTogetherHoldItsText)
{
    const reliability::Soak soak = reliability::SoakFromEnvironment("TESSARY_RUNS", 3000);
    const std::vector<std::string> goods = {
        "LEVEL\n<size=120>24</size>",
        "<color=#FFCC00>Gold</color> and <color=red>red <size=30>small</size></color>",
        "<color=#11223344>clear</color><size=0>none</size></size></color><b>kept</b>",
        "日本語の<color=lightblue>テキスト</color>🎉",
    };
    Mutator mutator(soak.Seed, {"<", ">", "</", "<size=", "</size>", "<color=", "</color>", "#", "=", "-1", "1e38",
                                "\xF0\x9F", "\xE3\x81", "\xC0\x80", "\xFF", "nan"});
    long runs = 0;
    for (; soak.Goes(runs); ++runs)
    {
        const long run = runs + 1;
        const std::string text = mutator.Bytes(goods[static_cast<size_t>(mutator.Draw(int(goods.size())))]);
        const std::vector<engine::TextRun> runs = engine::ParseRichText(text, 40, glm::vec4(1), true);
        std::u32string joined;
        for (const engine::TextRun& piece : runs)
        {
            joined += piece.Text;
        }
        // What the runs show is what a reader sees once the tags are gone. (In text that is not UTF-8 a
        // tag may part the bytes of one character, which the runs then show as two that cannot be read.)
        const bool utf8 = engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
        ASSERT_TRUE(!utf8 || engine::EncodeUtf8(joined) == engine::StripRichText(text))
            << text << " at run " << run << " of " << soak.Replay();
        glm::vec4 color(0);
        engine::ParseColor(text, color);
        engine::ParseRichText(text, 40, glm::vec4(1), false);
    }
    std::printf("%ld markups\n", runs);
}

} // namespace
