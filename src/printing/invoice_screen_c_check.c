/* Compiles the plug-in header of the invoice screen as C, together with the contract that
 * names it, so that both stay usable from a host written in C. Nothing runs; the build
 * failing is the check. */
#include "nuvra/host_contract.h"

int nuvra_invoice_screen_c_check(const nuvra_invoice_screen* table);

int nuvra_invoice_screen_c_check(const nuvra_invoice_screen* table) {
    const NuvraDatabaseHandle* handle;
    if (table == 0 || table->abi_version != NUVRA_INVOICE_SCREEN_ABI_VERSION) {
        return NUVRA_SCREEN_ERR_INVALID_ARGUMENT;
    }
    handle = table->Database(table->context);
    return handle != 0 && handle->magic == NUVRA_DB_HANDLE_MAGIC ? NUVRA_SCREEN_OK
                                                                 : NUVRA_SCREEN_ERR_INTERNAL;
}
