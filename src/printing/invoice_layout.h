// What one incoming-invoice layout is made of, as data: the page grid it sets, its header,
// item and parameter statements, where each field of the pre-printed form goes (line, column,
// source, mask, cut, alignment, style, transforms, condition), the amount in words, the
// payable titles and their arrangement, the item body with its limit and observation, the
// printer-dialog policy, the companies it hands to another layout, and the block that marks
// the invoice as printed. The shared
// procedure (invoice_print.h) reads a layout and does the rest, so a new form is mostly a
// new table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/query.h"

namespace nuvra::printing {

// How a field's value becomes the text placed on the form.
enum class FieldFormat {
    Text,      // the column's text as the database gives it (numbers unmasked); null is empty
    Number,    // the column as a number through the picture mask; null counts as 0
    Document,  // a taxpayer number held as digits, laid out as CNPJ or CPF
    Constant,  // the source itself, not a column
    Computed,  // a number worked out from the row (`compute`), then masked as Number
};

// Changes to a field's text after its mask and cut; bits of FieldPosition::transforms.
namespace transform {
inline constexpr unsigned RemoveAccents = 1;  // RemoveAcentos
inline constexpr unsigned Upper = 2;          // upper case
}  // namespace transform

// When a field prints: the text of `column` in the row `row` (a parameter query's name;
// nullptr for the header row) is, or is not, one of `values` (a list ended by nullptr).
struct Condition {
    const char* row = nullptr;
    const char* column = "";
    bool equal = true;
    const char* const* values = nullptr;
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
    const char* row = nullptr;  // a parameter query's row instead of the header (or item) row
    unsigned transforms = 0;    // transform:: bits
    int lastChars = 0;          // keep only the last `lastChars` characters; 0 keeps them all
    const Condition* when = nullptr;                // printed only when it holds
    double (*compute)(data::Query& row) = nullptr;  // Computed only
    int skipChars = 0;  // leave out the first `skipChars` characters (before the cut)

