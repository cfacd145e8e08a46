// The list window of a register: a toolbar (Novo, Altera, Exclui, Filtro,
// Imprime, Sair) over a grid of the register's records, the user's rights
// read from the server when shown, the filter dialog, the listing print,
// sorting by a clicked column title and the reload of the current row.
// A derived register assigns MainTable, binds its own B_NovoClick and
// extends B_AlteraClick / B_ExcluiClick to hand MainTable to its detail
// window.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "data/query.h"
#include "ui/form.h"

class QLabel;
class QMenu;
class QPushButton;

namespace nuvra::ui {
class DBGrid;
class MenuItem;
class SpeedButton;
}  // namespace nuvra::ui

namespace nuvra::framework {

class TF_EntryGrid2 : public ui::Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    data::Query* MainTableFiltro = nullptr;
    QObject* Report = nullptr;
    ui::DBGrid* Grid = nullptr;          // a plain grid to print
    ui::DBGrid* cxGridTV = nullptr;      // a table view to print
    ui::DBGrid* cxGridBandTV = nullptr;  // a banded view to print
    data::Query* MainTable = nullptr;
    std::vector<std::string> ReportFields;
    std::string Log_Nuvra;
    // The program whose rights apply (its statements' tag number); 0 keeps the session's.
    int CodigoPrograma = 0;

    QWidget* ToolBar;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Altera1;
    ui::MenuItem* Exclui1;
    ui::MenuItem* Filtro1;
    ui::MenuItem* Imprime1;
    ui::MenuItem* Sair1;
    ui::MenuItem* Permisses1;

    // The status line under the grid while a filter of the Filtro dialog
    // narrows the list: what it keeps and the button that drops it. Hidden
    // without a filter.
    QWidget* PainelFiltro;
    QLabel* LabelFiltro;
    QPushButton* B_LimpaFiltro;

    QWidget* clientArea() const { return m_client; }

    // Whether the list shows only what a filter lets through.
    bool filtroAtivo() const { return !m_filtroAplicado.empty(); }
    // Drops the filter's criterion and extra condition and reads the list
    // again (its sort list stays).
    void LimpaFiltro();

    void SetMaintableFiltro(data::Query* query) { MainTableFiltro = query; }
    std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    void AplicaFiltro(const std::string& Condicao);
    void AtualizaValueFields(const std::string& pChaveUnica);
    void OnCliqueTitulo(ui::DBGrid& grid, int column);

    virtual void FormShow();
    // Closes MainTable; a derived window's destructor runs it while its query still exists.
    void FormDestroy();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_NovoClick() {}
    void B_FiltroClick();
    void B_PrintClick();
    void B_SairClick();

protected:
    // A list whose statement is rebuilt before every opening (paging, a
    // search condition) cannot keep an order written into its SQL text: it
    // takes the title click's clause ("ORDER BY ..." with its direction),
    // keeps it across its own reopenings and reopens. False leaves the
    // clause to the base, which rewrites the query's SQL.
    virtual bool OrdenaLista(data::Query& query, const std::string& ordem);
    // The same for the filter: such a list takes the filter's condition
    // ("(criterion) AND (extra)", empty for none) and sort list ("NOME,\"CODIGO\" desc",
    // empty for none), keeps them across its own reopenings, applies them to
    // its statement and reopens. False leaves the filter to the base, which
    // puts the filter dialog's statement on the query.
    virtual bool applyListFilter(data::Query& query, const std::string& condicao,
                                 const std::string& ordem);

    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void filtra(bool oculto, const std::string& condicao);
    void atualizaPainelFiltro();
    QWidget* m_client;
    // The criterion (or extra condition) of the filter in force, as the status line shows it.
    std::string m_filtroAplicado;
};

// The order a title click asks for: the statement sorted by the column
// `campo`, toggling ascending and descending when `alterna`, otherwise
// always ascending (with no direction written).
std::string SqlOrdenadoPor(const std::string& sql, const std::string& campo, bool alterna);
// Only the clause of that order ("ORDER BY \"F\" ASC /* ORDER ASC */"): descending
// when `sql` is already sorted ascending by the column and `alterna` is set.
std::string ClausulaOrdem(const std::string& sql, const std::string& campo, bool alterna);
// Whether an order clause sorts descending.
bool OrdemDescendente(const std::string& clausula);

// The plain grid's title click: sorts the grid's query ascending by the column.
void OrdenaPorColuna(ui::DBGrid& grid, int column);

}  // namespace nuvra::framework
