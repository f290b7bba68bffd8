// tessary-driver: plays the game headless for scripts. Takes the game's options; reads one command a line
// from standard input and answers each with one line of JSON on standard output. The log goes to standard
// error.
#include <cstdio>
#include <iostream>
#include <string>

#include "support/Driver.h"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    testing_support::Driver driver(arguments);
    if (!driver.Started())
    {
        std::fprintf(stderr, "tessary-driver: %s\n", driver.Error().c_str());
        return 1;
    }
    std::string line;
    while (!driver.QuitRequested() && std::getline(std::cin, line))
    {
        if (line.empty())
        {
            continue;
        }
        std::cout << driver.Execute(line).dump() << std::endl;
    }
    return 0;
}