    constexpr FieldPosition whenPositive() const {
        FieldPosition copy = *this;
        copy.onlyPositive = true;
        return copy;
    }
    constexpr FieldPosition from(const char* parameterRow) const {
        FieldPosition copy = *this;
        copy.row = parameterRow;
        return copy;
    }
    constexpr FieldPosition only(const Condition& condition) const {
        FieldPosition copy = *this;
        copy.when = &condition;
        return copy;
    }
    constexpr FieldPosition transformed(unsigned bits) const {
        FieldPosition copy = *this;
        copy.transforms |= bits;
        return copy;
    }
    constexpr FieldPosition last(int characters) const {
        FieldPosition copy = *this;
        copy.lastChars = characters;
        return copy;
    }
    constexpr FieldPosition skipping(int characters) const {
        FieldPosition copy = *this;
        copy.skipChars = characters;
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
constexpr FieldPosition paddedAt(int line, int column, const char* field, const char* mask,
                                 int width, unsigned style = 0) {
    return {line,  column, field, FieldFormat::Number, mask, 0, Alignment::PreencheEsquerda,
            width, style,  false};
}
constexpr FieldPosition paddedTextAt(int line, int column, const char* field, int width,
                                     unsigned style = 0) {
    return {line,  column, field, FieldFormat::Text, "", 0, Alignment::PreencheEsquerda,
            width, style,  false};
}
constexpr FieldPosition documentAt(int line, int column, const char* field, unsigned style = 0) {
    return {line, column, field, FieldFormat::Document, "", 0, Alignment::None, 0, style, false};
}
constexpr FieldPosition constantAt(int line, int column, const char* text, unsigned style = 0) {
    return {line, column, text, FieldFormat::Constant, "", 0, Alignment::None, 0, style, false};
}
// `name` says what the number is, for the messages of a table check.
constexpr FieldPosition computedAt(int line, int column, const char* name,
                                   double (*compute)(data::Query&), const char* mask, int width,
                                   unsigned style = 0) {
    FieldPosition position{line,
                           column,
                           name,
                           FieldFormat::Computed,
                           mask,
                           0,
                           width > 0 ? Alignment::AlinhaDireita : Alignment::None,
                           width,
                           style,
                           false};
    position.compute = compute;
    return position;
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

// How the observation is cut into the lines of the form.
enum class ObservationKind {
    Flattened,  // joined into one line (JuntaLinhas), cut in pieces; empty pieces are skipped
    Stored,     // cut in pieces as stored, line breaks and all; the last piece trimmed
    AsTyped,    // every line of the observation as typed, one per form line, uncut
    None,       // the form has no observation
};

// The observation: below the items, or at a fixed line of the form.
struct ObservationPlacement {
    ObservationKind kind = ObservationKind::Flattened;
    const char* field = "OBSERVACOES";
    int linesAfterItems = 2;  // below the items: added to the line of the last item
    int fixedLine = 0;        // when set: the first piece's line, whatever the items took
    int column = 0;
    int pieceLength = 0;
    int pieces = 0;  // characters after the last piece are not printed
};

// What the body limit counts, and when it is tested.
enum class LimitKind {
    ItemsAndObservation,     // items and printed observation lines, once both are placed
    Items,                   // items only, once the observation is placed
    ItemsBeforeObservation,  // items only, before the observation is placed
    None,
};

// The items, one per line, and what the single-page form holds.
struct ItemBody {
    int firstLine = 0;  // line of the first item
    std::span<const FieldPosition> fields;
    ObservationPlacement observation;
    LimitKind limitKind = LimitKind::ItemsAndObservation;
    int limit = 0;  // more lines than this are refused
};

// A second listing of the items on the same page (below the footer).
struct ItemSummary {
    int firstLine = 0;  // 0: none
    std::span<const FieldPosition> fields;
};

// How the invoice's payable titles are laid out.
enum class TitleArrangement {
    None,     // not printed
    Slots,    // one title per slot, in order; titles beyond the places are not printed
    Stacked,  // from the line of the amount in words' last line, one per line, at most `max`
    Flowing,  // one text each, side by side, wrapping to column `column` of the next line
    Joined,   // all in one text
};

// Where one title goes: its number, due date and value (money mask, AlinhaDireita 10).
struct TitleSlot {
    int line = 0;
    int numberColumn = 0;
    int dueDateColumn = 0;
    int valueColumn = 0;
};

struct TitleBlock {
    TitleArrangement arrangement = TitleArrangement::None;
    std::span<const TitleSlot> places;  // Slots; Stacked: the columns of its one slot
    int max = 0;                        // Stacked
    int line = 0;                       // Flowing, Joined
    int column = 0;                     // Flowing, Joined
    int gap = 0;                        // Flowing: blanks between two titles
    int wrapColumn = 0;                 // Flowing: a title may not pass this column
    const char* innerSeparator = "";    // between number, due date and value
};

// The amount in words of the invoice's total, upper case without accents, in pieces.
struct AmountInWords {
    const char* field = "VALOR_TOTAL";
    int line = 0;  // 0: not printed
    int column = 0;
    int pieceLength = 0;
    int pieces = 0;  // non-empty pieces go on the following lines
};

// When the printer dialog comes.
enum class DialogPolicy {
    FirstPrint,  // SETUP before FECHAR at the first print through the component (Tag 0)
    // SETUP right after ABRIR at every print, and once more before FECHAR at the first print
    EveryOpenAndFirstPrint,
};

// A statement read once per print besides the header: its row is named for the fields
// that read it, its one parameter bound from a header column.
struct ParameterQuery {
    const char* name = "";
    std::vector<std::string> sql;
    const char* param = "";
    const char* headerColumn = "";
};

struct InvoiceLayout;

// A parameter of the header statement bound from a column of the record of the host's invoice
// screen (the client and carrier the screen holds), null when the record's column is null.
struct HostParameter {
    const char* param = "";
    const char* column = "";
};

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
    // Further header parameters from the host's invoice screen; a layout with any refuses to
    // print without the screen.
    std::vector<HostParameter> hostParameters;
    // Said when the header statement finds no row; empty: the supplier layouts' words.
    const char* missingHeader = "";
    std::vector<std::string> itemSql;  // binds :SEQUENCIAL_NOTA_ENTRADA
    std::vector<ParameterQuery> parameters;
    std::span<const FieldPosition> header;
    AmountInWords amountInWords;
    TitleBlock titles;  // read with kTitlesSql
    ItemBody body;
    std::span<const FieldPosition> beforeLimit;  // placed after the body, before its limit test
    std::span<const FieldPosition> footer;       // totals, carrier and volumes
    ItemSummary summary;
    DialogPolicy dialog = DialogPolicy::FirstPrint;
    std::span<const CompanyDispatch> dispatch;
    std::vector<std::string> markPrintedBlock;  // binds :SEQUENCIAL_NOTA_ENTRADA; commits itself
};

// What is wrong with a layout's tables (a field outside the grid, a body without items, an
// arrangement without its places...), one message each; empty when the layout is whole.
// Every layout the module carries is checked by a test, so that a table that forgets a piece
// fails there and not in the middle of a job.
std::vector<std::string> layoutProblems(const InvoiceLayout& layout);

}  // namespace nuvra::printing
