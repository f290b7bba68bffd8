// The database library's side of the save figure, apart from the game's headers (which name constants the
// library defines as macros): the statements of the game's saves as they run, and those statements again on a
// connection of the bench's own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench
{

// Every statement that runs on any connection from now on is kept, values written in, until StopCapture.
void StartCapture();
std::vector<std::string> StopCapture();

// Runs `statements` on a connection of its own to `file`, keyed with `key` as the game keys its own, or plain
// when `key` is empty; the milliseconds from the open to the close. Throws when a statement fails.
double Replay(const std::filesystem::path& file, const std::string& key, const std::vector<std::string>& statements);

// The create statements of every table of the encrypted file `from`, run on the plain file `to`.
void CopySchema(const std::filesystem::path& from, const std::string& key, const std::filesystem::path& to);

} // namespace bench
