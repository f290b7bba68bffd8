/*
 * Checks what the log makes of colour tags: Echoed turns them into escape codes for a terminal or
 * strips them, while listeners get the line with its tags.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(Log, ColourTagsBecomeTerminalColoursOnATerminalAndVanishElsewhere)
{
    struct Case
    {
        std::string Written;
        std::string OnATerminal;
        std::string Elsewhere;
    };
    // In the nested case green is reset before blue starts, and the two closing tags together
    // leave a single reset.
    const std::vector<Case> cases = {
        {"plain words", "plain words", "plain words"},
        {"<color=red>Master</color> moved", "\x1b[38;2;255;0;0mMaster\x1b[0m moved", "Master moved"},
        {"a <color=#00ff00>b <color=blue>c</color></color>", "a \x1b[38;2;0;255;0mb \x1b[0m\x1b[38;2;0;0;255mc\x1b[0m",
         "a b c"},
        // Not a tag the game writes: kept as it is, like a label keeps it.
        {"x < y and <b>", "x < y and <b>", "x < y and <b>"},
        {"ステージ <color=lime>1</color>", "ステージ \x1b[38;2;0;255;0m1\x1b[0m", "ステージ 1"},
    };
    for (const Case& line : cases)
    {
        EXPECT_EQ(engine::Log::Echoed(line.Written, true), line.OnATerminal) << line.Written;
        EXPECT_EQ(engine::Log::Echoed(line.Written, false), line.Elsewhere) << line.Written;
    }
}

TEST(Log, ListenersAndTheErrorCountSeeTheLineAsWritten)
{
    std::vector<std::string> heard;
    engine::Log::SetListener([&heard](engine::LogChannel, std::string_view line) { heard.emplace_back(line); });
    engine::Log::SetEcho(false);
    // The count runs on across tests in the same process, so the test compares against its value
    // beforehand.
    const int before = engine::Log::ErrorCount();
    engine::Log::Error("<color=red>no save</color>");
    engine::Log::Info("<color=green>ok</color>");
    // The listener holds a reference to a local, so it has to be removed before the test returns.
    engine::Log::SetListener({});
    engine::Log::SetEcho(true);
    EXPECT_EQ(engine::Log::ErrorCount(), before + 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"<color=red>no save</color>", "<color=green>ok</color>"}));
}

} // namespace
