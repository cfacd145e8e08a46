/* The host's incoming-invoice screen as it lends itself to the plug-in: the owner argument of
 * the print exports (<nuvra/host_contract.h>). A table of function pointers and the opaque
 * context they take, filled in by the host; plain C, so that no C++ object crosses the
 * boundary.
 *
 * What the screen lends:
 * - its invoice data set, positioned on the invoice being printed: the plug-in reads the
 *   record's columns (codigo_cliente, sequencial_transportadora, nota_entrada, uso_interno...;
 *   names match in any letter case) and, when it issues the invoice, edits the record's
 *   nota_entrada and posts it. The posted change stays pending in the screen until the
 *   plug-in says what became of it: CommitUpdates once the plug-in has stored the number in
 *   the database (the pending change is now the stored record), CancelUpdates when the
 *   numbering failed and was rolled back (the record is again what it was before the edit);
 * - the data set's database connection, on which the plug-in runs the numbering transaction
 *   (it may be the connection the host gave DBSync, or another one of the same installation);
 * - the rural property chosen on the screen, for the forms that print the property's address.
 *
 * Every function returns NUVRA_SCREEN_OK or an error code; after a failing call LastError
 * returns its message (UTF-8), valid until the next call through the same table. Texts are
 * UTF-8 and stay valid until the next call through the table. Calls come from the host's
 * user-interface thread only, during the print export's call.
 */
#ifndef NUVRA_INVOICE_SCREEN_H
#define NUVRA_INVOICE_SCREEN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised when the table changes incompatibly; a plug-in refuses a table of another version. */
#define NUVRA_INVOICE_SCREEN_ABI_VERSION 1u

enum {
    NUVRA_SCREEN_OK = 0,
    NUVRA_SCREEN_ERR_NO_COLUMN = 1,        /* the record has no column of that name */
    NUVRA_SCREEN_ERR_STATE = 2,            /* e.g. Post on a record that is not being edited */
    NUVRA_SCREEN_ERR_INVALID_ARGUMENT = 3, /* a null pointer, a value the column cannot hold */
    NUVRA_SCREEN_ERR_INTERNAL = 4          /* anything else that went wrong in the host */
};

struct NuvraDatabaseHandle; /* <nuvra/host_contract.h> */

typedef struct nuvra_invoice_screen {
    uint32_t abi_version; /* NUVRA_INVOICE_SCREEN_ABI_VERSION */
    uint32_t struct_size; /* sizeof(nuvra_invoice_screen) as the host compiled it */
    void* context;        /* passed back to every function; owned by the host */

    /* The current record of the invoice data set. A null column gives *is_null = 1 (and
     * *value 0), or *text = NULL. GetNumber of a text column that holds no number fails with
     * NUVRA_SCREEN_ERR_INVALID_ARGUMENT. */
    int (*GetNumber)(void* context, const char* column, double* value, int* is_null);
    int (*GetText)(void* context, const char* column, const char** text);

    /* Editing the record. IsEditing: 1 while the record is in edit, else 0. SetNumber only
     * while editing. Post ends the edit and keeps the change pending (not applied). */
    int (*IsEditing)(void* context);
    int (*Edit)(void* context);
    int (*SetNumber)(void* context, const char* column, double value);
    int (*Post)(void* context);
    /* The plug-in applied the pending change: the screen takes it as stored. */
    int (*CommitUpdates)(void* context);
    /* The pending change must be dropped: an edit in progress is cancelled, posted changes
     * are undone. Also allowed when nothing is pending. */
    int (*CancelUpdates)(void* context);

    /* The data set's connection; never NULL in a table the host lends. */
    const struct NuvraDatabaseHandle* (*Database)(void* context);

    /* The rural property chosen on the screen: returns 1 and sets *id, or 0 when the user
     * chose none. */
    int (*PropriedadeRural)(void* context, int64_t* id);

    /* The message of the last failing call through this table ("" when there was none). */
    const char* (*LastError)(void* context);
} nuvra_invoice_screen;

#ifdef __cplusplus
}
#endif

#endif /* NUVRA_INVOICE_SCREEN_H */
