// The list window: rights on show, the filter (shown or hidden), the
// listing, the title-click sort and the reload of the current row.
#include "tf_entry_grid2.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "application_bridge.h"
#include "list_services.h"
#include "permissoes.h"
#include "text/strings.h"
#include "tf_filtro_global.h"
#include "ui/db_grid.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

namespace {

// The hourglass for the length of a scope, put back also when it fails.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

const char* const kMarcaOrderBy = "/* Clausula ORDER BY */";

std::string entreAspas(const std::string& campo) {
    std::string quoted = "\"";
    for (char c : campo) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

bool mesmoTextoSemCaixa(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

void ordena(data::Query& query, const std::string& campo, bool alterna) {
    WaitCursor wait;
    query.SetSQLText(SqlOrdenadoPor(query.SQLText(), campo, alterna));
    query.Open();
}

}  // namespace

ListServices& ListServices::instance() {
    static ListServices services;
    return services;
}

std::string ClausulaOrdem(const std::string& sql, const std::string& campo, bool alterna) {
    const std::string coluna = entreAspas(campo);
    std::string direcao;
    if (alterna) {
        direcao = sql.find("ORDER BY " + coluna + " ASC /* ORDER ASC */") != std::string::npos
                      ? " DESC /* ORDER DESC */"
                      : " ASC /* ORDER ASC */";
    }
    return "ORDER BY " + coluna + direcao;
}

bool OrdemDescendente(const std::string& clausula) {
    return clausula.find(" DESC /* ORDER DESC */") != std::string::npos;
}

std::string SqlOrdenadoPor(const std::string& sql, const std::string& campo, bool alterna) {
    std::string base;
    if (const std::size_t marca = sql.find(kMarcaOrderBy); marca != std::string::npos) {
        base = sql.substr(0, marca);
    } else {
        base = "SELECT * FROM (" + sql + ") X";
    }
    if (!base.empty() && base.back() != '\n') {
        base += '\n';
    }
    return base + kMarcaOrderBy + "\n" + ClausulaOrdem(sql, campo, alterna);
}

void OrdenaPorColuna(ui::DBGrid& grid, int column) {
    data::Query* query = grid.dataSet();
    if (!query || column < 0 || column >= static_cast<int>(grid.columns().size())) {
        return;
    }
    const std::string campo = grid.columns()[static_cast<std::size_t>(column)].FieldName;
    ordena(*query, campo, false);
    grid.setSortOrder(campo, Qt::AscendingOrder);
}

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Window);
    resize(630, 341);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    auto* bar = new QHBoxLayout(ToolBar);
    B_Novo = addSpeedButton(ToolBar, "B_Novo");
    B_Altera = addSpeedButton(ToolBar, "B_Altera");
    B_Exclui = addSpeedButton(ToolBar, "B_Exclui");
    B_Filtro = addSpeedButton(ToolBar, "B_Filtro");
    B_Print = addSpeedButton(ToolBar, "B_Print");
    B_Sair = addSpeedButton(ToolBar, "B_Sair");
    for (QWidget* button : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Altera),
                            static_cast<QWidget*>(B_Exclui), static_cast<QWidget*>(B_Filtro),
                            static_cast<QWidget*>(B_Print)}) {
        bar->addWidget(button);
    }
    bar->addStretch();
    bar->addWidget(B_Sair);
    layout->addWidget(ToolBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(m_client, 1);
    PainelFiltro = new QWidget(this);
    PainelFiltro->setObjectName(QStringLiteral("PainelFiltro"));
    auto* linhaFiltro = new QHBoxLayout(PainelFiltro);
    linhaFiltro->setContentsMargins(6, 2, 6, 2);
    LabelFiltro = new QLabel(PainelFiltro);
    LabelFiltro->setObjectName(QStringLiteral("LabelFiltro"));
    QFont destaque = LabelFiltro->font();
    destaque.setBold(true);
    LabelFiltro->setFont(destaque);
    B_LimpaFiltro = new QPushButton(PainelFiltro);
    B_LimpaFiltro->setObjectName(QStringLiteral("B_LimpaFiltro"));
    B_LimpaFiltro->setFocusPolicy(Qt::NoFocus);
    linhaFiltro->addWidget(LabelFiltro, 1);
    linhaFiltro->addWidget(B_LimpaFiltro);
    PainelFiltro->setVisible(false);
    layout->addWidget(PainelFiltro);
    B_Print->setEnabled(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuItem(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert));
    Altera1 = addMenuItem(PopupMenu1, "Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = addMenuItem(PopupMenu1, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Filtro1 = addMenuItem(PopupMenu1, "Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = addMenuItem(PopupMenu1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = addMenuItem(PopupMenu1, "Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));
    Permisses1 = addMenuItem(PopupMenu1, "Permisses1", QKeySequence());
    setPopupMenu(PopupMenu1);

    connect(B_Novo, &QToolButton::clicked, this, ui::guarded([this] { B_NovoClick(); }));
    connect(B_Altera, &QToolButton::clicked, this, ui::guarded([this] { B_AlteraClick(); }));
    connect(B_Exclui, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiClick(); }));
    connect(B_Filtro, &QToolButton::clicked, this, ui::guarded([this] { B_FiltroClick(); }));
    connect(B_Print, &QToolButton::clicked, this, ui::guarded([this] { B_PrintClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guarded([this] { B_SairClick(); }));
    connect(B_LimpaFiltro, &QPushButton::clicked, this, ui::guarded([this] { LimpaFiltro(); }));
    connect(Novo1, &QAction::triggered, B_Novo, &QToolButton::click);
    connect(Altera1, &QAction::triggered, B_Altera, &QToolButton::click);
    connect(Exclui1, &QAction::triggered, B_Exclui, &QToolButton::click);
    connect(Filtro1, &QAction::triggered, B_Filtro, &QToolButton::click);
    connect(Imprime1, &QAction::triggered, B_Print, &QToolButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);

    OnShow = [this] { FormShow(); };
    // Last: the first window may switch the language, and this window gets the
    // change at once, so its controls must exist by then.
    installApplicationBridge();
    retranslateUi();
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

void TF_EntryGrid2::retranslateUi() {
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    Permisses1->setText(tr("Permissões"));
    B_LimpaFiltro->setText(tr("Limpar filtro"));
    B_LimpaFiltro->setToolTip(tr("Mostra todos os registros outra vez"));
    atualizaPainelFiltro();
}

void TF_EntryGrid2::atualizaPainelFiltro() {
    PainelFiltro->setVisible(filtroAtivo());
    if (!filtroAtivo()) {
        LabelFiltro->clear();
        LabelFiltro->setToolTip({});
        return;
    }
    // One line however the criterion was typed; a long one is cut, whole in the tip.
    const QString criterio = QString::fromStdString(m_filtroAplicado).simplified();
    constexpr qsizetype kMaisLongo = 120;
    const QString curto =
        criterio.size() > kMaisLongo ? criterio.left(kMaisLongo) + QChar(0x2026) : criterio;
    LabelFiltro->setText(tr("Filtro ativo: %1").arg(curto));
    LabelFiltro->setToolTip(criterio);
}

void TF_EntryGrid2::LimpaFiltro() {
    ULTIMO_CRITERIO_Filtro.clear();
    ULTIMA_CONDICAO_EXTRA.clear();
    filtra(true, {});
    m_filtroAplicado.clear();
    atualizaPainelFiltro();
}

void TF_EntryGrid2::FormShow() {
    if (!MainTable) {
        throw std::runtime_error("A lista não tem conjunto de dados principal");
    }
    if (!MainTableFiltro) {
        MainTableFiltro = MainTable;
    }
    SQL_INICIAL_Filtro = MainTableFiltro->SQLText();
    QCoreApplication::processEvents();
    const Permissoes p = LePermissoes(CodigoPrograma);
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    MainTable->Open();
}

void TF_EntryGrid2::FormDestroy() {
    if (MainTable) {
        MainTable->Close();
    }
}

void TF_EntryGrid2::B_AlteraClick() {}

void TF_EntryGrid2::B_ExcluiClick() {}

void TF_EntryGrid2::B_SairClick() {
    close();
}

bool TF_EntryGrid2::previewKeyPress(QKeyEvent* event) {
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // Whatever control has the focus, the grid included.
    moveToNextControl();
    return true;
}

void TF_EntryGrid2::filtra(bool oculto, const std::string& condicao) {
    ListServices& services = ListServices::instance();
    data::Query& query = MainTableFiltro ? *MainTableFiltro : *MainTable;
    const std::string atual = query.SQLText();
    std::string novo;
    std::string criterio;
    std::string ordem;
    std::string condicaoFiltro;
    std::string ordemFiltro;
    std::vector<ParametroFiltro> parametros;
    {
        std::unique_ptr<FiltroGlobal> dialogo = services.createGlobalFilter
                                                    ? services.createGlobalFilter(this)
                                                    : std::make_unique<TF_FiltroGlobal>(this);
        dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dialogo->Criterio = ULTIMO_CRITERIO_Filtro;
        dialogo->CONDICAO_EXTRA = oculto ? condicao : ULTIMA_CONDICAO_EXTRA;
        dialogo->ClassificarPor = ULTIMO_ORDER_BY_Filtro;
        novo = dialogo->Filtro(query, oculto);
        parametros = dialogo->ParametersValues;
        criterio = dialogo->Criterio;
        ordem = dialogo->ClassificarPor;
        condicaoFiltro = dialogo->Condition;
        ordemFiltro = dialogo->OrderBy;
    }
    if (mesmoTextoSemCaixa(novo, atual)) {
        return;
    }
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (oculto) {
        ULTIMA_CONDICAO_EXTRA = condicao;
    }
    WaitCursor wait;
    // The filter's own sort list replaces a title click's order.
    for (ui::DBGrid* grade : {Grid, cxGridTV, cxGridBandTV}) {
        if (grade && grade->dataSet() == &query) {
            grade->setSortOrder({}, Qt::AscendingOrder);
        }
    }
    // What the status line shows once the list has been read under the filter.
    const std::string aplicado =
        !text::isBlank(criterio) ? text::trim(criterio) : text::trim(ULTIMA_CONDICAO_EXTRA);
    if (applyListFilter(query, condicaoFiltro, ordemFiltro)) {
        m_filtroAplicado = aplicado;
        atualizaPainelFiltro();
        return;
    }
    query.SetSQLText(novo);
    for (const ParametroFiltro& parametro : parametros) {
        // The new statement is the list's first one around the criterion: a parameter the
        // list's later statements added (a page, a search) is not in it.
        if (data::Param* p = query.Params().FindParam(parametro.Name)) {
            p->SetDataType(parametro.DataType);
            p->SetValue(parametro.Value);
        }
    }
    query.Open();
    m_filtroAplicado = aplicado;
    atualizaPainelFiltro();
}

bool TF_EntryGrid2::applyListFilter(data::Query&, const std::string&, const std::string&) {
    return false;
}

void TF_EntryGrid2::B_FiltroClick() {
    filtra(false, {});
}

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) {
    filtra(true, Condicao);
}

void TF_EntryGrid2::B_PrintClick() {
    ListServices& services = ListServices::instance();
    ui::DBGrid* grid = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!grid) {
        return;
    }
    const auto& cria = Grid ? services.createListing : services.createListing5;
    if (!cria) {
        throw std::runtime_error("A listagem não está disponível");
    }
    // The report goes when this scope ends, also when building or previewing fails.
    std::unique_ptr<Listagem> listagem = cria(this);
    listagem->CriaRelatorio(*grid, Grid       ? FonteListagem::Grid
                                   : cxGridTV ? FonteListagem::TableView
                                              : FonteListagem::BandedView);
    listagem->setTitulo(tr("Listagem ") + windowTitle());
    listagem->Preview();
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DBGrid& grid, int column) {
    data::Query* query = grid.dataSet();
    if (!query || column < 0 || column >= static_cast<int>(grid.columns().size())) {
        return;
    }
    const std::string campo = grid.columns()[static_cast<std::size_t>(column)].FieldName;
    const std::string ordem = ClausulaOrdem(query->SQLText(), campo, true);
    if (!OrdenaLista(*query, ordem)) {
        ordena(*query, campo, true);
    }
    grid.setSortOrder(campo, OrdemDescendente(ordem) ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (query == MainTableFiltro) {
        ULTIMO_ORDER_BY_Filtro = entreAspas(campo);
    }
}

bool TF_EntryGrid2::OrdenaLista(data::Query&, const std::string&) {
    return false;
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    data::UpdateSQL* atualizacao = MainTable->UpdateObject;
    if (!atualizacao) {
        throw std::runtime_error(MainTable->Name() + " não tem objeto de atualização");
    }
    // The reload marks the cache as written: anything still unwritten would be lost.
    if (MainTable->UpdatesPending()) {
        throw std::runtime_error("Há alterações não gravadas em " + MainTable->Name() +
                                 "; o registro não pode ser recarregado");
    }
    const std::vector<std::string> modifica = atualizacao->ModifySQL;
    try {
        data::Query q;
        q.SetSQL({"SELECT * FROM ( " + SQL_INICIAL_Filtro + " )",
                  " WHERE " + pChaveUnica + " = :pChaveUnica"});
        for (std::size_t i = 0; i < q.Params().Count(); ++i) {
            data::Param& p = q.Params()[i];
            if (mesmoTextoSemCaixa(p.Name(), "pChaveUnica")) {
                const data::Field& chave = MainTable->FieldByName(pChaveUnica);
                p.SetDataType(chave.DataType());
                p.SetValue(chave.Value());
            } else if (i < MainTable->Params().Count()) {
                const data::Param& origem = MainTable->Params()[i];
                p.SetDataType(origem.DataType());
                p.SetValue(origem.Value());
            }
        }
        q.Open();
        if (!q.IsEmpty()) {
            atualizacao->ModifySQL = {"UPDATE DUAL SET DUMMY = DUMMY"};
            MainTable->Edit();
            for (std::size_t i = 0; i < q.FieldCount() && i < MainTable->FieldCount(); ++i) {
                MainTable->Fields(i).SetValue(q.Fields(i).Value());
            }
            MainTable->ApplyUpdates();
            MainTable->CommitUpdates();
        }
    } catch (...) {
        atualizacao->ModifySQL = modifica;
        throw;
    }
    atualizacao->ModifySQL = modifica;
}

}  // namespace nuvra::framework
