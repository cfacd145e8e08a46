// The material detail window's warehouse rows, stock figures, supplier
// links and observations: their statements and update objects, the frames
// and grids on "Estoque", "Compra" and "Observação", the add, modify and
// delete actions beside each grid (buttons, popup menus, double click) and
// the sub-forms they open. Each sub-form saves in its own transaction; the
// lists are read again once a sub-form is done with them.
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>

#include "data/database.h"
#include "data/silent_abort.h"
#include "text/number_mask.h"
#include "tf_suprimentos_detalhe.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

// Stock limits show two decimals, balances three and costs six. The same masks serve the grid
// columns and the fields' own display, so change them here to keep both alike.
constexpr const char* kFormatoEstoque = "##,###,##0.00";
constexpr const char* kFormatoSaldo = "##,###,##0.000";
constexpr const char* kFormatoCusto = "#,0.000000";

// Used only by retranslateSubRegistros, which passes titles already translated and builds the
// columns again on each run.
ui::GridColumn coluna(const char* campo, const QString& titulo, const char* formato = "") {
    return ui::GridColumn{campo, titulo, 0, formato, true};
}

// A popup menu item does what its button does, and only while the button may.
void ligaItem(ui::MenuItem* item, ui::SpeedButton* botao) {
    // The button is the connection's context, so Qt drops the connection when the button goes and
    // the captured pointer is not used afterwards. Going through click() runs the same guarded
    // handler as a mouse press.
    QObject::connect(item, &QAction::triggered, botao, [botao] {
        if (botao->isEnabled()) {
            botao->click();
        }
    });
}

// The add, modify and delete buttons in a column beside a grid, and the grid's popup menu
// with the same three actions.
void montaAcoes(ui::SpeedButton* adiciona, ui::SpeedButton* modifica, ui::SpeedButton* exclui,
                QMenu* menu, ui::MenuItem* adiciona1, ui::MenuItem* modifica1,
                ui::MenuItem* exclui1, QBoxLayout* coluna) {
    // One pass fills both places, so the button column and the menu keep the same order. The
    // parameter coluna hides the helper function of that name inside this body.
    for (auto [botao, item] : {std::pair{adiciona, adiciona1}, std::pair{modifica, modifica1},
                               std::pair{exclui, exclui1}}) {
        coluna->addWidget(botao);
        menu->addAction(item);
        ligaItem(item, botao);
    }
    // The stretch takes the spare height and keeps the three buttons together at the top.
    coluna->addStretch();
}

void traduzAcoes(ui::SpeedButton* adiciona, ui::SpeedButton* modifica, ui::SpeedButton* exclui,
                 ui::MenuItem* adiciona1, ui::MenuItem* modifica1, ui::MenuItem* exclui1,
                 const QString& textoAdiciona, const QString& textoModifica,
                 const QString& textoExclui) {
    // One text serves the button, its tooltip and the menu item, so the three cannot drift apart.
    // The order of the texts must match that of the buttons.
    for (auto [botao, item, texto] : {std::tuple{adiciona, adiciona1, textoAdiciona},
                                      std::tuple{modifica, modifica1, textoModifica},
                                      std::tuple{exclui, exclui1, textoExclui}}) {
        botao->setText(texto);
        botao->setToolTip(texto);
        item->setText(texto);
    }
}

void ligaGrade(ui::DBGrid* grade, QMenu* menu, ui::SpeedButton* modifica) {
    // Qt emits customContextMenuRequested only under this policy.
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as a grid the signal's point is in viewport coordinates, so it is
    // mapped from the viewport; mapping from the grid itself would shift the menu by the headers
    // and the frame.
    QObject::connect(
        grade, &QWidget::customContextMenuRequested, menu,
        [grade, menu](const QPoint& ponto) { menu->popup(grade->viewport()->mapToGlobal(ponto)); });
    // The clicked index is not used: the modify handler works on the current record of its
    // dataset. The enabled test makes a double click obey the same permission as the button.
    QObject::connect(grade, &QAbstractItemView::doubleClicked, modifica, [modifica] {
        if (modifica->isEnabled()) {
            modifica->click();
        }
    });
}

// Reads the list again and goes back to the record it was on, when it is still there.
void reabre(data::Query& q, const std::string& chave, const std::function<void()>& abre) {
    engine::Value atual;
    // The key is kept only in the Browse state. A dataset still inserting or editing may hold a
    // key that was never stored, and looking for that would be pointless.
    if (q.Active() && !q.IsEmpty() && q.State() == data::DataSetState::Browse) {
        atual = q.FieldByName(chave).Value();
    }
    // The key has been read by now, because reopening drops the current record. Standing on
    // warehouse 12, for example, the list is read again and then searched for 12.
    abre();
    if (!atual.isNull()) {
        // The result is ignored on purpose of the flow: when the record is gone, the list stays
        // where the opening left it.
        q.Locate(chave, atual);
    }
}

