// The invoice-issuing procedure: numbering and paging.
#include "printing/issuing_print.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/database.h"
#include "data/query.h"
#include "printing/field_text.h"
#include "printing/invoice_job.h"
#include "printing/invoice_statements.h"
#include "text/number_mask.h"
#include "text/strings.h"
#include "text/utf8.h"

namespace nuvra::printing {

namespace {

constexpr const char* kOpeningCarry = "DE TRANSPORTE .....  ";
constexpr const char* kClosingCarry = "A TRANSPORTAR....    ";

// The screen's connection as a database component of its own for the numbering transaction:
// the screen may lend another connection than the one the module adopted with DBSync.
class ScreenDatabase {
public:
    explicit ScreenDatabase(engine::Connection& connection)
        : m_database("Data_Base_TelaNotaEntrada") {
        m_database.SetHandle(&connection);
    }
    ~ScreenDatabase() { m_database.SetHandle(nullptr); }
    ScreenDatabase(const ScreenDatabase&) = delete;
    ScreenDatabase& operator=(const ScreenDatabase&) = delete;

    data::Database& operator*() { return m_database; }
    data::Database* operator->() { return &m_database; }

    std::unique_ptr<data::Query> query(const std::vector<std::string>& sql) {
        auto q = std::make_unique<data::Query>();
        q->DatabaseName = m_database.DatabaseName();
        q->SetSQL(sql);
        return q;
    }

private:
    data::Database m_database;
};

std::unique_ptr<data::Query> openProperty(const IssuingLayout& layout,
                                          const LentInvoiceScreen& screen) {
    if (layout.propertySql.empty()) {
        return nullptr;
    }
    auto query = std::make_unique<data::Query>();
    query->SetSQL(layout.propertySql);
    if (const std::optional<std::int64_t> chosen = screen.propriedadeRural()) {
        query->ParamByName("propriedade").SetAsInteger(*chosen);
    } else {
        query->ParamByName("propriedade").Clear();
    }
    query->Open();
    query->First();
    return query;
}

// The property's values as the header's address parameters; none when no property was
// chosen or the chosen one is not registered.
void bindAddress(data::Query& header, data::Query* property) {
    static const std::pair<const char*, const char*> kAddress[] = {
        {"ENDERECO_CLIENTE", "ENDERECO"},
        {"BAIRRO_CLIENTE", "BAIRRO"},
        {"INSCRICAO_ESTADUAL_CLIENTE", "INSCRICAO_PRODUTOR"},
        {"CNPJ_PROPRIEDADE", "CNPJ"},
        {"CIDADE_CLIENTE", "CIDADE"},
        {"CEP_CLIENTE", "CEP"},
        {"UF_CLIENTE", "UF"},
    };
    for (const auto& [param, column] : kAddress) {
        data::Param& p = header.ParamByName(param);
        if (property != nullptr && !property->IsEmpty()) {
            p.SetValue(property->FieldByName(column).Value());
        } else {
            p.Clear();
        }
    }
}

std::unique_ptr<data::Query> openHeader(const IssuingLayout& layout,
                                        const LentInvoiceScreen& screen, double key,
                                        data::Query* property) {
    auto query = std::make_unique<data::Query>();
    query->SetSQL(layout.headerSql);
    query->ParamByName(kInvoiceKeyParam).SetAsFloat(key);
    bindHostParameters(*query, layout.hostParameters, screen);
    if (!layout.propertySql.empty()) {
        bindAddress(*query, property);
    }
    query->Open();
    query->First();
    return query;
}

// Gives the invoice the company's next number: the number on the invoice, its stock movements
// and the company's sequence row, the screen's record told of it, all or nothing.
void issue(const IssuingLayout& layout, const LentInvoiceScreen& screen, double key,
           const engine::Value& company, const engine::Value& propertyId) {
    ScreenDatabase db(screen.connection());
    try {
        if (!db->InTransaction()) {
            db->StartTransaction();
        }
        db.query(layout.lockBlock)->ExecSQL();

        // Another workstation may have issued this invoice since its header was read: under
        // the lock that is seen for sure, and the invoice keeps the number it was given.
        auto state = db.query({"SELECT USO_INTERNO FROM NUVRA_MAT.NOTA_ENTRADA",
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :chave"});
        state->ParamByName("chave").SetAsFloat(key);
        state->Open();
        if (!state->IsEmpty() && !state->FieldByName("USO_INTERNO").AsString().empty()) {
            db->Commit();
            return;
        }

        auto next = db.query(layout.nextNumberSql);
        next->ParamByName("empresa").SetValue(company);
        next->Open();
        const engine::Value number =
            next->IsEmpty() ? engine::Value() : next->FieldByName("PROXIMA_NOTA").Value();
        if (number.isNull()) {
            // Without its row the company has no last number to go on from, and one written
            // nowhere would be given again at the next print.
            throw std::runtime_error("A empresa " + company.asText() +
                                     " não tem a numeração de notas cadastrada "
                                     "(NUVRA_MAT.NOTA_SAIDA_SEQUENCIA): a nota não foi emitida.");
        }

        if (!screen.editing()) {
            screen.Edit();
        }
        screen.setNumber("nota_entrada", number.asDouble());
        screen.Post();

        auto block = db.query(layout.numberingBlock);
        block->ParamByName("nota").SetValue(number);
        block->ParamByName("empresa").SetValue(company);
        block->ParamByName("sequencial_nota_entrada").SetAsFloat(key);
        block->ParamByName("documento").SetValue(number);
        if (data::Param* property = block->Params().FindParam("id_propriedade_rural")) {
            property->SetValue(propertyId);
        }
        block->ExecSQL();

        if (db->InTransaction()) {
            db->Commit();
        }
        screen.CommitUpdates();
    } catch (...) {
        if (db->InTransaction()) {
            try {
                db->Rollback();
            } catch (...) {
                // The numbering's own error is the one to report.
            }
        }
        try {
            screen.CancelUpdates();
        } catch (...) {
            // As above.
        }
        throw;
    }
}

// Lines of the observation as the layout places them.
std::vector<std::string> observationLines(const IssuingObservation& observation,
                                          data::Query& header) {
    if (observation.kind == ObservationKind::None) {
        return {};
    }
    const std::string text = header.FieldByName(observation.field).AsString();
    if (observation.kind == ObservationKind::Stored) {
        return text::utf8Pieces(text, static_cast<std::size_t>(observation.pieceLength),
                                static_cast<std::size_t>(observation.pieces));
    }
    return text::splitLines(text);
}

// The pages of the items: header block, carry lines, starred boxes on every page but the
// last, which carries the observation, totals and carrier.
class Pages {
public:
    Pages(const IssuingLayout& layout, print::LentPrintComponent& component, data::Query& header)
        : m_layout(layout), m_pages(layout.pages), m_component(component), m_header(header) {}

    void print(data::Query& items) {
        const std::vector<std::string> observation =
            observationLines(m_layout.observation, m_header);
        const bool typed = m_layout.observation.kind == ObservationKind::AsTyped;
        const int observationBlock =
            typed && !observation.empty()
                ? m_layout.observation.linesAfterItems + static_cast<int>(observation.size()) - 1
                : 0;

        // A stored observation stands at fixed lines inside the item area: the first of them
        // that prints something, 0 when none does.
        int storedFrom = 0;
        if (m_layout.observation.kind == ObservationKind::Stored) {
            for (std::size_t i = 0; i < observation.size() && storedFrom == 0; ++i) {
                if (!observation[i].empty()) {
                    storedFrom = m_layout.observation.line + static_cast<int>(i);
                }
            }
        }

        int remaining = items.RecordCount();
        const int pageCount = m_pages.pageCount(remaining);
        m_allowed = pageCount;
        placeFields(m_component, m_layout.header, FieldRows(m_header));
        m_line = m_pages.firstPageStartLine;
        for (items.First(); !items.Eof(); items.Next()) {
            ++m_line;
            if (m_broke && m_running != 0) {
                placeText(m_component, m_line, m_pages.openingCarryColumn,
                          kOpeningCarry + text::formatNumber(kMoneyMask, m_running), 0);
                m_carried = true;
                ++m_line;
            }
            m_broke = false;
            ++m_onPage;
            placeFields(m_component, m_layout.items, FieldRows(items), m_line);
            m_running += items.FieldByName("VALOR_TOTAL").AsFloat();
            --remaining;

            const int capacity = m_carried ? m_pages.carriedPageItems : m_pages.firstPageItems;
            const bool full = m_onPage == capacity;
            // With a stored observation to print a page never takes more than it holds, even
            // where the form's own count would let one page run on to the observation's lines.
            const bool breaks = m_pages.fitToTotals ? full && remaining > 0 &&
                                                          m_line + remaining + observationBlock >
                                                              m_pages.lastBodyLine
                                                    : full && (pageCount > 1 || storedFrom > 0);
            if (breaks) {
                closeFullPage();
            }
        }
        // The observation goes below the last item: when it does not fit above the totals,
        // the items' page is closed and the observation opens the next.
        if (m_pages.fitToTotals && observationBlock > 0 &&
            m_line + observationBlock > m_pages.lastBodyLine) {
            closeFullPage();
        }
        // A stored observation would print over the last items that reach its lines: their
        // page is closed as a full one, and the observation and totals go on a page of their
        // own.
        if (storedFrom > 0 && m_onPage > 0 && m_line >= storedFrom) {
            closeFullPage();
        }

        const int first =
            typed ? m_line + m_layout.observation.linesAfterItems : m_layout.observation.line;
        for (std::size_t i = 0; i < observation.size(); ++i) {
            const int line = first + static_cast<int>(i);
            // A typed observation longer than a whole page's body keeps clear of the totals.
            if (typed && line > m_pages.lastBodyLine) {
                break;
            }
            placeText(m_component, line, m_layout.observation.column, observation[i], 0);
        }
        placeFields(m_component, m_layout.lastPage, FieldRows(m_header));
        placeFields(m_component, m_layout.everyPage, FieldRows(m_header));
    }

private:
    void closeFullPage() {
        ++m_line;
        placeText(m_component, m_line, m_pages.closingCarryColumn,
                  kClosingCarry + text::formatNumber("##,###,##0.00", m_running), 0);
        if (m_allowed <= 0 && !m_pages.breakWhileItemsRemain) {
            return;
        }
        placeFields(m_component, m_layout.starred, FieldRows(m_header));
        placeFields(m_component, m_layout.everyPage, FieldRows(m_header));
        m_component.NovaPagina();
        placeFields(m_component, m_layout.header, FieldRows(m_header));
        m_line = m_pages.laterPageStartLine;
        m_onPage = 0;
        m_carried = false;
        m_broke = true;
        --m_allowed;
    }

    const IssuingLayout& m_layout;
    const IssuingPages& m_pages;
    print::LentPrintComponent& m_component;
    data::Query& m_header;
    int m_allowed = 0;
    int m_line = 0;
    int m_onPage = 0;
    bool m_carried = false;
    bool m_broke = false;
    double m_running = 0;
};

}  // namespace

void ImprimeNotaEntradaEmitida(const IssuingLayout& layout, const LentInvoiceScreen& screen,
                               print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& /*messages*/) {
    const double key = SequencialNotaEntrada;
    const std::unique_ptr<data::Query> property = openProperty(layout, screen);
    std::unique_ptr<data::Query> header = openHeader(layout, screen, key, property.get());

    applyGrid(layout.grid, RDprint);
    InvoiceJob job(RDprint, InvoiceJob::Ending::Abandon);
    if (header->IsEmpty()) {
        job.abandon();
        throw std::runtime_error("A nota de entrada " + invoiceKeyText(key) + layout.missingHeader +
                                 ": nada foi impresso e a nota não foi emitida.");
    }
    if (layout.dialogAtEveryPrint) {
        // A cancelled dialog abandons the job; the invoice is issued all the same and the
        // fields below are refused by the component one by one.
        RDprint.Setup();
    }

    if (header->FieldByName("USO_INTERNO").AsString().empty()) {
        const engine::Value propertyId = property && !property->IsEmpty()
                                             ? property->FieldByName("ID_PROPRIEDADE_RURAL").Value()
                                             : engine::Value();
        issue(layout, screen, key, header->FieldByName("CODIGO_EMPRESA").Value(), propertyId);
        // The pages print the number just given.
        header = openHeader(layout, screen, key, property.get());
        if (header->IsEmpty()) {
            throw std::runtime_error("A nota de entrada " + invoiceKeyText(key) +
                                     " foi emitida, mas não pôde ser lida de novo para a "
                                     "impressão: imprima-a outra vez.");
        }
    }

    auto items = std::make_unique<data::Query>();
    items->SetSQL(layout.itemSql);
    items->ParamByName(kInvoiceKeyParam).SetAsFloat(key);
    items->ParamByName("UF").SetValue(header->FieldByName(layout.addresseeStateColumn).Value());
    items->Open();

    Pages(layout, RDprint, *header).print(*items);
    job.close();
}

}  // namespace nuvra::printing
