// How the error window joins the plug-in: its factory among the shared
// objects made at start-up, and its Translate as the application object's
// exception handler once DBSync runs.
#pragma once

#include "host/library_application.h"

namespace nuvra::errors {

// Registers the factory of "F_Erro". The window needs a QApplication; a
// host without one (headless use) gets no error window, and errors then
// reach the caller as they are.
void registerF_Erro();

// Makes F_Erro's Translate the application's exception handler when F_Erro
// exists; returns whether it did.
bool installTranslate(host::LibraryApplication& application);

}  // namespace nuvra::errors
