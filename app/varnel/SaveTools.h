#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/varnel/Options.h"
#include "game/data/Bytes.h"

namespace VarnelApp
{

// Up to `limit` bytes of a regular file (a folder, device or FIFO is refused), or nothing
// with the reason in `error`.
std::optional<Varnel::Data::Bytes> ReadSaveFile(const std::string& path, std::size_t limit,
                                                std::string& error);

// `varnel save validate FILE`: 0 when valid, 1 with one line per problem otherwise. A
// file takes the limits of a commit: not empty, at most 3 MiB.
int ValidateSave(const Options& options);

// `varnel save import FILE [--player NAME]`: a valid save file becomes the player's cloud
// save in the data folder's games services (the longest played, so the next start of any
// device takes it). 0 when written; 1 with the problems, and nothing written, otherwise.
int ImportSave(const Options& options);

} // namespace VarnelApp
