// The shared invoice-print procedure.
#include "printing/invoice_print.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/query.h"
#include "data/silent_abort.h"
#include "printing/field_text.h"
#include "printing/invoice_statements.h"
#include "text/extenso.h"
#include "text/number_mask.h"
#include "text/strings.h"
#include "text/text_routines.h"
#include "text/utf8.h"

namespace nuvra::printing {

namespace {

constexpr const char* kKeyParam = "SEQUENCIAL_NOTA_ENTRADA";

std::unique_ptr<data::Query> openQuery(const std::vector<std::string>& sql, const char* param,
                                       double key) {
    auto query = std::make_unique<data::Query>();
    query->SetSQL(sql);
    query->ParamByName(param).SetAsFloat(key);
    query->Open();
    return query;
}

std::string keyText(double key) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", key);
    return buf;
}

// Abandons the job when the procedure leaves early, whatever made it leave, so that the
// component is never left with an open job that the next print's ABRIR would refuse.
class OpenJob {
public:
    explicit OpenJob(print::LentPrintComponent& component) : m_component(component) {
        m_component.Abrir();
    }
    ~OpenJob() {
        if (m_open) {
            try {
                m_component.Abortar();
            } catch (...) {
                // The error that made the procedure leave is the one the host must see.
            }
        }
    }
    OpenJob(const OpenJob&) = delete;
    OpenJob& operator=(const OpenJob&) = delete;

    void abandon() {
        m_open = false;
        m_component.Abortar();
    }
    // FECHAR ends the job itself, also when its output fails.
    void closing() { m_open = false; }

private:
    print::LentPrintComponent& m_component;
    bool m_open = true;
};

void place(print::LentPrintComponent& component, int line, int column, const std::string& text,
           unsigned style) {
    if (text.empty()) {
        return;
    }
    if (style == 0) {
        component.Imp(line, column, text);
    } else {
        component.ImpF(line, column, text, style);
    }
}

std::int64_t companyOf(double key) {
    auto query = openQuery(kCompanySql, "nota_entrada", key);
    // An unknown invoice has no company; its header query finds nothing further on.
    return query->IsEmpty() ? 0 : query->FieldByName("CODIGO_EMPRESA").AsInteger();
}

void applyGrid(const GridSettings& grid, print::LentPrintComponent& component) {
    component.setFonteTamanhoPadrao(grid.defaultPitchCode);
    component.setTamanhoQteColunas(grid.columns);
    component.setTamanhoQteLinhas(grid.lines);
    component.setTamanhoQteLPP(grid.lineSpacingCode);
    if (grid.spooler) {
        component.setUsaGerenciadorImpr(*grid.spooler);
    }
    if (grid.preview) {
        component.setPreview(*grid.preview);
    }
}

void markPrinted(const InvoiceLayout& layout, double key) {
    data::Query block;
    block.SetSQL(layout.markPrintedBlock);
    block.ParamByName(kKeyParam).SetAsFloat(key);
    block.ExecSQL();
}

// The observation's lines as typed (CR, LF or CR LF end a line); a last empty line is none.
std::vector<std::string> typedLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            current += text[i];
        }
    }
    if (!current.empty()) {
        lines.push_back(std::move(current));
    }
    return lines;
}

// The body did not fit the form: the user is told, the job dropped, the invoice left as it is.
[[noreturn]] void refuseBody(OpenJob& job, const PrintMessages& messages) {
    job.abandon();
    if (messages.information) {
        messages.information(kMaisItensQueOPermitido);
        throw SilentAbort();
    }
    throw std::runtime_error(kMaisItensQueOPermitido);
}

using ParameterRows = std::map<std::string, std::unique_ptr<data::Query>>;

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
    const std::string words = upperWithoutAccents(extenso.Text());
    int line = amount.line;
    for (int i = 0; i < amount.pieces; ++i) {
        const std::string_view piece =
            text::utf8Substr(words, static_cast<std::size_t>(i * amount.pieceLength),
                             static_cast<std::size_t>(amount.pieceLength));
        if (piece.empty()) {
            break;
        }
        line = amount.line + i;
        place(component, line, amount.column, std::string(piece), 0);
    }
    return line;
}

struct Title {
    std::string number;
    std::string dueDate;
    std::string value;  // money mask, AlinhaDireita 10
};

std::vector<Title> readTitles(double key) {
    std::vector<Title> titles;
    auto query = openQuery(kTitlesSql, kKeyParam, key);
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
    place(component, line, slot.numberColumn, title.number, 0);
    place(component, line, slot.dueDateColumn, title.dueDate, 0);
    place(component, line, slot.valueColumn, title.value, 0);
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
            for (std::size_t i = 0; i < titles.size() && i < block.places.size(); ++i) {
                placeTitle(component, block.places[i], block.places[i].line, titles[i]);
            }
            return;
        case TitleArrangement::Stacked:
            for (std::size_t i = 0; i < titles.size() && i < static_cast<std::size_t>(block.max);
                 ++i) {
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
                const int length = static_cast<int>(text::utf8Length(text));
                if (column + length > block.wrapColumn) {
                    ++line;
                    column = block.column;
                }
                place(component, line, column, text, 0);
                column += length + block.gap;
            }
            return;
        }
        case TitleArrangement::Joined: {
            std::string text;
            for (const Title& title : titles) {
                text += title.number + separator + title.dueDate + separator + title.value;
            }
            place(component, block.line, block.column, text, 0);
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
            for (int i = 0; i < observation.pieces; ++i) {
                std::string piece(
                    text::utf8Substr(text, static_cast<std::size_t>(i * observation.pieceLength),
                                     static_cast<std::size_t>(observation.pieceLength)));
                if (i == observation.pieces - 1) {
                    piece = nuvra::text::trim(piece);
                }
                lines.push_back(std::move(piece));
            }
            break;
        case ObservationKind::AsTyped:
            lines = typedLines(text);
            break;
    }
    int printed = 0;
    for (const std::string& piece : lines) {
        if (piece.empty() && observation.kind != ObservationKind::AsTyped) {
            continue;
        }
        place(component, line + printed, observation.column, piece, 0);
        ++printed;
    }
    return printed;
}

