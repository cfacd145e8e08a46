// The paged procedure of the continuous forms.
#include "printing/continuous_print.h"

#include <stdexcept>

#include "data/silent_abort.h"
#include "printing/field_text.h"
#include "printing/invoice_job.h"
#include "text/number_mask.h"
#include "text/strings.h"
#include "text/text_routines.h"
#include "text/utf8.h"

namespace nuvra::printing {

namespace {

// A failed read of the company is no reason to withhold the print: the user is told and the
// invoice is printed on this layout's own form.
std::int64_t readCompany(const ContinuousLayout& layout, double key,
                         const PrintMessages& messages) {
    try {
        auto query = openForInvoice(layout.companySql, "nota_entrada", key);
        return query->IsEmpty() ? 0 : query->FieldByName("CODIGO_EMPRESA").AsInteger();
    } catch (const SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        if (messages.warning) {
            messages.warning(kNotaNaoEncontrada);
        }
        return 0;
    }
}

// The forms of one print: the current line of the item area, the lines the current form has
// used and the running total of the items placed.
class Forms {
public:
    Forms(const ContinuousLayout& layout, print::LentPrintComponent& component,
          const FieldRows& header)
        : m_layout(layout), m_component(component), m_header(header) {}

    void startForm() {
        placeFields(m_component, m_layout.pageHeader, m_header);
        m_line = m_layout.firstItemLine - 1;
        m_linesOnForm = 0;
    }

    int linesOnForm() const { return m_linesOnForm; }

    // The line for the next text of the item area. When the form has no line left for it, or
    // `moveOn` asks for it, the form is continued and the line is the one below the next
    // form's opening carry line.
    int nextLine(bool moveOn) {
        ++m_line;
        ++m_linesOnForm;
        if (m_linesOnForm > m_layout.itemAreaLines || moveOn) {
            continueOnNextForm();
        }
        return m_line;
    }

    void add(double value) { m_total += value; }

private:
    void continueOnNextForm() {
        const std::string total = text::formatNumber(kCarryMask, m_total);
        placeText(m_component, m_line, m_layout.carryColumn, kATransportar + total, 0);
        placeFields(m_component, m_layout.stars, m_header);
        m_component.NovaPagina();
        startForm();
        ++m_line;
        placeText(m_component, m_line, m_layout.carryColumn, kDeTransporte + total, 0);
        m_linesOnForm = 2;
        ++m_line;
    }

