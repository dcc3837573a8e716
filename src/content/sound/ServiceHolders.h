#pragma once

namespace content {

// Creates the sound player (with an audio source and the clips "nos", "click", "light", "go", "won"
// and "lost", registering the sound content first when it is not there yet) and the social service as root
// objects "SFXManager" and "SocialManager" of the scene being built, and makes sure the host activity bridge
// exists. A second call finds the live holders and its copies go away.
void AddServiceHolders();

} // namespace content