std::unique_ptr<data::Query> openHeader(const InvoiceLayout& layout, double key,
                                        const LentInvoiceScreen* screen) {
    if (!layout.hostParameters.empty() && screen == nullptr) {
        throw std::runtime_error(std::string("A impressão ") + layout.name +
                                 " precisa da tela de notas de entrada do host, que não foi "
                                 "passada: nada foi impresso.");
    }
    auto query = std::make_unique<data::Query>();
    query->SetSQL(layout.headerSql);
    query->ParamByName(kKeyParam).SetAsFloat(key);
    for (const HostParameter& parameter : layout.hostParameters) {
        const std::optional<double> value = screen->number(parameter.column);
        data::Param& param = query->ParamByName(parameter.param);
        if (value) {
            param.SetAsFloat(*value);
        } else {
            param.Clear();
        }
    }
    query->Open();
    return query;
}

void printOnLayout(const InvoiceLayout& layout, print::LentPrintComponent& RDprint, double key,
                   const PrintMessages& messages, const LentInvoiceScreen* screen) {
    auto header = openHeader(layout, key, screen);
    header->First();

    applyGrid(layout.grid, RDprint);
    OpenJob job(RDprint);

    if (header->IsEmpty()) {
        job.abandon();
        throw std::runtime_error(
            "A nota de entrada " + keyText(key) +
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
    const ParameterRows parameters = openParameters(layout, *header);
    const FieldRows headerRows(*header, &parameters);
    for (const FieldPosition& field : layout.header) {
        place(RDprint, field.line, field.column, fieldText(field, headerRows), field.style);
    }

    int amountLastLine = layout.amountInWords.line;
    if (layout.amountInWords.line > 0) {
        amountLastLine = placeAmountInWords(layout.amountInWords, RDprint, *header);
    }
    placeTitles(layout.titles, RDprint, key, amountLastLine);

    const ItemBody& body = layout.body;
    int line = body.firstLine - 1;
    int items = 0;
    auto itemRows = openQuery(layout.itemSql, kKeyParam, key);
    for (itemRows->First(); !itemRows->Eof(); itemRows->Next()) {
        ++line;
        ++items;
        const FieldRows rows(*itemRows, &parameters);
        for (const FieldPosition& field : body.fields) {
            place(RDprint, line, field.column, fieldText(field, rows), field.style);
        }
    }

    if (body.limitKind == LimitKind::ItemsBeforeObservation && items > body.limit) {
        refuseBody(job, messages);
    }
    const ObservationPlacement& observation = body.observation;
    const int observationLine =
        observation.fixedLine > 0 ? observation.fixedLine : line + observation.linesAfterItems;
    const int observationLines = placeObservation(observation, RDprint, *header, observationLine);

    for (const FieldPosition& field : layout.beforeLimit) {
        place(RDprint, field.line, field.column, fieldText(field, headerRows), field.style);
    }
    // Tested once everything is placed, as the form's body is items and observation together.
    if ((body.limitKind == LimitKind::ItemsAndObservation &&
         items + observationLines > body.limit) ||
        (body.limitKind == LimitKind::Items && items > body.limit)) {
        refuseBody(job, messages);
    }

    for (const FieldPosition& field : layout.footer) {
        place(RDprint, field.line, field.column, fieldText(field, headerRows), field.style);
    }
    if (layout.summary.firstLine > 0) {
        int summaryLine = layout.summary.firstLine;
        for (itemRows->First(); !itemRows->Eof(); itemRows->Next(), ++summaryLine) {
            const FieldRows rows(*itemRows, &parameters);
            for (const FieldPosition& field : layout.summary.fields) {
                place(RDprint, summaryLine, field.column, fieldText(field, rows), field.style);
            }
        }
    }

    RDprint.NovaPagina();
    // The printer dialog comes once per component: later prints keep its first choices.
    if (RDprint.Tag() == 0) {
        RDprint.Setup();
        RDprint.setTag(1);
    }
    job.closing();
    RDprint.Fechar();

    // Also after a cancelled printer dialog: the invoice counts as printed.
    markPrinted(layout, key);
}

}  // namespace

void ImprimeNotaEntrada(const InvoiceLayout& layout, print::LentPrintComponent& RDprint,
                        double SequencialNotaEntrada, const PrintMessages& messages,
                        const LentInvoiceScreen* screen) {
    const std::int64_t company = companyOf(SequencialNotaEntrada);
    for (const CompanyDispatch& dispatch : layout.dispatch) {
        if (dispatch.company != company) {
            continue;
        }
        const InvoiceLayout* other = dispatch.layout ? dispatch.layout() : nullptr;
        if (!other) {
            throw std::runtime_error(dispatch.unavailableMessage);
        }
        // The branch's layout prints and marks the invoice; the caller's layout does no more.
        // The branch's own hand-overs are not followed, so no two layouts can pass an
        // invoice back and forth.
        printOnLayout(*other, RDprint, SequencialNotaEntrada, messages, screen);
        throw SilentAbort();
    }
    printOnLayout(layout, RDprint, SequencialNotaEntrada, messages, screen);
}

}  // namespace nuvra::printing
