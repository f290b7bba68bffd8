// The programs' answers to bad input: one clear line and a non-zero exit.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Fixtures.h"
#include "support/ScratchFolder.h"

namespace
{
// ExitCode is -1 when the shell could not be started or did not exit normally.
struct Outcome
{
    int ExitCode;
    std::string Output;
};

// Runs a program of the build with a shell line after it; stdout and stderr together.
Outcome RunProgram(const std::string& program, const std::string& arguments, const std::string& input = "")
{
    const char* bin = std::getenv("TESSARY_BIN");
    // The input is printf's format text, so a backslash and n in it become a line end, and it must
    // hold no percent sign or single quote. A pipeline's status is that of its last command, so
    // the exit code is the program's and not printf's.
    const std::string command = "cd / && printf '" + input + "' | " + (bin ? std::string(bin) : "build/bin") + "/" +
                                program + " " + arguments + " 2>&1";
    Outcome outcome{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
    {
        return outcome;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
    {
        outcome.Output += buffer.data();
    }
    const int status = pclose(pipe);
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
} // namespace

TEST(CommandLine, BadInputGivesOneClearLineAndAFailingExit)
{
    const testing_support::ScratchFolder scratch("cli");
    const auto data = scratch / "data";
    struct Case
    {
        std::string Program;
        std::string Arguments;
        std::string Expected;
    };
    // Expected is a fragment of the message. The fourth case names a scratch data folder and
    // expects the complaint about the display, so it relies on running where none can be opened.
    const Case cases[] = {
        {"tessary", "--no-such-option", "--no-such-option; --help lists the options"},
        {"tessary", "--size 12", "--size"},
        {"tessary-driver", "--data-dir /proc/tessary", "data folder"},
        {"tessary", "--data-dir " + data.string(), "display"},
        {"tessary-driver", "--data-dir " + data.string() + " --scene Nowhere", "no scene named Nowhere"},
    };
    for (const Case& c : cases)
    {
        const Outcome outcome = RunProgram(c.Program, c.Arguments);
        EXPECT_NE(outcome.ExitCode, 0) << c.Arguments;
        // An exit code of -1 from a failed start would pass the check above; the text shows that
        // the program itself answered.
        EXPECT_NE(outcome.Output.find(c.Expected), std::string::npos) << c.Arguments << " said: " << outcome.Output;
        EXPECT_LE(std::count(outcome.Output.begin(), outcome.Output.end(), '\n'), 2) << outcome.Output;
    }
}

TEST(CommandLine, ASecondCopyOnTheSameDataFolderIsTurnedAway)
{
    const testing_support::ScratchFolder scratch("cli");
    const auto data = scratch / "data";
    std::string error;
    // This process plays the first copy.
    auto first = platform::DataFolder::Claim(data, error);
    ASSERT_NE(first, nullptr) << error;
    const Outcome second = RunProgram("tessary-driver", "--data-dir " + data.string(), "quit\\n");
    EXPECT_NE(second.ExitCode, 0);
    EXPECT_NE(second.Output.find("already using"), std::string::npos) << second.Output;
    // The same command has to succeed once the claim is released, which pins the refusal on the
    // claim and not on the arguments.
    first.reset();
    EXPECT_EQ(RunProgram("tessary-driver", "--data-dir " + data.string(), "quit\\n").ExitCode, 0);
}

TEST(CommandLine, TheDriverAnswersEachCommandWithOneLineOfJson)
{
    const testing_support::ScratchFolder scratch("cli");
    const auto data = scratch / "data";
    // The raw string hands printf the backslashes as they are, making three lines. An exit code of
    // 0 also shows that the unknown command did not make the driver fail.
    const Outcome outcome = RunProgram("tessary-driver", "--data-dir " + data.string(), R"(state\nbogus\nquit\n)");
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(outcome.Output.find(R"("scenes":["Loading"])"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find(R"({"error":"unknown command: bogus","ok":false})"), std::string::npos);
}

TEST(CommandLine, HelpEndsOnItsLastOptionAndTheReadmeListsEveryOption)
{
    const Outcome help = RunProgram("tessary", "--help");
    EXPECT_EQ(help.ExitCode, 0);
    ASSERT_FALSE(help.Output.empty());
    EXPECT_FALSE(help.Output.ends_with("\n\n")) << help.Output;
    const std::string readme = platform_tests::Slurp(std::filesystem::path(TESSARY_SOURCE_DIR) / "README.md");
    const size_t from = readme.find("\n## Options");
    ASSERT_NE(from, std::string::npos);
    // Searching from one past the match skips the heading itself. When no other follows, the count
    // is still more than what is left, and substr stops at the end.
    const std::string table = readme.substr(from, readme.find("\n## ", from + 1) - from);
    // Takes lines indented by exactly two spaces, so a wrapped description further in isn't
    // counted.
    const std::regex option(R"(\n {2}(?:-h,)?(--[a-z-]+))");
    int options = 0;
    for (auto match = std::sregex_iterator(help.Output.begin(), help.Output.end(), option);
         match != std::sregex_iterator(); ++match, ++options)
    {
        EXPECT_NE(table.find("`" + (*match)[1].str()), std::string::npos)
            << (*match)[1] << " is not in the README's table of options";
    }
    // Without a lower bound, a pattern that matched nothing would skip the loop and pass.
    EXPECT_GE(options, 15) << help.Output;
}