// The fields' own display (the sub-form's edits show it outside editing).
void formata(data::Query& q, std::initializer_list<std::pair<const char*, const char*>> formatos) {
    for (const auto& [campo, formato] : formatos) {
        // A statement that does not bring the column is tolerated: its mask is skipped.
        if (data::Field* f = q.FindField(campo)) {
            f->DisplayFormat = formato;
        }
    }
}

bool temRegistro(const data::Query& q) {
    // A list that was never opened counts as having no record, just like an empty one, so handlers
    // can test both cases with one call.
    return q.Active() && !q.IsEmpty();
}

}  // namespace

// The statements come first, then the widgets, then the sub-form. The list must not be opened
// before this method has run to its end, because its AfterScroll handler uses buttons and menu
// items that are created further down.
void TF_SuprimentosDetalhe::montaEnderecamento(QFormLayout* estoque) {
    // Both key columns can be changed, so the row is found by the OLD_ values. Moving a row from
    // warehouse 3 to 7 sets CODIGO_ALMOXARIFADO to 7 where it is still 3; with the new value in
    // the condition the row would not be found.
    Upd_Enderecamento.ModifySQL = {
        "update /*PRG# 1733*/ NUVRA_MAT.ESTOQUE",
        "   set CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,",
        "       CODIGO_MATERIAL = :CODIGO_MATERIAL,",
        "       ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO,",
        "       ATIVO = :ATIVO,",
        "       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,",
        "       ESTOQUE_MINIMO = :ESTOQUE_MINIMO,",
        "       ESTOQUE_MAXIMO = :ESTOQUE_MAXIMO,",
        "       CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO,",
        "       XYZ = :XYZ",
        " where CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO and CODIGO_MATERIAL = "
        ":OLD_CODIGO_MATERIAL"};
    // Names the same nine columns as the update. A further column of ESTOQUE that is to be saved
    // has to be added to both statements; the joined names and descriptions belong to other tables
    // and stay out.
    Upd_Enderecamento.InsertSQL = {
        "insert /*PRG# 1733*/ into NUVRA_MAT.ESTOQUE",
        "  (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ID_ENDERECO_ALMOXARIFADO, ATIVO, "
        "CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, CODIGO_IDENTIFICACAO, XYZ)",
        "values",
        "  (:CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, :ID_ENDERECO_ALMOXARIFADO, :ATIVO, "
        ":CODIGO_UNIDADE_MEDIDA, :ESTOQUE_MINIMO, :ESTOQUE_MAXIMO, :CODIGO_IDENTIFICACAO, :XYZ)"};
    Upd_Enderecamento.DeleteSQL = {
        "delete /*PRG# 1733*/ from NUVRA_MAT.ESTOQUE",
        " where CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO and CODIGO_MATERIAL = "
        ":OLD_CODIGO_MATERIAL"};
    // The (+) joins keep a row that has no address or no identification, whereas a row whose unit
    // is not found drops out of the list. DECODE shows "Sim" for 1 and "Não" for anything else,
    // null included. Permissao is worked out for each row from the warehouse's company and is what
    // Q_EnderecamentoAfterScroll reads.
    Q_Enderecamento.SetSQLText(
        "SELECT /*PRG# 1733*/ E.*, DECODE(E.ATIVO,1,'Sim','Não') ATIVADO, A.NOME, "
        "A.CODIGO_EMPRESA, EA.DESCRICAO ENDERECAMENTO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, "
        "I.DESCRICAO DESCRICAO_IDENTIFICACAO, (NUVRA.permissao_empresa(A.CODIGO_EMPRESA)) "
        "Permissao FROM NUVRA_MAT.ESTOQUE E, NUVRA_MAT.ALMOXARIFADO A, "
        "NUVRA_MAT.ENDERECO_ALMOXARIFADO EA, NUVRA_MAT.UNIDADE_MEDIDA U, NUVRA_MAT.IDENTIFICACAO "
        "I WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.ID_ENDERECO_ALMOXARIFADO = "
        "EA.ID_ENDERECO_ALMOXARIFADO(+) AND U.CODIGO_UNIDADE_MEDIDA = E.CODIGO_UNIDADE_MEDIDA AND "
        "E.CODIGO_IDENTIFICACAO = I.CODIGO_IDENTIFICACAO (+) AND E.CODIGO_MATERIAL = :MATERIAL");
    // The list is a join, so its changes are held back and written to ESTOQUE alone, through the
    // update object's three statements.
    Q_Enderecamento.CachedUpdates = true;
    Q_Enderecamento.UpdateObject = &Upd_Enderecamento;
    Q_Enderecamento.AfterScroll = [this](data::Query&) { Q_EnderecamentoAfterScroll(); };
    Q_Enderecamento.AfterOpen = [](data::Query& q) {
        formata(q, {{"ESTOQUE_MINIMO", kFormatoEstoque}, {"ESTOQUE_MAXIMO", kFormatoEstoque}});
    };
    // The sum over () repeats the grand total on each row: balances of 10 and 5.5 both carry 15.5,
    // so AbreEstoque can take it from whatever row is current. Warehouses come from SALDO_ESTOQUE,
    // so one without a balance row there is not listed even if ESTOQUE has it. The cost is asked
    // per company, the quantity per warehouse.
    Q_Estoque.SetSQLText(
        "SELECT /*PRG# 1733*/ t.*, sum(t.quantidade_atual) over () estoque_total FROM ( SELECT "
        "s.codigo_material, a.codigo_almoxarifado, a.nome nome_almoxarifado, a.codigo_empresa, "
        "nuvra_mat.custo_medio(s.codigo_material, sysdate, a.codigo_empresa) custo_medio, "
        "nuvra_mat.estoque_atual_almoxarifado(s.codigo_material,a.codigo_almoxarifado, sysdate) "
        "quantidade_atual FROM (select distinct codigo_material, codigo_almoxarifado from "
        "NUVRA_MAT.SALDO_ESTOQUE where codigo_material = :codigo_material) s, "
        "NUVRA_MAT.ALMOXARIFADO a WHERE a.codigo_almoxarifado = s.codigo_almoxarifado ) t ORDER "
        "BY t.codigo_almoxarifado");
    Q_Estoque.AfterOpen = [](data::Query& q) {
        formata(q, {{"CUSTO_MEDIO", kFormatoCusto},
                    {"QUANTIDADE_ATUAL", kFormatoSaldo},
                    {"ESTOQUE_TOTAL", kFormatoSaldo}});
    };

    // The form layout must already be installed on its page; otherwise this would be null and the
    // frames would have no parent.
    QWidget* pagina = estoque->parentWidget();
    FrameEstoqueAlmoxarifado = new QGroupBox(pagina);
    FrameEstoqueAlmoxarifado->setObjectName(QStringLiteral("FrameEstoqueAlmoxarifado"));
    auto* saldos = new QVBoxLayout(FrameEstoqueAlmoxarifado);
    GridEstoque = new ui::DBGrid(FrameEstoqueAlmoxarifado);
    GridEstoque->setObjectName(QStringLiteral("GridEstoque"));
    // The grids are for viewing only, so a change has to go through a sub-form and its checks.
    GridEstoque->setReadOnly(true);
    GridEstoque->setDataSet(&Q_Estoque);
    // The stretch factor gives spare height to the grid and leaves the three figures below at
    // their natural size.
    saldos->addWidget(GridEstoque, 1);
    auto* figuras = new QFormLayout();
    lblUltimaEntrada = new QLabel(FrameEstoqueAlmoxarifado);
    lblUltimaEntrada->setObjectName(QStringLiteral("lblUltimaEntrada"));
    lblUltimaSaida = new QLabel(FrameEstoqueAlmoxarifado);
    lblUltimaSaida->setObjectName(QStringLiteral("lblUltimaSaida"));
    lblEstoqueAtual = new QLabel(FrameEstoqueAlmoxarifado);
    lblEstoqueAtual->setObjectName(QStringLiteral("lblEstoqueAtual"));
    // The order of the pairs is the order on screen. These captions come from rotulo, and
    // retranslateSubRegistros does not touch them.
    for (auto [titulo, figura] : {std::pair{Caption::UltimaEntrada, lblUltimaEntrada},
                                  std::pair{Caption::UltimaSaida, lblUltimaSaida},
                                  std::pair{Caption::EstoqueAtual, lblEstoqueAtual}}) {
        figuras->addRow(rotulo(FrameEstoqueAlmoxarifado, titulo), figura);
    }
    saldos->addLayout(figuras);
    // A row added with a single widget spans both the label and the field column of the form.
    estoque->addRow(FrameEstoqueAlmoxarifado);

    FrameAlmoxarifados = new QGroupBox(pagina);
    FrameAlmoxarifados->setObjectName(QStringLiteral("FrameAlmoxarifados"));
    auto* almoxarifados = new QHBoxLayout(FrameAlmoxarifados);
    GridEnderecamento = new ui::DBGrid(FrameAlmoxarifados);
    GridEnderecamento->setObjectName(QStringLiteral("GridEnderecamento"));
    GridEnderecamento->setReadOnly(true);
    GridEnderecamento->setDataSet(&Q_Enderecamento);
    almoxarifados->addWidget(GridEnderecamento, 1);
    auto* botoes = new QVBoxLayout();
    B_AdicionaEnderecamento = addSpeedButton(FrameAlmoxarifados, "B_AdicionaEnderecamento");
    B_ModificaEnderecamento = addSpeedButton(FrameAlmoxarifados, "B_ModificaEnderecamento");
    B_ExcluiEnderecamento = addSpeedButton(FrameAlmoxarifados, "B_ExcluiEnderecamento");
    // The menu belongs to the window rather than to one grid, since both grids of this page open
    // it.
    PopupEnderecamento = new QMenu(this);
    PopupEnderecamento->setObjectName(QStringLiteral("PopupEnderecamento"));
    AdicionaEnderecamento1 = new ui::MenuItem(PopupEnderecamento);
    ModificaEnderecamento1 = new ui::MenuItem(PopupEnderecamento);
    ExcluiEnderecamento1 = new ui::MenuItem(PopupEnderecamento);
    montaAcoes(B_AdicionaEnderecamento, B_ModificaEnderecamento, B_ExcluiEnderecamento,
               PopupEnderecamento, AdicionaEnderecamento1, ModificaEnderecamento1,
               ExcluiEnderecamento1, botoes);
    almoxarifados->addLayout(botoes);
    estoque->addRow(FrameAlmoxarifados);
    // Both grids share one menu and one modify button, and these act on the current record of
    // Q_Enderecamento whichever grid was clicked.
    ligaGrade(GridEstoque, PopupEnderecamento, B_ModificaEnderecamento);
    ligaGrade(GridEnderecamento, PopupEnderecamento, B_ModificaEnderecamento);
    // The handlers can throw, as ExcluiEnderecamentoClick does with SilentAbort, and an exception
    // must not travel through Qt's signal dispatch. That is why each of them is connected through
    // ui::guarded.
    connect(B_AdicionaEnderecamento, &QToolButton::clicked, this,
            ui::guarded([this] { AdicionaEnderecamentoClick(); }));
    connect(B_ModificaEnderecamento, &QToolButton::clicked, this,
            ui::guarded([this] { ModificaEnderecamentoClick(); }));
    connect(B_ExcluiEnderecamento, &QToolButton::clicked, this,
            ui::guarded([this] { ExcluiEnderecamentoClick(); }));
    // Run once by hand, because nothing has scrolled yet: with no record, modify and delete start
    // disabled. The add button is not affected.
    Q_EnderecamentoAfterScroll();

    // The click handlers use this pointer without a test, so it has to be set before the window
    // takes any input.
    m_detalheEnderecamento =
        std::make_unique<TF_SuprimentosDetalheEnderecamento>(Q_Enderecamento, m_material);
}

