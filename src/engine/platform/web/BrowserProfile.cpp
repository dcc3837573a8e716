#include "engine/platform/web/BrowserProfile.h"

#include "engine/core/SettingsStore.h"

#include <emscripten.h>

namespace engine {

void BrowserProfile::SaveAfterEachCommit(SettingsStore& store)
{
    store.SetCommitListener(&BrowserProfile::Save);
}

void BrowserProfile::Save()
{
    // The page's own code (pre.js) runs the copy, which finishes after this frame.
    EM_ASM({
        if (Module.saveProfile) {
            Module.saveProfile();
        }
    });
}

} // namespace engine
