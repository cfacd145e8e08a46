// What one invoice-issuing layout is made of, as data: its grid and statements, the block that
// gives the invoice its number, the header block every page repeats, the item line, what the
// last page carries and what a page closed by a break shows instead (its boxes starred), the
// carry lines and how many items a page takes. The shared procedure (issuing_print.h) numbers
// the invoice and lays the pages out from it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "printing/invoice_layout.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

// A fixed text right-aligned in its box, as the issuing forms print a rate of "0%".
constexpr FieldPosition alignedConstantAt(int line, int column, const char* text, int width) {
    return {line,  column, text, FieldFormat::Constant, "", 0, Alignment::AlinhaDireita,
            width, 0,      false};
}

// Where the pages break and what the carry lines say.
struct IssuingPages {
    int firstPageStartLine = 0;  // line counter at the start of the first page
    int laterPageStartLine = 0;  // and of every later one
    int firstPageItems = 0;      // items on a page that opened without a carry line
    int carriedPageItems = 0;    // and on one that opened with it
    int openingCarryColumn = 0;  // "DE TRANSPORTE ....." at the top of a later page
    int closingCarryColumn = 0;  // "A TRANSPORTAR...." below the last item of a full page
    int lastBodyLine = 0;        // the last line above the totals block
    // How many pages the form's own count gives for `items` items.
    int (*pageCount)(int items) = nullptr;
    // Items that need more breaks than the count allows still go one page at a time, so that
    // no item stands twice, out of order or over the totals.
    bool breakWhileItemsRemain = true;
    // A page breaks before it is full when its remaining items and the observation would
    // not fit above the totals block; otherwise a page goes on past its count while they fit.
    bool fitToTotals = false;
};

// The observation of the last page: pieces of the stored text at fixed lines, or the lines as
// typed from the line after the last item.
struct IssuingObservation {
    ObservationKind kind = ObservationKind::None;
    const char* field = "OBSERVACOES_CORPO";
    int line = 0;  // Stored: the first piece's line
    int column = 0;
    int pieceLength = 0;      // Stored
    int pieces = 0;           // Stored
    int linesAfterItems = 1;  // AsTyped: below the last item
};

struct IssuingLayout {
    const char* name = "";
    GridSettings grid;
    // The property query of the host's chosen rural property (binds :propriedade); its values
    // go into the header statement's address parameters. Empty: the client's own address.
    std::vector<std::string> propertySql;
    std::vector<std::string> headerSql;
    std::vector<HostParameter> hostParameters;
    std::vector<std::string> itemSql;                 // binds :SEQUENCIAL_NOTA_ENTRADA and :UF
    const char* addresseeStateColumn = "UF_CLIENTE";  // the header column bound as :UF
    // Said (after the invoice's key) when the header statement finds no row.
    const char* missingHeader = kClientHeaderMissing;
    // SETUP right after ABRIR at every print (the component's Tag is not used either way).
    bool dialogAtEveryPrint = false;

    std::span<const FieldPosition> header;     // the header block of every page
    std::span<const FieldPosition> items;      // one item per line
    std::span<const FieldPosition> everyPage;  // the foot of every page
    std::span<const FieldPosition> lastPage;   // totals, carrier and volumes
    std::span<const FieldPosition> starred;    // in their place on a page closed by a break
    IssuingObservation observation;
    IssuingPages pages;

    // Takes the next number: the lock block, then the statement that reads it (binds :empresa,
    // gives PROXIMA_NOTA), then the block that writes it (binds :nota, :empresa,
    // :sequencial_nota_entrada, :documento and, with a property, :id_propriedade_rural).
    std::vector<std::string> lockBlock;
    std::vector<std::string> nextNumberSql;
    std::vector<std::string> numberingBlock;
};

// What is wrong with the layout's tables, one message each; empty when it is whole.
std::vector<std::string> issuingLayoutProblems(const IssuingLayout& layout);

// The numbering statements every issuing layout runs: the exclusive lock of the company
// numbers, the next number of a company, and the block that writes it to the company's
// sequence row, the invoice (with the chosen rural property when `property`) and the stock
// movements of its items.
extern const std::vector<std::string> kNumberingLockBlock;
extern const std::vector<std::string> kNextNumberSql;
std::vector<std::string> numberingBlock(bool property);

// The item rows of the issuing layouts, ordered by material name (then by item); binds
// :SEQUENCIAL_NOTA_ENTRADA and :UF (the addressee's state). `ipi` adds ALIQUOTA_IPI and
// VALOR_IPI.
std::vector<std::string> issuingItemSql(bool ipi);

}  // namespace nuvra::printing