void TF_SuprimentosDetalhe::montaFornecimento(QFormLayout* compra) {
    // This one list feeds both the update and the insert, so a new column is added in a single
    // place. The key is left out: an update finds its row by it and never changes it.
    const std::vector<std::string> colunas = {"CODIGO_FORNECEDOR",
                                              "CODIGO_MATERIAL",
                                              "DESCRICAO",
                                              "CODIGO_UNIDADE_MEDIDA",
                                              "CODIGO_MATERIAL_FORNECEDOR",
                                              "CATEGORIA",
                                              "SUBCATEGORIA",
                                              "GRUPO",
                                              "SUBGRUPO"};
    // Starting with the key means each pass can simply put a comma in front. After the first pass
    // nomes reads "SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR" and valores has the same two
    // names as parameters, in the same order.
    std::string nomes = "SEQUENCIAL_MATERIAL_FORNECEDOR";
    std::string valores = ":SEQUENCIAL_MATERIAL_FORNECEDOR";
    Upd_Fornecimento.ModifySQL = {"update /*PRG# 1733*/ NUVRA_MAT.MATERIAL_FORNECEDOR"};
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        nomes += ", " + colunas[i];
        valores += ", :" + colunas[i];
        // The first column opens the set clause and the last one has no comma. So i = 0 gives "set
        // CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR," and i = 8 gives "SUBGRUPO = :SUBGRUPO", ready
        // for the where line.
        Upd_Fornecimento.ModifySQL.push_back((i == 0 ? "   set " : "       ") + colunas[i] +
                                             " = :" + colunas[i] +
                                             (i + 1 < colunas.size() ? "," : ""));
    }
    // Must follow the loop, as the lines are joined in the order in which they were added.
    Upd_Fornecimento.ModifySQL.push_back(
        " where SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR");
    Upd_Fornecimento.InsertSQL = {"insert /*PRG# 1733*/ into NUVRA_MAT.MATERIAL_FORNECEDOR",
                                  "  (" + nomes + ")", "values", "  (" + valores + ")"};
    // Removes one row by its key. ExcluiFornecimentoClick does not go this way; it runs a wider
    // statement of its own.
    Upd_Fornecimento.DeleteSQL = {
        "delete /*PRG# 1733*/ from NUVRA_MAT.MATERIAL_FORNECEDOR",
        " where SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR"};
    // The list reads a view but is saved to the table. A column that only the view supplies, such
    // as the supplier's name in the grid, must therefore stay out of the column list above.
    Q_Fornecimento.SetSQLText(
        "SELECT /*PRG# 1733*/ * FROM NUVRA_MAT.V_MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = "
        ":codigo_material");
    Q_Fornecimento.CachedUpdates = true;
    Q_Fornecimento.UpdateObject = &Upd_Fornecimento;

    QWidget* pagina = compra->parentWidget();
    FrameFornecedores = new QGroupBox(pagina);
    FrameFornecedores->setObjectName(QStringLiteral("FrameFornecedores"));
    auto* fornecedores = new QHBoxLayout(FrameFornecedores);
    GridFornecimento = new ui::DBGrid(FrameFornecedores);
    GridFornecimento->setObjectName(QStringLiteral("GridFornecimento"));
    GridFornecimento->setReadOnly(true);
    GridFornecimento->setDataSet(&Q_Fornecimento);
    fornecedores->addWidget(GridFornecimento, 1);
    auto* botoes = new QVBoxLayout();
    B_AdicionaFornecimento = addSpeedButton(FrameFornecedores, "B_AdicionaFornecimento");
    B_ModificaFornecimento = addSpeedButton(FrameFornecedores, "B_ModificaFornecimento");
    B_ExcluiFornecimento = addSpeedButton(FrameFornecedores, "B_ExcluiFornecimento");
    PopupFornecimento = new QMenu(this);
    PopupFornecimento->setObjectName(QStringLiteral("PopupFornecimento"));
    AdicionaFornecimento1 = new ui::MenuItem(PopupFornecimento);
    ModificaFornecimento1 = new ui::MenuItem(PopupFornecimento);
    ExcluiFornecimento1 = new ui::MenuItem(PopupFornecimento);
    montaAcoes(B_AdicionaFornecimento, B_ModificaFornecimento, B_ExcluiFornecimento,
               PopupFornecimento, AdicionaFornecimento1, ModificaFornecimento1, ExcluiFornecimento1,
               botoes);
    fornecedores->addLayout(botoes);
    compra->addRow(FrameFornecedores);
    // With a single grid on this page, the menu, the double click and the buttons all work on the
    // record the grid stands on.
    ligaGrade(GridFornecimento, PopupFornecimento, B_ModificaFornecimento);
    connect(B_AdicionaFornecimento, &QToolButton::clicked, this,
            ui::guarded([this] { AdicionaFornecimentoClick(); }));
    connect(B_ModificaFornecimento, &QToolButton::clicked, this,
            ui::guarded([this] { ModificaFornecimentoClick(); }));
    connect(B_ExcluiFornecimento, &QToolButton::clicked, this,
            ui::guarded([this] { ExcluiFornecimentoClick(); }));

    // Built last, once the dataset has its statements and its update object; the three handlers
    // above rely on it or on the dataset.
    m_detalheFornecimento =
        std::make_unique<TF_SuprimentosDetalheFornecimento>(Q_Fornecimento, m_material);
}

