// What the list window asks of its dialogs and reports: the filter dialog
// and the two listing reports. Each is reached through a factory: the
// listings' are installed at start-up (until then the list says the
// listing is not available); the filter dialog is the framework's own
// TF_FiltroGlobal unless a factory stands in for it.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/field_type.h"
#include "data/query.h"
#include "engine/value.h"

class QWidget;

namespace nuvra::ui {
class DBGrid;
}

namespace nuvra::framework {

// One parameter of the statement the filter dialog built (value, name, type).
struct ParametroFiltro {
    engine::Value Value;
    std::string Name;
    data::FieldType DataType = data::FieldType::Unknown;
};

// The filter dialog as the list window uses it.
class FiltroGlobal {
public:
    virtual ~FiltroGlobal() = default;

    std::string SQL_MAINTABLE;
    std::string Criterio;  // the criterion box
    std::string CONDICAO_EXTRA;
    std::string ClassificarPor;  // the "Classificar por" list, comma text

    // The new statement, or the query's current text when the user cancels.
    // Oculto: not shown, as if OK were pressed.
    virtual std::string Filtro(data::Query& query, bool Oculto) = 0;
    // The query's parameters as Filtro found them, in order; the new
    // statement is opened with them.
    std::vector<ParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    // What the new statement adds to SQL_MAINTABLE once Filtro returned it:
    // the condition (criterion and extra condition, each in its own
    // parentheses; empty for none) and the sort list of its ORDER BY (empty
    // for none). A list that rebuilds its statement before every opening
    // (paging, a search) keeps these two instead of the statement's text.
    std::string Condition;
    std::string OrderBy;
};

// Which of the list window's grids a listing is built from: they are all grids here, but
// each kind lends the listing a different set of columns.
enum class FonteListagem { Grid, TableView, BandedView };

// The listing report built from a grid.
class Listagem {
public:
    virtual ~Listagem() = default;
    virtual void CriaRelatorio(ui::DBGrid& grid, FonteListagem fonte) = 0;
    virtual void setTitulo(const QString& titulo) = 0;
    virtual void Preview() = 0;
};

struct ListServices {
    std::function<std::unique_ptr<FiltroGlobal>(QWidget* owner)> createGlobalFilter;
    // The plain grid's listing (TF_Listagem) and the table views' (TF_Listagem5).
    std::function<std::unique_ptr<Listagem>(QWidget* owner)> createListing;
    std::function<std::unique_ptr<Listagem>(QWidget* owner)> createListing5;

    static ListServices& instance();
};

}  // namespace nuvra::framework
