// How the listings join the plug-in: the list window's print asks ListServices for them, and
// the start-up installs the two factories there.
#pragma once

namespace nuvra::framework {

// TF_Listagem for plain grids, TF_Listagem5 for the grid toolkit's views.
void registerListagens();

}  // namespace nuvra::framework