void TF_SuprimentosDetalhe::montaObservacao() {
    // Neither this update nor the insert writes DATA or USUARIO, although the list shows both. The
    // grid can only show what the database holds for them, so a new row has them after the list is
    // read again.
    Upd_Observacao_Material.ModifySQL = {
        "update /*PRG# 1733*/ NUVRA_MAT.OBSERVACAO_MATERIAL",
        "   set CODIGO_MATERIAL = :CODIGO_MATERIAL,", "       OBSERVACAO = :OBSERVACAO",
        " where ID_OBSERVACAO_MATERIAL = :OLD_ID_OBSERVACAO_MATERIAL"};
    Upd_Observacao_Material.InsertSQL = {
        "insert /*PRG# 1733*/ into NUVRA_MAT.OBSERVACAO_MATERIAL",
        "  (ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, OBSERVACAO)", "values",
        "  (:ID_OBSERVACAO_MATERIAL, :CODIGO_MATERIAL, :OBSERVACAO)"};
    Upd_Observacao_Material.DeleteSQL = {
        "delete /*PRG# 1733*/ from NUVRA_MAT.OBSERVACAO_MATERIAL",
        " where ID_OBSERVACAO_MATERIAL = :OLD_ID_OBSERVACAO_MATERIAL"};
    // TRUNC leaves only the day, so rows of the same day tie on DATA and the identifier decides:
    // of 41 and 42 written on one day, 42 comes first.
    Q_Observacao_Material.SetSQLText(
        "SELECT /*PRG# 1733*/ * FROM( SELECT ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, "
        "TRUNC(DATA) DATA, USUARIO, OBSERVACAO FROM NUVRA_MAT.OBSERVACAO_MATERIAL WHERE "
        "CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY DATA DESC, ID_OBSERVACAO_MATERIAL DESC)");
    Q_Observacao_Material.CachedUpdates = true;
    Q_Observacao_Material.UpdateObject = &Upd_Observacao_Material;

    // This page gets its layout here, whereas the other two methods add rows to a form they are
    // given. A widget can have only one layout, so the method must run once, on a page that has
    // none yet.
    auto* pagina = new QHBoxLayout(TabObservacao);
    GridObservacao = new ui::DBGrid(TabObservacao);
    GridObservacao->setObjectName(QStringLiteral("GridObservacao"));
    GridObservacao->setReadOnly(true);
    GridObservacao->setDataSet(&Q_Observacao_Material);
    pagina->addWidget(GridObservacao, 1);
    auto* botoes = new QVBoxLayout();
    B_AdicionaObservacao = addSpeedButton(TabObservacao, "B_AdicionaObservacao");
    B_ModificaObservacao = addSpeedButton(TabObservacao, "B_ModificaObservacao");
    B_ExcluiObservacao = addSpeedButton(TabObservacao, "B_ExcluiObservacao");
    PopupObservacao = new QMenu(this);
    PopupObservacao->setObjectName(QStringLiteral("PopupObservacao"));
    AdicionaObservacao1 = new ui::MenuItem(PopupObservacao);
    ModificaObservacao1 = new ui::MenuItem(PopupObservacao);
    ExcluiObservacao1 = new ui::MenuItem(PopupObservacao);
    montaAcoes(B_AdicionaObservacao, B_ModificaObservacao, B_ExcluiObservacao, PopupObservacao,
               AdicionaObservacao1, ModificaObservacao1, ExcluiObservacao1, botoes);
    pagina->addLayout(botoes);
    // Modify and delete have no permission check of their own on this page; their handlers only
    // make sure that there is a record.
    ligaGrade(GridObservacao, PopupObservacao, B_ModificaObservacao);
    connect(B_AdicionaObservacao, &QToolButton::clicked, this,
            ui::guarded([this] { AdicionaObservacaoClick(); }));
    connect(B_ModificaObservacao, &QToolButton::clicked, this,
            ui::guarded([this] { ModificaObservacaoClick(); }));
    connect(B_ExcluiObservacao, &QToolButton::clicked, this,
            ui::guarded([this] { ExcluiObservacaoClick(); }));

    m_detalheObservacao =
        std::make_unique<TF_SuprimentosDetalheObservacao>(Q_Observacao_Material, m_material);
}

