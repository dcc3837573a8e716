#pragma once

namespace content {

// Creates the holders that live for the whole run (catalogue, profile, sound player, social service)
// in the current scene, in the order the start-up scene creates them. A run that skips the start-up
// scene (the command line's --race) brings them up through this.
void AddLongLivedHolders();

} // namespace content
