/* The character-grid print component as the host lends it to the plug-in: a table of
 * function pointers and the opaque context they take, filled in by the host. Plain C, so
 * that neither side depends on the other's compiler or C++ runtime.
 *
 * Every operation returns NUVRA_PRINT_OK or an error code; no C++ exception crosses this
 * boundary. After a failing call, LastError returns its message (UTF-8), valid until the next
 * call through the same table. The numbered codes are those of the component's own
 * "Erro #.." messages. When the host has given its component an error handler, the messages
 * go to that handler instead and the operation returns NUVRA_PRINT_OK, as it does for a text
 * placed outside the grid, which is dropped while the print goes on. A job that did not reach
 * the printer, the print file or the preview is never such a message: Fechar then returns
 * NUVRA_PRINT_ERR_OUTPUT with the spooler's or the port's words, whatever handler is set.
 *
 * Texts are UTF-8. Calls come from the host's user-interface thread only. */
#ifndef NUVRA_PRINT_COMPONENT_H
#define NUVRA_PRINT_COMPONENT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised when the table changes incompatibly; a plug-in refuses a table of another version. */
#define NUVRA_PRINT_ABI_VERSION 1u

enum {
    NUVRA_PRINT_OK = 0,
    NUVRA_PRINT_ERR_ALREADY_OPEN = 1,       /* Erro #01 (ABRIR) */
    NUVRA_PRINT_ERR_CLOSE_NOT_OPEN = 2,     /* Erro #02 (FECHAR) */
    NUVRA_PRINT_ERR_NEW_PAGE_NOT_OPEN = 4,  /* Erro #04 (NOVA PÁGINA) */
    NUVRA_PRINT_ERR_SETUP_NOT_OPEN = 5,     /* Erro #05 (SETUP) */
    NUVRA_PRINT_ERR_PLACE_NOT_OPEN = 6,     /* Erro #06 (IMP/IMPF) */
    NUVRA_PRINT_ERR_ABORT_NOT_OPEN = 8,     /* Erro #08 (ABORTAR) */
    NUVRA_PRINT_ERR_INVALID_POSITION = 9,   /* Erro #09; never returned (see above) */
    NUVRA_PRINT_ERR_OUTPUT = 100,           /* the job did not reach the printer or preview */
    NUVRA_PRINT_ERR_INVALID_ARGUMENT = 101, /* a setting out of range, a null text */
    NUVRA_PRINT_ERR_INTERNAL = 102          /* anything else that went wrong in the host */
};

/* Style bits of ImpF. */
enum {
    NUVRA_PRINT_STYLE_BOLD = 1,
    NUVRA_PRINT_STYLE_ITALIC = 2,
    NUVRA_PRINT_STYLE_UNDERLINE = 4,
    NUVRA_PRINT_STYLE_EXPANDED = 8,
    NUVRA_PRINT_STYLE_NORMAL = 16,
    NUVRA_PRINT_STYLE_PITCH12 = 32,
    NUVRA_PRINT_STYLE_PITCH17 = 64,
    NUVRA_PRINT_STYLE_PITCH20 = 128,
    NUVRA_PRINT_STYLE_PITCH15 = 256
};

typedef struct nuvra_print_component {
    uint32_t abi_version; /* NUVRA_PRINT_ABI_VERSION */
    uint32_t struct_size; /* sizeof(nuvra_print_component) as the host compiled it */
    void* context;        /* passed back to every function; owned by the host */

    /* Operations. */
    int (*Abrir)(void* context);
    int (*Imp)(void* context, int line, int column, const char* text);
    int (*ImpF)(void* context, int line, int column, const char* text, unsigned style);
    int (*NovaPagina)(void* context);
    int (*Setup)(void* context);
    int (*Fechar)(void* context);
    int (*Abortar)(void* context);

    /* Settings the layouts write and read. Pitch code 0..5 (5, 10, 12, 17, 20, 15 cpi),
     * line spacing code 0 (6 lines per inch) or 1 (8), lines and columns 1..999; flags are
     * 0 or 1. */
    int (*GetFonteTamanhoPadrao)(void* context);
    int (*SetFonteTamanhoPadrao)(void* context, int code);
    int (*GetTamanhoQteColunas)(void* context);
    int (*SetTamanhoQteColunas)(void* context, int columns);
    int (*GetTamanhoQteLinhas)(void* context);
    int (*SetTamanhoQteLinhas)(void* context, int lines);
    int (*GetTamanhoQteLPP)(void* context);
    int (*SetTamanhoQteLPP)(void* context, int code);
    int (*GetUsaGerenciadorImpr)(void* context);
    int (*SetUsaGerenciadorImpr)(void* context, int on);
    int (*GetPreview)(void* context); /* OpcoesPreview.Preview */
    int (*SetPreview)(void* context, int on);
    int64_t (*GetTag)(void* context);
    int (*SetTag)(void* context, int64_t tag);

    /* The message of the last failing call through this table ("" when there was none). */
    const char* (*LastError)(void* context);
} nuvra_print_component;

#ifdef __cplusplus
}
#endif

#endif /* NUVRA_PRINT_COMPONENT_H */