// Needs the frames, grids, buttons and menu items, so it can run only after the three monta
// methods and once FrameTransferencia exists. It can be repeated on a change of language, as it
// replaces texts and columns and creates no widgets.
void TF_SuprimentosDetalhe::retranslateSubRegistros() {
    FrameTransferencia->setTitle(tr("Transferência"));
    FrameEstoqueAlmoxarifado->setTitle(tr("Estoque por Almoxarifado"));
    // The field names must match the names the statement gives. The warehouse's name is
    // NOME_ALMOXARIFADO in this list but plain NOME in the one below.
    GridEstoque->setColumns({coluna("CODIGO_ALMOXARIFADO", tr("Almoxarifado")),
                             coluna("NOME_ALMOXARIFADO", tr("Descrição")),
                             coluna("CODIGO_EMPRESA", tr("Empresa")),
                             coluna("CUSTO_MEDIO", tr("Custo Médio"), kFormatoCusto),
                             coluna("QUANTIDADE_ATUAL", tr("Saldo"), kFormatoSaldo)});
    FrameAlmoxarifados->setTitle(tr("Almoxarifados"));
    // ATIVADO is the "Sim" or "Não" made by the statement; the raw number in ATIVO is what gets
    // saved.
    GridEnderecamento->setColumns(
        {coluna("CODIGO_ALMOXARIFADO", tr("Almoxarifado")), coluna("NOME", tr("Descrição")),
         coluna("ATIVADO", tr("Ativo")), coluna("CODIGO_EMPRESA", tr("Empresa")),
         coluna("ENDERECAMENTO", tr("Endereçamento")), coluna("CODIGO_UNIDADE_MEDIDA", tr("Und")),
         coluna("ESTOQUE_MINIMO", tr("Estoque Mínimo"), kFormatoEstoque),
         coluna("ESTOQUE_MAXIMO", tr("Estoque Máximo"), kFormatoEstoque)});
    FrameFornecedores->setTitle(tr("Fornecedores"));
    GridFornecimento->setColumns({coluna("CODIGO_FORNECEDOR", tr("Fornecedor")),
                                  coluna("RAZAO_SOCIAL_FORNECEDOR", tr("Razão Social")),
                                  coluna("CODIGO_MATERIAL_FORNECEDOR", tr("Cod. Fabricante")),
                                  coluna("DESCRICAO", tr("Descrição Material Fornecedor")),
                                  coluna("CODIGO_UNIDADE_MEDIDA", tr("Und"))});
    GridObservacao->setColumns({coluna("ID_OBSERVACAO_MATERIAL", tr("Código")),
                                coluna("DATA", tr("Data")), coluna("USUARIO", tr("Usuário")),
                                coluna("OBSERVACAO", tr("Observação"))});
    // Translated once and shared by the three sets, so the same action has the same wording on
    // each page.
    const QString adiciona = tr("Adiciona");
    const QString modifica = tr("Modifica");
    const QString exclui = tr("Exclui");
    traduzAcoes(B_AdicionaEnderecamento, B_ModificaEnderecamento, B_ExcluiEnderecamento,
                AdicionaEnderecamento1, ModificaEnderecamento1, ExcluiEnderecamento1, adiciona,
                modifica, exclui);
    traduzAcoes(B_AdicionaFornecimento, B_ModificaFornecimento, B_ExcluiFornecimento,
                AdicionaFornecimento1, ModificaFornecimento1, ExcluiFornecimento1, adiciona,
                modifica, exclui);
    traduzAcoes(B_AdicionaObservacao, B_ModificaObservacao, B_ExcluiObservacao, AdicionaObservacao1,
                ModificaObservacao1, ExcluiObservacao1, adiciona, modifica, exclui);
}

