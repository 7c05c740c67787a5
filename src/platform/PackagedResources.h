#pragma once

namespace platform {

// Registers every Qt resource file the library carries: our art, the language files and the
// installed app's packaged files (its game data). A static library's resources are not registered
// by themselves; everything that reads them calls this first. Later calls do nothing.
void initPackagedResources();

} // namespace platform
