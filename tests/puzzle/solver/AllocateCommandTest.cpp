// Runs the real tessary-allocate as designers do.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct CommandRun
{
    int Status;
    std::string Out;
    std::string Err;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

CommandRun Allocate(const std::string& arguments)
{
    const char* bin = std::getenv("TESSARY_BIN");
    EXPECT_NE(bin, nullptr) << "TESSARY_BIN names the folder of the programs";
    // Tests run in parallel processes: each needs files of its own.
    const std::string stem = testing::TempDir() + "allocate-" + std::to_string(::getpid());
    const std::string out = stem + ".out";
    const std::string err = stem + ".err";
    const std::string command =
        std::string(bin == nullptr ? "." : bin) + "/tessary-allocate " + arguments + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    CommandRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

std::vector<std::vector<int>> Rows(const std::string& text)
{
    std::vector<std::vector<int>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<int> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
        {
            row.push_back(std::stoi(cell));
        }
        rows.push_back(row);
    }
    return rows;
}
} // namespace

TEST(AllocateCommand, RefusesWhatMakesNoBoard)
{
    struct Case
    {
        std::string Arguments;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {"", "no colours given"},
        {"--containers 5", "no colours given"},
        {"--colors 1,0,2", "colour 0 is no piece kind"},
        {"--colors -3", "colour -3 is no piece kind"},
        {"--colors 1,2 --capacity 0", "capacity 0 holds no piece"},
        {"--colors 1,2 --timeout 0", "タイムアウトしました; triedCount=0"},
        {"--colors 1,2 --method ZIGZAG", "ZIGZAG"},
        {"--colors 1,2 --capacity four", "four"},
    };
    for (const Case& c : cases)
    {
        const CommandRun run = Allocate(c.Arguments);
        EXPECT_NE(run.Status, 0) << c.Arguments;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Arguments << "\n" << run.Err;
        EXPECT_EQ(run.Out, "") << c.Arguments;
    }
}

TEST(AllocateCommand, SeededRunsReplayAndPrintOnlyRows)
{
    const CommandRun first = Allocate("--colors 1,2,3 --containers 5 --capacity 4 --seed 42");
    ASSERT_EQ(first.Status, 0) << first.Err;
    EXPECT_NE(first.Err.find("seed: 42"), std::string::npos);

    const auto rows = Rows(first.Out);
    ASSERT_EQ(rows.size(), 5u);
    std::map<int, int> counts;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ASSERT_EQ(rows[i].size(), 8u);
        for (size_t cell = 0; cell < 8; ++cell)
        {
            // Three full containers, then two empty ones; 0 only above the pieces.
            EXPECT_EQ(rows[i][cell] != 0, i < 3 && cell < 4) << i << "," << cell;
            ++counts[rows[i][cell]];
        }
    }
    EXPECT_EQ(counts, (std::map<int, int>{{0, 28}, {1, 4}, {2, 4}, {3, 4}}));

    EXPECT_EQ(Allocate("--colors 1,2,3 --containers 5 --capacity 4 --seed 42").Out, first.Out);
    EXPECT_NE(Allocate("--colors 1,2,3 --containers 5 --capacity 4 --seed 43").Out, first.Out);
}

TEST(AllocateCommand, SolvableRunsLogTheSolverAndAcceptEitherMethod)
{
    const CommandRun depth = Allocate("--colors 1,2,3,4,5,6,7,8,9 --solvable --seed 7");
    ASSERT_EQ(depth.Status, 0) << depth.Err;
    EXPECT_EQ(Rows(depth.Out).size(), 11u);
    EXPECT_NE(depth.Err.find("result: Solved, steps: "), std::string::npos) << depth.Err;

    // Breadth-first lines are shorter than depth-first ones here, so the log tells the methods apart.
    const auto lines = [](const std::string& arguments)
    {
        std::string log = Allocate(arguments).Err;
        for (size_t at = log.find(", time: "); at != std::string::npos; at = log.find(", time: "))
        {
            log.erase(at, log.find("ms", at) + 2 - at);
        }
        return log;
    };
    const std::string breadth = lines("--colors 1,2,3,4,5 --containers 7 --solvable --method BFS --seed 7");
    EXPECT_NE(breadth, lines("--colors 1,2,3,4,5 --containers 7 --solvable --method DFS --seed 7"));
    EXPECT_EQ(breadth, lines("--colors 1,2,3,4,5 --containers 7 --solvable --method bfs --seed 7"));

    const CommandRun cramped = Allocate("--colors 1,2,3 --containers 2 --seed 1");
    ASSERT_EQ(cramped.Status, 0) << cramped.Err;
    EXPECT_EQ(Rows(cramped.Out).size(), 3u);
    EXPECT_NE(cramped.Err.find("warning: PieceRandomAllocator: "), std::string::npos) << cramped.Err;
}
