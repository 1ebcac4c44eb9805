#pragma once
// Generated folders hold one file per catalogue id; when an id leaves the catalogue its old file must go
// too, or the game would keep showing or playing it.

#include <set>
#include <string>

namespace tools {

// Removes the files of `folder` named <digits><suffix> ("15-gen.wav", "15.png") that are not in `keep`.
// Other files are left alone. Returns how many were removed.
int RemoveStaleFiles(const std::string& folder, const std::string& suffix, const std::set<std::string>& keep);

}  // namespace tools