// Binds the material's present code each time, which matters after a new material has just
// received one. A null code matches no row in SQL, so the list would then be empty.
void TF_SuprimentosDetalhe::reopenWarehouses() {
    Q_Enderecamento.Close();
    Q_Enderecamento.ParamByName("MATERIAL")
        .SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
    Q_Enderecamento.Open();
}

void TF_SuprimentosDetalhe::AbreEstoque() {
    Q_Estoque.Close();
    Q_Estoque.ParamByName("codigo_material")
        .SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
    Q_Estoque.Open();
    // Any row would do, since the statement repeats the total on each of them.
    const data::Field* total = Q_Estoque.FindField("ESTOQUE_TOTAL");
    // No balance row leaves the figure blank instead of showing zero, so "nothing recorded" and "a
    // balance of zero" look different. The total is also null when every quantity is null, and
    // that is shown blank too.
    lblEstoqueAtual->setText(
        Q_Estoque.IsEmpty() || !total || total->IsNull()
            ? QString()
            : QString::fromStdString(text::formatNumber(kFormatoSaldo, total->AsFloat())));
}

// Runs on each move in the list and once while the page is built. PERMISSAO is read only after
// temRegistro has answered yes, because an empty list has no row to read it from. A permission of
// 1 with NO_Update off enables modify and delete; a warehouse of a company the user may not touch
// disables both, and with them the double click.
void TF_SuprimentosDetalhe::Q_EnderecamentoAfterScroll() {
    // A user without the right to change the material gets no way around it here.
    const bool permitido = temRegistro(Q_Enderecamento) &&
                           Q_Enderecamento.FieldByName("PERMISSAO").AsInteger() == 1 && !NO_Update;
    B_ModificaEnderecamento->setEnabled(permitido);
    B_ExcluiEnderecamento->setEnabled(permitido);
    ModificaEnderecamento1->setEnabled(permitido);
    ExcluiEnderecamento1->setEnabled(permitido);
}

