// What one incoming-invoice layout is made of, as data: the page grid it sets, its header
// and item statements, where each field of the pre-printed form goes (line, column, source,
// mask, cut, alignment, style), the item body with its limit and observation, the companies
// it hands to another layout, and the block that marks the invoice as printed. The shared
// procedure (invoice_print.h) reads a layout and does the rest, so a new form is mostly a
// new table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nuvra::printing {

// How a field's value becomes the text placed on the form.
enum class FieldFormat {
    Text,      // the column's text as the database gives it (numbers unmasked); null is empty
    Number,    // the column as a number through the picture mask; null counts as 0
    Document,  // a taxpayer number held as digits, laid out as CNPJ or CPF
    Constant,  // the source itself, not a column
};

// Padding to a box width, applied after the mask and the cut.
enum class Alignment {
    None,
    AlinhaDireita,     // right-aligned and trimmed, never cut
    PreencheEsquerda,  // blanks in front, the text untouched
};

// One field of the form. In the item table `line` is unused: items go on the current line.
struct FieldPosition {
    int line = 0;
    int column = 0;
    const char* source = "";  // column name, or the text of a Constant
    FieldFormat format = FieldFormat::Text;
    const char* mask = "";  // Number only
    int cut = 0;            // keep the first `cut` characters; 0 keeps them all
    Alignment alignment = Alignment::None;
    int width = 0;              // box width of the alignment
    unsigned style = 0;         // 0: the page's default style (IMP); otherwise IMPF with these bits
    bool onlyPositive = false;  // Number: placed only when greater than 0

    constexpr FieldPosition whenPositive() const {
        FieldPosition copy = *this;
        copy.onlyPositive = true;
        return copy;
    }
};

// Builders that keep a layout's table one readable row per field.
constexpr FieldPosition textAt(int line, int column, const char* field, int cut = 0,
                               unsigned style = 0) {
    return {line, column, field, FieldFormat::Text, "", cut, Alignment::None, 0, style, false};
}
constexpr FieldPosition numberAt(int line, int column, const char* field, const char* mask,
                                 unsigned style = 0) {
    return {line, column, field, FieldFormat::Number, mask, 0, Alignment::None, 0, style, false};
}
constexpr FieldPosition rightAlignedAt(int line, int column, const char* field, const char* mask,
                                       int width, unsigned style = 0) {
    return {line,  column, field, FieldFormat::Number, mask, 0, Alignment::AlinhaDireita,
            width, style,  false};
}
constexpr FieldPosition documentAt(int line, int column, const char* field, unsigned style = 0) {
    return {line, column, field, FieldFormat::Document, "", 0, Alignment::None, 0, style, false};
}
constexpr FieldPosition constantAt(int line, int column, const char* text, unsigned style = 0) {
    return {line, column, text, FieldFormat::Constant, "", 0, Alignment::None, 0, style, false};
}

// The grid the layout writes before opening the job; an empty optional leaves the host's
// setting as it is.
struct GridSettings {
    int lines = 66;               // TamanhoQteLinhas
    int columns = 80;             // TamanhoQteColunas
    int lineSpacingCode = 0;      // TamanhoQteLPP: 0 six, 1 eight lines per inch
    int defaultPitchCode = 1;     // FonteTamanhoPadrao
    std::optional<bool> spooler;  // UsaGerenciadorImpr
    std::optional<bool> preview;  // OpcoesPreview.Preview
};

// The observation printed below the items: flattened into one line and cut in pieces.
struct ObservationPlacement {
    const char* field = "OBSERVACOES";
    int linesAfterItems = 2;  // added to the line of the last item
    int column = 0;
    int pieceLength = 0;
    int pieces = 0;  // characters after the last piece are not printed
};

// The items, one per line, and what the single-page form holds.
struct ItemBody {
    int firstLine = 0;  // line of the first item
    std::span<const FieldPosition> fields;
    ObservationPlacement observation;
    int limit = 0;  // more body lines (items and printed observation pieces) are refused
};

struct InvoiceLayout;

// A company whose invoices another layout prints. Without a layout (not yet part of the
// module) the print is refused with `unavailableMessage` rather than printed on a wrong form.
struct CompanyDispatch {
    std::int64_t company = 0;
    const InvoiceLayout* (*layout)() = nullptr;
    const char* unavailableMessage = "";
};

struct InvoiceLayout {
    const char* name = "";
    GridSettings grid;
    std::vector<std::string> headerSql;  // binds :SEQUENCIAL_NOTA_ENTRADA
    std::vector<std::string> itemSql;    // binds :SEQUENCIAL_NOTA_ENTRADA
    std::span<const FieldPosition> header;
    ItemBody body;
    std::span<const FieldPosition> footer;  // totals, carrier and volumes
    std::span<const CompanyDispatch> dispatch;
    std::vector<std::string> markPrintedBlock;  // binds :SEQUENCIAL_NOTA_ENTRADA; commits itself
};

}  // namespace nuvra::printing
