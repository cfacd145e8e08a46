/* The contract between the suite's host program and the materials plug-in
 * (libnuvra_suprimentos.so): the exports, the database handle the host lends
 * and how an export's outcome reaches the host.
 *
 * Every export runs on the host's user-interface thread and returns nothing.
 * No C++ exception ever leaves an export: after each call the host reads
 * nuvra_last_status(); on NUVRA_STATUS_ERROR, nuvra_last_error() holds the
 * message (UTF-8). NUVRA_STATUS_ABORTED is the silent abort: a rule already
 * told the user, the host shows nothing.
 *
 * Calling order: load the library; write the hand-over rows through the
 * host's own connection and call DBSync with it; call Ex_F_Suprimentos,
 * Ex_F_Familia, Ex_F_LogIntegracao and the print exports as often as needed (DBSync again to
 * adopt another handle); call LibExit once, then unload.
 */
#ifndef NUVRA_HOST_CONTRACT_H
#define NUVRA_HOST_CONTRACT_H

#include <stdint.h>

#include "nuvra/invoice_screen.h"
#include "nuvra/print_component.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 2: the print exports' owner is the invoice screen's table (<nuvra/invoice_screen.h>). */
#define NUVRA_HOST_CONTRACT_VERSION 2

/* Marks a valid handle ("NVDB"). */
#define NUVRA_DB_HANDLE_MAGIC 0x4E564442u

typedef enum NuvraEngineKind {
    NUVRA_ENGINE_EMBEDDED = 1, /* connection: the embedded engine's connection object */
    NUVRA_ENGINE_SERVER = 2    /* connection: the server engine's (PostgreSQL) connection object */
} NuvraEngineKind;

/* The host's open database connection, lent to the plug-in. The plug-in
 * never closes it. */
typedef struct NuvraDatabaseHandle {
    uint32_t magic;   /* NUVRA_DB_HANDLE_MAGIC */
    uint32_t engine;  /* NuvraEngineKind */
    void* connection; /* the engine's native connection */
} NuvraDatabaseHandle;

typedef enum NuvraStatus {
    NUVRA_STATUS_OK = 0,
    NUVRA_STATUS_ERROR = 1,
    NUVRA_STATUS_ABORTED = 2
} NuvraStatus;

/* Outcome of the last export called on this thread. */
NuvraStatus nuvra_last_status(void);
/* Message of the last failure; empty after success. Valid until the next export call. */
const char* nuvra_last_error(void);

/* Adopts the host's connection and reads the hand-over rows. The first and
 * third arguments are ignored. */
void DBSync(uintptr_t ignored1, const NuvraDatabaseHandle* handle, uintptr_t ignored2);

/* Opens the materials register; modal != 0: modal, after the clock check. */
void Ex_F_Suprimentos(uintptr_t ignored, int modal);

/* Opens the family register; modal != 0: modal, returning when it closes;
 * otherwise the window stays open and the call returns at once. */
void Ex_F_Familia(uintptr_t ignored, int modal);

/* Opens the integration log ("Log de Integração"): the exchanges with the
 * integration API and the resend of the pending ones; modal as Ex_F_Familia. */
void Ex_F_LogIntegracao(uintptr_t ignored, int modal);

/* Releases the shared objects; no export may be called afterwards. */
void LibExit(void);

/* The print exports (their names: <nuvra/print_exports.h>) print the
 * incoming invoice `key` (SEQUENCIAL_NOTA_ENTRADA) on the plant's pre-printed
 * form through the print component the host lends for the call. `owner` is
 * the host's invoice screen: a `const nuvra_invoice_screen*` of
 * <nuvra/invoice_screen.h>, or NULL. The forms addressed to a client
 * (Harvilo, Forvane) and the forms that issue the invoice (Rambeco,
 * RambecoNovo, Belquim) read the invoice record, its connection and the
 * chosen rural property through it and refuse to print without it
 * (NUVRA_STATUS_ERROR); the other forms do not read it. The invoice is
 * marked as printed when the job was printed, previewed or dropped in the
 * printer dialog, never when it did not reach the printer (NUVRA_STATUS_ERROR
 * with the spooler's or the port's message).
 *
 * A refusal (a form too small for the invoice) is told to the user in the
 * module's information box, and the export ends with NUVRA_STATUS_ABORTED:
 * the host shows nothing more. NUVRA_STATUS_ABORTED also follows when the
 * layout of another company printed the invoice. Without a window system
 * (no QApplication) and without a message sink, a refusal is
 * NUVRA_STATUS_ERROR with its message instead. */
