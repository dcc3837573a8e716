/*
 * Defines the shared scene name, which starts out unset.
 */
#include "game/services/LoadName.h"

std::optional<std::string> LoadName::LoadNameing;
