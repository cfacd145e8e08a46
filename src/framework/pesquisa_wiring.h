// How the search dialogs join the plug-in: their factories among the
// shared objects made at start-up (before the error window), and the F3
// search routine the framework windows call, pointed at F_PesquisaGlobal5.
#pragma once

namespace nuvra::framework {

// Registers "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5" and
// "F_PesquisaGlobal5Report" and installs the search routine. The dialogs
// need a QApplication; without one the factories decline and a search says
// it is not available.
void registerPesquisaGlobal();

}  // namespace nuvra::framework