void ex_ImprimeNotaEntradaGelmit(void* owner, const nuvra_print_component* printComponent,
                                 double key);
void ex_imprime_nota_entrada_jostreva(void* owner, const nuvra_print_component* printComponent,
                                      double key);
void ex_imprime_nota_entrada_lumarck(void* owner, const nuvra_print_component* printComponent,
                                     double key);
void ex_imprime_nota_entrada_lumarck_quedril(void* owner,
                                             const nuvra_print_component* printComponent,
                                             double key);
void ex_imprime_nota_entrada_lumarck_ostreni(void* owner,
                                             const nuvra_print_component* printComponent,
                                             double key);
void ex_ImpressaoNotaEntradaWolbera(void* owner, const nuvra_print_component* printComponent,
                                    double key);
void ex_imprime_nota_entrada_dastrel(void* owner, const nuvra_print_component* printComponent,
                                     double key);
void ex_imprime_nota_entrada_kelbranoCP(void* owner, const nuvra_print_component* printComponent,
                                        double key);

/* Forms addressed to the invoice's client (the screen record's codigo_cliente); an invoice
 * without carrier takes the screen record's sequencial_transportadora. */
void ex_imprime_nota_entrada_harvilo(void* owner, const nuvra_print_component* printComponent,
                                     double key);
void ex_imprime_nota_entrada_forvane(void* owner, const nuvra_print_component* printComponent,
                                     double key);

/* Forms that issue the invoice: one never issued (uso_interno null) first takes the
 * company's next number in one transaction on the screen's connection, under an exclusive
 * lock of the company numbers that serialises the workstations; the number is written to
 * the invoice, its stock movements and the screen's record (CommitUpdates). When numbering
 * fails (a lock not obtained within the connection's time-out, a server error), everything
 * is rolled back, the screen's pending change cancelled (CancelUpdates), nothing is printed
 * and the export ends with NUVRA_STATUS_ERROR and the server's message. An issued invoice
 * is printed again with its number, the company's numbers untouched. Rambeco and
 * RambecoNovo print the address of the screen's rural property. */
void ex_imprime_nota_entrada_rambeco(void* owner, const nuvra_print_component* printComponent,
                                     double key);
void ex_ImprimeNotaEntradaRambecoNovo(void* owner, const nuvra_print_component* printComponent,
                                      double key);
void ex_imprime_nota_entrada_belquim(void* owner, const nuvra_print_component* printComponent,
                                     double key);

/* Where the module's information boxes go in a host that has no windows to
 * show them in (a command-line print): with a sink set, the module hands the
 * message (UTF-8) to `sink` and shows no box; NULL gives the boxes back to
 * the module. The sink is called on the thread of the export that tells. */
typedef void (*NuvraMessageSinkFn)(void* context, const char* text);
void nuvra_set_message_sink(NuvraMessageSinkFn sink, void* context);

/* Diagnostics for the host's information window: the connection parameters
 * taken from the hand-over (one "NAME=VALUE" per line, the password masked)
 * and the active language (1 Portuguese, 2 Spanish, 3 English). */
const char* nuvra_connection_parameters(void);
int nuvra_active_language(void);

/* Function types, for hosts that look the exports up with dlsym. */
typedef void (*NuvraDBSyncFn)(uintptr_t, const NuvraDatabaseHandle*, uintptr_t);
typedef void (*NuvraExFSuprimentosFn)(uintptr_t, int);
typedef void (*NuvraExFFamiliaFn)(uintptr_t, int);
typedef void (*NuvraExFLogIntegracaoFn)(uintptr_t, int);
typedef void (*NuvraLibExitFn)(void);
typedef NuvraStatus (*NuvraLastStatusFn)(void);
typedef const char* (*NuvraLastErrorFn)(void);
typedef const char* (*NuvraConnectionParametersFn)(void);
typedef int (*NuvraActiveLanguageFn)(void);
typedef void (*NuvraPrintExportFn)(void*, const nuvra_print_component*, double);
typedef void (*NuvraSetMessageSinkFn)(NuvraMessageSinkFn, void*);

#ifdef __cplusplus
}
#endif

#endif /* NUVRA_HOST_CONTRACT_H */
