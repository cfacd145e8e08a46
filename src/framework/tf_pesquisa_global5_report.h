// The search dialog of the suite's reports: like TF_PesquisaGlobal5, with
// a filter on the statement's active-flag column and, when asked, several
// rows marked in the statement's SEL column. The caller fills
// parametrosPesquisa and Open returns the chosen rows' result column as
// texts, or nothing when cancelled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tf_pesquisa_global5.h"

class QCheckBox;
class QPushButton;

namespace nuvra::framework {

struct TParametrosPesquisa {
    std::string Sql;
    int ResultField = 1;
    int DefaultField = 2;
    int DefaultOperator = 3;
    std::string nomeCampoAtivo;
    pgStyle Style = pgStyle::pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QWidget* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QWidget* pnlMultiplasSelecao;
    QPushButton* btnSelecionarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnInverterSelecao;

    std::optional<std::vector<std::string>> Open();

    void FormShow();
    void chkAtivoClick();
    // 1 marks every row, 0 unmarks them, -1 inverts each mark.
    void marcaTodos(int marca);
    void DBGrid1DblClickReport();

protected:
    std::string condicaoAdicional() const override;
    std::string condicaoDaPesquisa() const override;
    void depoisDaPesquisa() override;
    void retranslateUi() override;

private:
    std::string m_campoAtivo;
    // Set while the search on show runs: the window is not up yet.
    bool m_mostrando = false;
};

}  // namespace nuvra::framework
