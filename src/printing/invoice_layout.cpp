// The check of a layout's tables: what the shared procedure needs of every piece a layout
// turns on, so that a forgotten piece shows in a test and not in a plant's print.
#include "printing/invoice_layout.h"

#include <string>

#include "print/print_job.h"

namespace nuvra::printing {

namespace {

class Problems {
public:
    explicit Problems(const InvoiceLayout& layout) : m_layout(layout) {}

    void add(const std::string& what) {
        m_list.push_back(std::string(m_layout.name) + ": " + what);
    }
    void column(const char* where, int column) {
        if (column < 1 || column > m_layout.grid.columns) {
            add(std::string(where) + " at column " + std::to_string(column) +
                ", outside the grid of " + std::to_string(m_layout.grid.columns) + " columns");
        }
    }
    void line(const char* where, int line) {
        if (line < 1 || line > print::MaxLine) {
            add(std::string(where) + " at line " + std::to_string(line));
        }
    }
    void fields(const char* where, std::span<const FieldPosition> fields, bool itemLines) {
        for (const FieldPosition& field : fields) {
            const std::string name = std::string(where) + " field " + field.source;
            column(name.c_str(), field.column);
            if (!itemLines) {
                line(name.c_str(), field.line);
            }
            if (field.source == nullptr || *field.source == '\0') {
                add(name + " names no column");
            }
            if ((field.format == FieldFormat::Number || field.format == FieldFormat::Computed) &&
                (field.mask == nullptr || *field.mask == '\0')) {
                add(name + " is a number without a mask");
            }
            if (field.format == FieldFormat::Computed && field.compute == nullptr) {
                add(name + " is computed by nothing");
            }
            if (field.alignment != Alignment::None && field.width <= 0) {
                add(name + " is aligned to no width");
            }
            if ((field.style & ~print::style::AllBits) != 0) {
                add(name + " has unknown style bits");
            }
            if (field.row != nullptr && !hasParameter(field.row)) {
                add(name + " reads the row " + field.row + " that no query gives");
            }
            if (field.when != nullptr) {
                if (field.when->values == nullptr || field.when->values[0] == nullptr) {
                    add(name + " has a condition without values");
                }
                if (field.when->row != nullptr && !hasParameter(field.when->row)) {
                    add(name + " is conditioned on the row " + field.when->row +
                        " that no query gives");
                }
            }
        }
    }
    bool hasParameter(const char* name) const {
        for (const ParameterQuery& parameter : m_layout.parameters) {
            if (std::string(parameter.name) == name) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> take() { return std::move(m_list); }

private:
    const InvoiceLayout& m_layout;
    std::vector<std::string> m_list;
};

}  // namespace

std::vector<std::string> layoutProblems(const InvoiceLayout& layout) {
    Problems problems(layout);
    const GridSettings& grid = layout.grid;
    if (grid.lines < 1 || grid.lines > print::MaxLine || grid.columns < 1 || grid.columns > 999 ||
        !print::isValidLineSpacingCode(grid.lineSpacingCode) ||
        !print::isValidPitchCode(grid.defaultPitchCode)) {
        problems.add("grid settings out of range");
    }
    if (layout.headerSql.empty() || layout.itemSql.empty()) {
        problems.add("no header or item statement");
    }
    if (layout.markPrintedBlock.empty()) {
        problems.add("no block marks the invoice as printed");
    }
    for (const ParameterQuery& parameter : layout.parameters) {
        if (parameter.sql.empty() || *parameter.param == '\0' || *parameter.headerColumn == '\0') {
            problems.add(std::string("parameter query ") + parameter.name + " is incomplete");
        }
    }
    problems.fields("header", layout.header, false);
    problems.fields("before-limit", layout.beforeLimit, false);
    problems.fields("footer", layout.footer, false);

    const ItemBody& body = layout.body;
    if (body.fields.empty()) {
        problems.add("the body places no item field");
    }
    problems.line("first item", body.firstLine);
    problems.fields("item", body.fields, true);
    if (body.limitKind != LimitKind::None && body.limit <= 0) {
        problems.add("a body limit of no lines");
    }
    const ObservationPlacement& observation = body.observation;
    if (observation.kind != ObservationKind::None) {
        problems.column("observation", observation.column);
        if (observation.field == nullptr || *observation.field == '\0') {
            problems.add("the observation names no column");
        }
        if (observation.kind != ObservationKind::AsTyped &&
            (observation.pieceLength <= 0 || observation.pieces <= 0)) {
            problems.add("observation pieces without a length or a count");
        }
    }
    if (layout.summary.firstLine > 0) {
        problems.fields("summary", layout.summary.fields, true);
        if (layout.summary.fields.empty()) {
            problems.add("an item summary without fields");
        }
    }

    const AmountInWords& amount = layout.amountInWords;
    if (amount.line > 0) {
        problems.column("amount in words", amount.column);
        if (amount.pieceLength <= 0 || amount.pieces <= 0) {
            problems.add("amount in words without pieces");
        }
    }
    const TitleBlock& titles = layout.titles;
    switch (titles.arrangement) {
        case TitleArrangement::None:
            break;
        case TitleArrangement::Slots:
        case TitleArrangement::Stacked:
            if (titles.places.empty()) {
                problems.add("titles without places");
            }
            for (const TitleSlot& slot : titles.places) {
                problems.column("title number", slot.numberColumn);
                problems.column("title due date", slot.dueDateColumn);
                problems.column("title value", slot.valueColumn);
                if (titles.arrangement == TitleArrangement::Slots) {
                    problems.line("title", slot.line);
                }
            }
            if (titles.arrangement == TitleArrangement::Stacked &&
                (titles.max <= 0 || amount.line <= 0)) {
                problems.add("stacked titles need a maximum and the amount in words' line");
            }
            break;
        case TitleArrangement::Flowing:
            if (titles.wrapColumn <= titles.column || titles.wrapColumn > grid.columns) {
                problems.add("flowing titles without a wrap column inside the grid");
            }
            [[fallthrough]];
        case TitleArrangement::Joined:
            problems.line("titles", titles.line);
            problems.column("titles", titles.column);
            break;
    }
    for (const CompanyDispatch& dispatch : layout.dispatch) {
        if (dispatch.layout == nullptr && *dispatch.unavailableMessage == '\0') {
            problems.add("company " + std::to_string(dispatch.company) +
                         " is handed to no layout and refused without a word");
        }
    }
    return problems.take();
}

}  // namespace nuvra::printing
