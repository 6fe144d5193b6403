#pragma once
// Where the game keeps its progress file when no path is given.
#include <string>

namespace starhop {

// $XDG_DATA_HOME/starhop/progress.db, else $HOME/.local/share/starhop/progress.db, else
// ./starhop-progress.db when neither is set.
std::string defaultStorePath();

} // namespace starhop
