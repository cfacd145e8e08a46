// The shared invoice-print procedure.
#include "printing/invoice_print.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "data/query.h"
#include "data/silent_abort.h"
#include "printing/field_text.h"
#include "printing/invoice_job.h"
#include "printing/invoice_statements.h"
#include "text/extenso.h"
#include "text/number_mask.h"
#include "text/strings.h"
#include "text/text_routines.h"
#include "text/utf8.h"

namespace nuvra::printing {

namespace {

// Prints an incoming invoice on a form described by layout tables and marks it as printed at the
// end. ImprimeNotaEntrada picks the layout by the invoice's company, and printOnLayout reads the
// header, opens the job and places header fields, amount in words, titles, items, observation and
// footer in that order. Lines carry forward: stacked titles start from the last line of the amount
// in words, and the observation can follow the last item. A failure before the closing steps
// leaves by exception, so the job is abandoned and the invoice stays unmarked.
std::int64_t companyOf(double key) {
    auto query = openForInvoice(kCompanySql, "nota_entrada", key);
    // An unknown invoice has no company; its header query finds nothing further on.
    return query->IsEmpty() ? 0 : query->FieldByName("CODIGO_EMPRESA").AsInteger();
}

// The body did not fit the form: the user is told, the job dropped, the invoice left as it is.
[[noreturn]] void refuseBody(InvoiceJob& job, const PrintMessages& messages) {
    // Ends the job before the message shows, so InvoiceJob's destructor finds nothing left to end.
    job.abandon();
    // With a callback the user has been told the reason, so a silent exception unwinds the print;
    // without one the text travels in the exception.
    if (messages.information) {
        messages.information(kMaisItensQueOPermitido);
        throw SilentAbort();
    }
    throw std::runtime_error(kMaisItensQueOPermitido);
}

using ParameterRows = std::map<std::string, std::unique_ptr<data::Query>>;

// Needs a header row, since each statement's parameter comes from a header column. A query that
// finds no row stays in the map, so fields can still name it. For a repeated name, emplace keeps
// the first query.
ParameterRows openParameters(const InvoiceLayout& layout, data::Query& header) {
    ParameterRows rows;
    for (const ParameterQuery& parameter : layout.parameters) {
        auto query = std::make_unique<data::Query>();
        query->SetSQL(parameter.sql);
        query->ParamByName(parameter.param)
            .SetValue(header.FieldByName(parameter.headerColumn).Value());
        query->Open();
        query->First();
        rows.emplace(parameter.name, std::move(query));
    }
    return rows;
}

// Places the amount in words and returns the line of its last printed piece (its first line
// when it has no words).
int placeAmountInWords(const AmountInWords& amount, print::LentPrintComponent& component,
                       data::Query& header) {
    text::TExtenso extenso;
    extenso.setValue(header.FieldByName(amount.field).AsFloat());
    const std::vector<std::string> pieces = text::utf8Pieces(
        upperWithoutAccents(extenso.Text()), static_cast<std::size_t>(amount.pieceLength),
        static_cast<std::size_t>(amount.pieces));
    int line = amount.line;
    for (std::size_t i = 0; i < pieces.size() && !pieces[i].empty(); ++i) {
        line = amount.line + static_cast<int>(i);
        placeText(component, line, amount.column, pieces[i], 0);
    }
    return line;
}

struct Title {
    std::string number;
    std::string dueDate;
    std::string value;  // money mask, AlinhaDireita 10
};

// Keeps the statement's order and masks and pads the value here, so the arrangements only have to
// place or join texts.
std::vector<Title> readTitles(double key) {
    std::vector<Title> titles;
    auto query = openForInvoice(kTitlesSql, kInvoiceKeyParam, key);
    for (query->First(); !query->Eof(); query->Next()) {
        titles.push_back(
            {query->FieldByName("NUMERO_TITULO").AsString(),
             query->FieldByName("DATA_VENCIMENTO").AsString(),
             text::AlinhaDireita(
                 text::formatNumber(kMoneyMask, query->FieldByName("VALOR").AsFloat()), 10)});
    }
    return titles;
}

void placeTitle(print::LentPrintComponent& component, const TitleSlot& slot, int line,
                const Title& title) {
    placeText(component, line, slot.numberColumn, title.number, 0);
    placeText(component, line, slot.dueDateColumn, title.dueDate, 0);
    placeText(component, line, slot.valueColumn, title.value, 0);
}

void placeTitles(const TitleBlock& block, print::LentPrintComponent& component, double key,
                 int amountLastLine) {
    if (block.arrangement == TitleArrangement::None) {
        return;
    }
    const std::vector<Title> titles = readTitles(key);
    const std::string separator = block.innerSeparator;
    switch (block.arrangement) {
        case TitleArrangement::None:
            return;
        case TitleArrangement::Slots:
            // The shorter list ends the loop: 5 titles on 3 slots print 3, and 2 titles leave the
            // third slot blank.
            for (std::size_t i = 0; i < titles.size() && i < block.places.size(); ++i) {
                placeTitle(component, block.places[i], block.places[i].line, titles[i]);
            }
            return;
        case TitleArrangement::Stacked:
            for (std::size_t i = 0; i < titles.size() && i < static_cast<std::size_t>(block.max);
                 ++i) {
                // One slot gives the columns for all titles, and its own line is not read. The
                // first title shares the last line of the amount in words: with amountLastLine 21,
                // three titles go on 21, 22 and 23.
                placeTitle(component, block.places[0], amountLastLine + static_cast<int>(i),
                           titles[i]);
            }
            return;
        case TitleArrangement::Flowing: {
            int line = block.line;
            int column = block.column;
            for (const Title& title : titles) {
                const std::string text =
                    title.number + separator + title.dueDate + separator + title.value;
                // Counts characters, not bytes, because an accented letter takes more than one
                // byte in UTF-8 but one column on the form.
                const int length = static_cast<int>(text::utf8Length(text));
                // With column 10, gap 3, wrapColumn 80 and texts of 30, titles start at 10 and 43;
                // the third would reach 76 + 30 = 106, so it starts the next line at 10. A text
                // that reaches wrapColumn exactly still fits.
                if (column + length > block.wrapColumn) {
                    ++line;
                    column = block.column;
                }
                placeText(component, line, column, text, 0);
                column += length + block.gap;
            }
            return;
        }
        case TitleArrangement::Joined: {
            std::string text;
            for (const Title& title : titles) {
                text += title.number + separator + title.dueDate + separator + title.value;
            }
            placeText(component, block.line, block.column, text, 0);
            return;
        }
    }
}

// Places the observation from `line` on; returns how many lines it printed.
int placeObservation(const ObservationPlacement& observation, print::LentPrintComponent& component,
                     data::Query& header, int line) {
    if (observation.kind == ObservationKind::None) {
        return 0;
    }
    const std::string text = header.FieldByName(observation.field).AsString();
    std::vector<std::string> lines;
    switch (observation.kind) {
        case ObservationKind::None:
            break;
        case ObservationKind::Flattened:
            lines = observationPieces(text, observation.pieceLength, observation.pieces);
            break;
        case ObservationKind::Stored:
            lines = text::utf8Pieces(text, static_cast<std::size_t>(observation.pieceLength),
                                     static_cast<std::size_t>(observation.pieces));
            if (!lines.empty()) {
                // Trimming can empty this piece; the loop below then skips it and does not count
                // it.
                lines.back() = text::trim(lines.back());
            }
            break;
        case ObservationKind::AsTyped:
            lines = text::splitLines(text);
            break;
    }
    int printed = 0;
    for (const std::string& piece : lines) {
        if (piece.empty() && observation.kind != ObservationKind::AsTyped) {
            continue;
        }
        placeText(component, line + printed, observation.column, piece, 0);
        ++printed;
    }
    return printed;
}

// Refuses a missing screen before touching the database, and binds every parameter before Open. An
// empty result is returned as it is, for the caller to test.
std::unique_ptr<data::Query> openHeader(const InvoiceLayout& layout, double key,
                                        const LentInvoiceScreen* screen) {
    if (!layout.hostParameters.empty() && screen == nullptr) {
        throw std::runtime_error(std::string("A impressão ") + layout.name +
                                 " precisa da tela de notas de entrada do host, que não foi "
                                 "passada: nada foi impresso.");
    }
    auto query = std::make_unique<data::Query>();
    query->SetSQL(layout.headerSql);
    query->ParamByName(kInvoiceKeyParam).SetAsFloat(key);
    if (screen != nullptr) {
        bindHostParameters(*query, layout.hostParameters, *screen);
    }
    query->Open();
    query->First();
    return query;
}

void printOnLayout(const InvoiceLayout& layout, print::LentPrintComponent& RDprint, double key,
                   const PrintMessages& messages, const LentInvoiceScreen* screen) {
    // Read before the job opens, so a failing header statement leaves no job behind.
    auto header = openHeader(layout, key, screen);

    applyGrid(layout.grid, RDprint);
    InvoiceJob job(RDprint, InvoiceJob::Ending::Abandon);

    // Must come before anything reads a header field. The missingHeader text is joined straight to
    // the key, so it has to bring its own leading blank, as the default words do.
    if (header->IsEmpty()) {
        job.abandon();
        throw std::runtime_error(
            "A nota de entrada " + invoiceKeyText(key) +
            (*layout.missingHeader != '\0'
                 ? std::string(layout.missingHeader)
                 : std::string(" não foi encontrada ou está incompleta (sem empresa, categoria, "
                               "fornecedor ou entidade do fornecedor)")) +
            ": nada foi impresso.");
    }
    if (layout.dialog == DialogPolicy::EveryOpenAndFirstPrint) {
        // A cancelled dialog abandons the job: the fields below are refused one by one by the
        // component, and the invoice is marked all the same.
        RDprint.Setup();
    }
    // Must outlive every FieldRows below, which hold only a pointer to this map.
    const ParameterRows parameters = openParameters(layout, *header);
    const FieldRows headerRows(*header, &parameters);
    placeFields(RDprint, layout.header, headerRows);

    int amountLastLine = layout.amountInWords.line;
    if (layout.amountInWords.line > 0) {
        amountLastLine = placeAmountInWords(layout.amountInWords, RDprint, *header);
    }
    placeTitles(layout.titles, RDprint, key, amountLastLine);

    const ItemBody& body = layout.body;
    // One above the first item, because the loop increments before placing. With firstLine 30 and
    // linesAfterItems 2, three items take 30 to 32 and the observation starts on 34; with no items
    // it starts on 31.
    int line = body.firstLine - 1;
    int items = 0;
    auto itemRows = openForInvoice(layout.itemSql, kInvoiceKeyParam, key);
    for (itemRows->First(); !itemRows->Eof(); itemRows->Next()) {
        ++line;
        ++items;
        placeFields(RDprint, body.fields, FieldRows(*itemRows, &parameters), line);
    }

    if (body.limitKind == LimitKind::ItemsBeforeObservation && items > body.limit) {
        refuseBody(job, messages);
    }
    const ObservationPlacement& observation = body.observation;
    const int observationLine =
        observation.fixedLine > 0 ? observation.fixedLine : line + observation.linesAfterItems;
    // The count feeds the combined limit below: with limit 20, 18 items and 2 observation lines
    // pass, while 3 lines make 21 and are refused.
    const int observationLines = placeObservation(observation, RDprint, *header, observationLine);

    placeFields(RDprint, layout.beforeLimit, headerRows);
    // Tested once everything is placed, as the form's body is items and observation together.
    if ((body.limitKind == LimitKind::ItemsAndObservation &&
         items + observationLines > body.limit) ||
        (body.limitKind == LimitKind::Items && items > body.limit)) {
        refuseBody(job, messages);
    }

    placeFields(RDprint, layout.footer, headerRows);
    if (layout.summary.firstLine > 0) {
        int summaryLine = layout.summary.firstLine;
        // Goes back over the item query already open instead of running it again, and gives each
        // row its own line.
        for (itemRows->First(); !itemRows->Eof(); itemRows->Next(), ++summaryLine) {
            placeFields(RDprint, layout.summary.fields, FieldRows(*itemRows, &parameters),
                        summaryLine);
        }
    }

    finishAndMarkPrinted(job, RDprint, layout.markPrintedBlock, key);
}

}  // namespace

void ImprimeNotaEntrada(const InvoiceLayout& layout, print::LentPrintComponent& RDprint,
                        double SequencialNotaEntrada, const PrintMessages& messages,
                        const LentInvoiceScreen* screen) {
    // Settled before the grid or a job is touched, so a company whose layout is unavailable is
    // refused with the component unchanged.
    if (const InvoiceLayout* other =
            dispatchedLayout(layout.dispatch, companyOf(SequencialNotaEntrada))) {
        // The branch's layout prints and marks the invoice; the caller's layout does no more.
        // The branch's own hand-overs are not followed, so no two layouts can pass an
        // invoice back and forth.
        printOnLayout(*other, RDprint, SequencialNotaEntrada, messages, screen);
        // Follows a completed print, so this exception does not mean that nothing was printed;
        // refuseBody throws the same type for a refused body.
        throw SilentAbort();
    }
    printOnLayout(layout, RDprint, SequencialNotaEntrada, messages, screen);
}

}  // namespace nuvra::printing
