// The shared invoice-print procedure.
#include "printing/invoice_print.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "data/query.h"
#include "data/silent_abort.h"
#include "printing/field_text.h"

namespace nuvra::printing {

const std::vector<std::string> kCompanySql = {
    " SELECT codigo_empresa",
    "   FROM nuvra_mat.nota_entrada",
    "  WHERE sequencial_nota_entrada = :nota_entrada",
};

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

void placeFields(print::LentPrintComponent& component, std::span<const FieldPosition> fields,
                 data::Query& row) {
    for (const FieldPosition& field : fields) {
        place(component, field.line, field.column, fieldText(field, row), field.style);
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

void printOnLayout(const InvoiceLayout& layout, print::LentPrintComponent& RDprint, double key,
                   const PrintMessages& messages) {
    auto header = openQuery(layout.headerSql, kKeyParam, key);
    header->First();

    applyGrid(layout.grid, RDprint);
    OpenJob job(RDprint);

    if (header->IsEmpty()) {
        job.abandon();
        throw std::runtime_error(
            "A nota de entrada " + keyText(key) +
            " não foi encontrada ou está incompleta (sem empresa, categoria, fornecedor ou "
            "entidade do fornecedor): nada foi impresso.");
    }
    placeFields(RDprint, layout.header, *header);

    const ItemBody& body = layout.body;
    int line = body.firstLine - 1;
    int bodyLines = 0;
    auto items = openQuery(layout.itemSql, kKeyParam, key);
    for (items->First(); !items->Eof(); items->Next()) {
        ++line;
        ++bodyLines;
        for (const FieldPosition& field : body.fields) {
            place(RDprint, line, field.column, fieldText(field, *items), field.style);
        }
    }

    const ObservationPlacement& observation = body.observation;
    line += observation.linesAfterItems;
    for (const std::string& piece :
         observationPieces(header->FieldByName(observation.field).AsString(),
                           observation.pieceLength, observation.pieces)) {
        place(RDprint, line, observation.column, piece, 0);
        ++line;
        ++bodyLines;
    }

    // Checked once everything is placed, as the form's body is items and observation together.
    if (bodyLines > body.limit) {
        if (messages.information) {
            messages.information(kMaisItensQueOPermitido);
            job.abandon();
            throw SilentAbort();
        }
        job.abandon();
        throw std::runtime_error(kMaisItensQueOPermitido);
    }

    placeFields(RDprint, layout.footer, *header);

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
                        double SequencialNotaEntrada, const PrintMessages& messages) {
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
        printOnLayout(*other, RDprint, SequencialNotaEntrada, messages);
        throw SilentAbort();
    }
    printOnLayout(layout, RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
