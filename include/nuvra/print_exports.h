/* The names of the plug-in's incoming-invoice print exports, one per plant's form. Every one
 * has the signature NuvraPrintExportFn of <nuvra/host_contract.h>. A host chooses the plant's
 * export by one of these names and looks it up with dlsym; a name not in this list is never
 * looked up, so that a typing error in a setting cannot call an export of another signature.
 * A name in the list that the loaded plug-in does not export is a form this version of the
 * module cannot print yet. */
#ifndef NUVRA_PRINT_EXPORTS_H
#define NUVRA_PRINT_EXPORTS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The reference form, and the default where an installation names none. */
#define NUVRA_PRINT_EXPORT_DEFAULT "ex_ImprimeNotaEntradaGelmit"

static const char* const NUVRA_PRINT_EXPORT_NAMES[] = {
    "ex_ImprimeNotaEntradaGelmit",
    "ex_imprime_nota_entrada_jostreva",
    "ex_imprime_nota_entrada_lumarck",
    "ex_imprime_nota_entrada_lumarck_quedril",
    "ex_imprime_nota_entrada_lumarck_ostreni",
    "ex_ImpressaoNotaEntradaWolbera",
    "ex_imprime_nota_entrada_dastrel",
    "ex_imprime_nota_entrada_vantrel",
    "ex_imprime_nota_entrada_kelbranoCP",
    "ex_imprime_nota_entrada_harvilo",
    "ex_imprime_nota_entrada_forvane",
    "ex_ImpressaoNotaEntradaSivoltaTremuna",
    "ex_imprime_nota_entrada_lumarck_continuo",
    "ex_imprime_nota_entrada_lumarck_pelvari",
    "ex_imprime_nota_entrada_lumarck_nordeli",
    "ex_imprime_nota_entrada_rambeco",
    "ex_ImprimeNotaEntradaRambecoNovo",
    "ex_imprime_nota_entrada_belquim",
};

#define NUVRA_PRINT_EXPORT_COUNT \
    ((int)(sizeof NUVRA_PRINT_EXPORT_NAMES / sizeof NUVRA_PRINT_EXPORT_NAMES[0]))

#ifdef __cplusplus
}
#endif

#endif /* NUVRA_PRINT_EXPORTS_H */
