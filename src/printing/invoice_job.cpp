// The shared steps of the paged invoice prints.
#include "printing/invoice_job.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "text/c_number.h"

namespace nuvra::printing {

// Supplies the database and printer steps an invoice print is built from. Queries come back open
// on their first row, grid settings must reach the component before its job opens, and placeFields
// sends texts through placeText, which drops empty ones. InvoiceJob holds the component's job from
// construction until close or abandon, and its destructor ends one still open.
std::unique_ptr<data::Query> openForInvoice(const std::vector<std::string>& sql, const char* param,
                                            double key) {
    auto query = std::make_unique<data::Query>();
    query->SetSQL(sql);
    query->ParamByName(param).SetAsFloat(key);
    query->Open();
    query->First();
    return query;
}

void bindHostParameters(data::Query& query, std::span<const HostParameter> parameters,
                        const LentInvoiceScreen& screen) {
    for (const HostParameter& parameter : parameters) {
        const std::optional<double> value = screen.number(parameter.column);
        data::Param& param = query.ParamByName(parameter.param);
        // Tests presence, not the number: a column holding 0 binds 0, and a missing value binds
        // null.
        if (value) {
            param.SetAsFloat(*value);
        } else {
            param.Clear();
        }
    }
}

// The first entry for the company decides. nullptr means no entry, so a listed company without a
// layout throws instead of falling back to the caller's form.
const InvoiceLayout* dispatchedLayout(std::span<const CompanyDispatch> dispatch,
                                      std::int64_t company) {
    for (const CompanyDispatch& entry : dispatch) {
        if (entry.company != company) {
            continue;
        }
        const InvoiceLayout* other = entry.layout ? entry.layout() : nullptr;
        if (!other) {
            throw std::runtime_error(entry.unavailableMessage);
        }
        return other;
    }
    return nullptr;
}

void applyGrid(const GridSettings& grid, print::LentPrintComponent& component) {
    component.setFonteTamanhoPadrao(grid.defaultPitchCode);
    component.setTamanhoQteColunas(grid.columns);
    component.setTamanhoQteLinhas(grid.lines);
    component.setTamanhoQteLPP(grid.lineSpacingCode);
    // Tests whether a value was set, so a stored false is written too.
    if (grid.spooler) {
        component.setUsaGerenciadorImpr(*grid.spooler);
    }
    if (grid.preview) {
        component.setPreview(*grid.preview);
    }
}

void placeText(print::LentPrintComponent& component, int line, int column, const std::string& text,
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
                 const FieldRows& rows, int line) {
    for (const FieldPosition& field : fields) {
        placeText(component, line > 0 ? line : field.line, field.column, fieldText(field, rows),
                  field.style);
    }
}

void markInvoicePrinted(const std::vector<std::string>& block, double key) {
    data::Query query;
    query.SetSQL(block);
    query.ParamByName(kInvoiceKeyParam).SetAsFloat(key);
    query.ExecSQL();
}

std::string invoiceKeyText(double key) {
    return text::cNumberText(key);
}

InvoiceJob::InvoiceJob(print::LentPrintComponent& component, Ending onFailure)
    : m_component(component), m_onFailure(onFailure) {
    // If Abrir throws, the destructor does not run, so no job is ended that never opened.
    m_component.Abrir();
}

InvoiceJob::~InvoiceJob() {
    if (!m_open) {
        return;
    }
    try {
        if (m_onFailure == Ending::Close) {
            m_component.Fechar();
        } else {
            m_component.Abortar();
        }
    } catch (...) {
        // The error that made the print leave is the one the host must see.
    }
}

void InvoiceJob::abandon() {
    // Cleared first, so that the destructor does not end the job a second time if Abortar throws.
    m_open = false;
    m_component.Abortar();
}

void InvoiceJob::close() {
    m_open = false;
    m_component.Fechar();
}

void finishAndMarkPrinted(InvoiceJob& job, print::LentPrintComponent& component,
                          const std::vector<std::string>& markPrintedBlock, double key) {
    component.NovaPagina();
    if (component.Tag() == 0) {
        component.Setup();
        // Set after Setup returns, so a dialog that throws comes up again at the next print.
        component.setTag(1);
    }
    // Closing before marking leaves the invoice unmarked when Fechar throws.
    job.close();
    markInvoicePrinted(markPrintedBlock, key);
}

}  // namespace nuvra::printing