    const ContinuousLayout& m_layout;
    print::LentPrintComponent& m_component;
    const FieldRows& m_header;
    int m_line = 0;
    int m_linesOnForm = 0;
    double m_total = 0;
};

void printContinuous(const ContinuousLayout& layout, print::LentPrintComponent& RDprint,
                     double key) {
    auto header = openForInvoice(layout.headerSql, kInvoiceKeyParam, key);
    applyGrid(layout.grid, RDprint);
    InvoiceJob job(RDprint, InvoiceJob::Ending::Abandon);
    if (header->IsEmpty()) {
        job.abandon();
        throw std::runtime_error("A nota de entrada " + invoiceKeyText(key) +
                                 " não foi encontrada ou está incompleta (sem empresa, categoria, "
                                 "destinatário ou entidade do destinatário): nada foi impresso.");
    }
    const FieldRows headerRows(*header);
    Forms forms(layout, RDprint, headerRows);
    forms.startForm();

    const std::string observation = header->FieldByName("OBSERVACOES").AsString();
    const int observationLength =
        static_cast<int>(text::utf8Length(text::JuntaLinhas(observation)));
    const int observationLines =
        (observationLength + kObservationLineLength - 1) / kObservationLineLength;
    const int area = layout.itemAreaLines;

    auto items = openForInvoice(layout.itemSql, kInvoiceKeyParam, key);
    std::int64_t placed = 0;
    for (items->First(); !items->Eof(); items->Next()) {
        ++placed;
        const bool last = placed == items->FieldByName("QTD_ITENS").AsInteger();
        // The last item moves to the next form when the observation does not fit below it
        // here, but only when it fits there: an observation longer than any form holds goes
        // on over the forms after the item wherever the item stands, and moving the item
        // would only leave a form without it.
        const bool moveOn = last && forms.linesOnForm() + 1 + observationLines > area &&
                            2 + observationLines <= area;
        placeFields(RDprint, layout.items, FieldRows(*items), forms.nextLine(moveOn));
        forms.add(items->FieldByName("VALOR_TOTAL").AsFloat());
    }
    // Also without items: nothing of the invoice is left off the form.
    for (const std::string& piece : continuousObservationLines(observation)) {
        placeText(RDprint, forms.nextLine(false), layout.observationColumn, piece, 0);
    }

    placeFields(RDprint, layout.lastPage, headerRows);

    finishAndMarkPrinted(job, RDprint, layout.markPrintedBlock, key);
}

}  // namespace

std::vector<std::string> continuousObservationLines(std::string_view observation) {
    std::string rest = text::JuntaLinhas(observation);
    std::vector<std::string> lines;
    for (rest = text::trim(rest); !rest.empty(); rest = text::trim(rest)) {
        const std::string_view line =
            text::utf8Substr(rest, 0, static_cast<std::size_t>(kObservationLineLength));
        lines.emplace_back(line);
        rest.erase(0, line.size());
    }
    return lines;
}

void ImprimeNotaEntradaContinua(const ContinuousLayout& layout, print::LentPrintComponent& RDprint,
                                double SequencialNotaEntrada, const PrintMessages& messages) {
    if (const InvoiceLayout* other = dispatchedLayout(
            layout.dispatch, readCompany(layout, SequencialNotaEntrada, messages))) {
        // The branch's own layout prints and marks the invoice; this one does no more.
        ImprimeNotaEntrada(*other, RDprint, SequencialNotaEntrada, messages);
        throw SilentAbort();
    }
    printContinuous(layout, RDprint, SequencialNotaEntrada);
}

std::vector<std::string> continuousLayoutProblems(const ContinuousLayout& layout) {
    std::vector<std::string> problems;
    auto add = [&](const std::string& what) {
        problems.push_back(std::string(layout.name) + ": " + what);
    };
    auto fields = [&](const char* where, std::span<const FieldPosition> list, bool onLine) {
        for (const FieldPosition& field : list) {
            if (field.column < 1 || field.column > layout.grid.columns ||
                (onLine && (field.line < 1 || field.line > layout.grid.lines))) {
                add(std::string(where) + " field " + field.source + " at " +
                    std::to_string(field.line) + "/" + std::to_string(field.column) +
                    " outside the grid");
            }
            if ((field.format == FieldFormat::Number || field.format == FieldFormat::Computed) &&
                *field.mask == '\0') {
                add(std::string(where) + " field " + field.source + " is a number without a mask");
            }
        }
    };
    fields("page header", layout.pageHeader, true);
    fields("item", layout.items, false);
    fields("last page", layout.lastPage, true);
    fields("star", layout.stars, true);
    if (layout.items.empty()) {
        add("the items place no field");
    }
    if (layout.headerSql.empty() || layout.itemSql.empty() || layout.markPrintedBlock.empty()) {
        add("a statement is missing");
    }
    // The opening carry line, the item and at least one observation line beside it.
    if (layout.itemAreaLines < 3) {
        add("an item area of fewer than three lines");
    }
    const int closingCarryLine = layout.firstItemLine + layout.itemAreaLines;
    for (const auto& block : {layout.lastPage, layout.stars}) {
        for (const FieldPosition& field : block) {
            if (field.line >= layout.firstItemLine && field.line <= closingCarryLine) {
                add("the item area runs into the field " + std::string(field.source) + " at " +
                    std::to_string(field.line) + "/" + std::to_string(field.column));
            }
        }
    }
    for (int column : {layout.carryColumn, layout.observationColumn}) {
        if (column < 1 || column > layout.grid.columns) {
            add("carry or observation column outside the grid");
        }
    }
    return problems;
}

}  // namespace nuvra::printing
