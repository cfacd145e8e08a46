// The user's rights in the current program, as the server answers them:
// the window names its program (SET_PROGRAMA) and reads the three flags in
// one statement. A flag is set when its column equals 1 (null reads as 0).
#pragma once

namespace nuvra::framework {

struct Permissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// programa 0 leaves the session's program as it is.
Permissoes LePermissoes(int programa);

}  // namespace nuvra::framework