void TF_SuprimentosDetalhe::AdicionaEnderecamentoClick() {
    // The material is saved first because the new row refers to its code. Should the save throw,
    // neither the list nor the sub-form is touched.
    GravacaoIntermediaria(false);
    // The list is bound to the saved material before the sub-form adds to it; until now it may
    // have been read without a code.
    reopenWarehouses();
    m_detalheEnderecamento->NovoRegistro(Q_Enderecamento);
    // The warehouse alone identifies a row here, since the list holds a single material and the
    // table's statements use warehouse and material as the key.
    reabre(Q_Enderecamento, "CODIGO_ALMOXARIFADO", [this] { reopenWarehouses(); });
}

void TF_SuprimentosDetalhe::ModificaEnderecamentoClick() {
    // The button is normally disabled without a record; the test covers a call that arrives all
    // the same.
    if (!temRegistro(Q_Enderecamento)) {
        return;
    }
    // No save of the material comes first, as a row that is listed already refers to a stored one.
    m_detalheEnderecamento->AlteraRegistro(Q_Enderecamento);
    reabre(Q_Enderecamento, "CODIGO_ALMOXARIFADO", [this] { reopenWarehouses(); });
}

// Any stock movement of this material in this warehouse blocks the deletion. The check is made
// before the sub-form is involved.
void TF_SuprimentosDetalhe::ExcluiEnderecamentoClick() {
    if (!temRegistro(Q_Enderecamento)) {
        return;
    }
    data::Query movimentos;
    movimentos.SetSQL({"select /*PRG# 1733*/ * from Nuvra_mat.conta_corrente_estoque",
                       "where codigo_material = :material and codigo_almoxarifado = "
                       ":almoxarifado"});
    // Both values come from the list's current record, so the check and the deletion concern the
    // same row.
    movimentos.ParamByName("material")
        .SetValue(Q_Enderecamento.FieldByName("CODIGO_MATERIAL").Value());
    movimentos.ParamByName("almoxarifado")
        .SetValue(Q_Enderecamento.FieldByName("CODIGO_ALMOXARIFADO").Value());
    movimentos.Open();
    if (!movimentos.IsEmpty()) {
        ui::DialogService::error(QStringLiteral("Este item não pode ser excluido! "));
        // The user has already seen the message. The throw leaves the handler before
        // ExcluiRegistro is reached and ends in the guard around the click.
        throw SilentAbort();
    }
    // Nothing is read again here; the list stays as ExcluiRegistro leaves it.
    m_detalheEnderecamento->ExcluiRegistro(Q_Enderecamento);
}

