// Ties the windows' Qt glue to the plug-in's application object: errors
// caught by the event guard go to the application's exception handler (the
// error window), the data module's language dispatcher switches the Qt
// translations of every open window, and the grids take their own texts
// from the data module's grid translation. Every framework window installs it;
// installing it again is harmless.
#pragma once

namespace nuvra::framework {

void installApplicationBridge();

}  // namespace nuvra::framework
