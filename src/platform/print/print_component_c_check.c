/* Compiles the plug-in header of the print component as C, so that it stays usable from a
 * host or plug-in written in C. Nothing runs; the build failing is the check. */
#include "nuvra/print_component.h"

int nuvra_print_component_c_check(const nuvra_print_component* table);

int nuvra_print_component_c_check(const nuvra_print_component* table) {
    if (table == 0 || table->abi_version != NUVRA_PRINT_ABI_VERSION) {
        return NUVRA_PRINT_ERR_INVALID_ARGUMENT;
    }
    return table->ImpF(table->context, 1, 1, "x", NUVRA_PRINT_STYLE_BOLD);
}