void TF_SuprimentosDetalhe::AdicionaFornecimentoClick() {
    // Same order as for warehouses: store the material, read the list for it, then let the
    // sub-form add.
    GravacaoIntermediaria(false);
    abre(Q_Fornecimento);
    m_detalheFornecimento->NovoRegistro(Q_Fornecimento);
    // The sequence number is the key to return to. The supplier's code would not do, because one
    // supplier can hold the material under several codes.
    reabre(Q_Fornecimento, "SEQUENCIAL_MATERIAL_FORNECEDOR", [this] { abre(Q_Fornecimento); });
}

void TF_SuprimentosDetalhe::ModificaFornecimentoClick() {
    // Also covers a double click on a list without records, as this page does not disable its
    // modify button.
    if (!temRegistro(Q_Fornecimento)) {
        return;
    }
    m_detalheFornecimento->AlteraRegistro(Q_Fornecimento);
    reabre(Q_Fornecimento, "SEQUENCIAL_MATERIAL_FORNECEDOR", [this] { abre(Q_Fornecimento); });
}

// This deletion goes past the sub-form and the held-back updates of Q_Fornecimento: it asks, runs
// its own statement and reads the list again.
void TF_SuprimentosDetalhe::ExcluiFornecimentoClick() {
    if (!temRegistro(Q_Fornecimento)) {
        return;
    }
    // Anything but an explicit Yes ends here, so closing the question deletes nothing.
    if (ui::DialogService::confirmation(QStringLiteral("Deseja excluir o(s) registro(s)?"),
                                        ui::Yes | ui::No) != ui::Yes) {
        return;
    }
    // Every code under which the supplier holds the material goes with it.
    data::Query exclui;
    exclui.SetSQLText(
        "DELETE /*PRG# 1733*/ FROM NUVRA_MAT.Material_Fornecedor WHERE codigo_fornecedor = "
        ":codigo_fornecedor AND codigo_material = :codigo_material");
    // The supplier and the material select the rows, not the sequence number. If supplier 40 holds
    // this material under two codes, deleting either row removes both.
    exclui.ParamByName("codigo_fornecedor")
        .SetValue(Q_Fornecimento.FieldByName("CODIGO_FORNECEDOR").Value());
    exclui.ParamByName("codigo_material")
        .SetValue(Q_Fornecimento.FieldByName("CODIGO_MATERIAL").Value());
    // With the named database the statement runs in a transaction of its own. When Find gives
    // none, it is executed directly.
    if (data::Database* db = data::Database::Find("Data_Base")) {
        db->RunInTransaction([&exclui] { exclui.ExecSQL(); });
    } else {
        exclui.ExecSQL();
    }
    // A plain opening, without going back to a record, since the one it stood on has just been
    // deleted. Until this line the grid would still show the deleted rows.
    abre(Q_Fornecimento);
}

void TF_SuprimentosDetalhe::AdicionaObservacaoClick() {
    // An observation belongs to a stored material, as every other sub-record does.
    GravacaoIntermediaria(false);
    // Read for the saved material before the sub-form inserts, so the new row joins the right
    // list.
    abre(Q_Observacao_Material);
    m_detalheObservacao->NovoRegistro(Q_Observacao_Material);
    // The order is by day and identifier, newest first, so the row can change place after the
    // reading; it is found again by its key.
    reabre(Q_Observacao_Material, "ID_OBSERVACAO_MATERIAL",
           [this] { abre(Q_Observacao_Material); });
}

void TF_SuprimentosDetalhe::ModificaObservacaoClick() {
    if (!temRegistro(Q_Observacao_Material)) {
        return;
    }
    m_detalheObservacao->AlteraRegistro(Q_Observacao_Material);
    // The reading also brings back what the update does not write, such as the day and the user.
    reabre(Q_Observacao_Material, "ID_OBSERVACAO_MATERIAL",
           [this] { abre(Q_Observacao_Material); });
}

void TF_SuprimentosDetalhe::ExcluiObservacaoClick() {
    if (!temRegistro(Q_Observacao_Material)) {
        return;
    }
    // The deletion is left wholly to the sub-form; unlike the supplier's handler, this one runs no
    // statement and reads nothing again.
    m_detalheObservacao->ExcluiRegistro(Q_Observacao_Material);
}

}  // namespace nuvra::materials
