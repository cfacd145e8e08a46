// The filter dialog behind every list's "Filtro": the user writes a
// selection criterion over the list's columns, with the operator buttons or
// by hand, and a sort order; OK checks the new statement on the server and
// hands it to the list. Hidden, it joins the last criterion with a condition
// of the program's (AplicaFiltro). Whatever the user types stays inside the
// statement's WHERE and ORDER BY: the criterion must read as one expression,
// typed values are quoted, or checked as numbers and dates, and the sort
// list holds only the list's own columns.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "data/field_type.h"
#include "data/query.h"
#include "list_services.h"
#include "tfilter.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace nuvra::framework {

class TF_FiltroGlobal : public TFilter, public FiltroGlobal {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    // The statement OK built.
    std::string ResultCommand;

    QTabWidget* PageControl;
    QWidget* TabCriterio;       // "Critério de Seleção"
    QWidget* TabClassificacao;  // "Classificação"
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    QPushButton* B_Limpar;
    QPushButton* B_Restaurar;
    QGroupBox* GroupOperadores;
    // The fourteen operator buttons, in the group's order (see operatorButtons()).
    QPushButton* B_Equal;
    QPushButton* B_NotEqual;
    QPushButton* B_Less;
    QPushButton* B_Greater;
    QPushButton* B_LessOrEqual;
    QPushButton* B_GreaterOrEqual;
    QPushButton* B_OpenParenthesis;
    QPushButton* B_CloseParenthesis;
    QPushButton* B_And;
    QPushButton* B_Or;
    QPushButton* B_StartsWith;
    QPushButton* B_Contains;
    QPushButton* B_EndsWith;
    QPushButton* B_Period;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QPushButton* B_Adiciona;
    QPushButton* B_Remove;
    QCheckBox* ckDesc;
    // Tests the statement on the server.
    data::Query Query1{"Query1"};

    std::vector<QPushButton*> operatorButtons() const;

    // Fills the dialog from the list's query, shows it (or, Oculto, runs OK
    // at once) and returns the new statement, or the query's current text
    // when the user cancels. Hidden, a statement the server refuses is
    // reported and the caller's action ends with the silent abort.
    std::string Filtro(data::Query& MainTable, bool Oculto) override;
    // One comparison of the selected column with a value the user types; empty for none.
    std::string Expressao(const QString& titulo, const std::string& operador);
    // One LIKE of the selected column: 1 begins with, 2 contains, 3 ends with.
    std::string ExpressaoLike(int opcao);
    // The selected column between two values the user types.
    std::string Periodo();

    void B_OKClick() override;
    void B_CancelaClick() override;
    void B_LimparClick();
    void B_RestaurarClick();
    void B_AdicionaClick();
    void B_RemoveClick();

protected:
    void retranslateUi() override;

private:
    struct Column {
        std::string name;
        data::FieldType type;
    };

    // OK's work: builds the statement, tests it, reports a refusal; true when it stands.
    bool buildAndTest();
    void operatorClick(QPushButton* button);
    void append(const std::string& text);
    // The selected column of ListFieldWhere, or null.
    const Column* selectedColumn() const;
    // A typed value as the column's kind needs it in SQL.
    std::string formatValue(const Column& column, const std::string& value) const;
    std::vector<Column> columnsOf(data::Query& query);
    void fillOrderLists();
    std::string criterionText() const;
    std::string sortCommaText() const;

    data::Query* MTable = nullptr;
    std::string StrWhere;
    std::vector<Column> m_columns;
};

}  // namespace nuvra::framework
