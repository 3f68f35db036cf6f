#pragma once
// Where the game's read-only data is: the folder holding assets/ (and, when the game ships
// them, fonts/). It is found relative to the running program, so an installed game and a game
// run from its build folder both find their own copy wherever they were put:
//   <program folder>/../share/twinlink   an installed game (bin/twinlink, share/twinlink)
//   <program folder>                     the build folder (the build copies assets/ there)
// A folder counts only when it has an assets/ folder in it.

#include <filesystem>
#include <optional>

namespace host {

// The folder of the running program, when the system says (Linux: /proc/self/exe; in the
// browser, /app, where the page's preloaded data assets and fonts are).
std::optional<std::filesystem::path> ProgramDirectory();

// The data folder for a program in `programDirectory`, tried in the order above; none when
// neither has assets/.
std::optional<std::filesystem::path> FindDataRoot(const std::filesystem::path& programDirectory);

// FindDataRoot for the running program.
std::optional<std::filesystem::path> FindDataRoot();

}  // namespace host
