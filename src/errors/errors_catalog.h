// The Spanish and English texts of the error windows live in their own
// catalog ("nuvra_errors"), compiled into this library; the windows join it
// to the language switcher themselves, since the error window is made at
// start-up, before any framework window has registered anything.
#pragma once

namespace nuvra::errors {

// Registers the catalog; the active language is loaded for it at once.
void registerErrorsCatalog();

}  // namespace nuvra::errors
