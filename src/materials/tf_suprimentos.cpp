// The materials list window: builds the search panel, grid and toolbar over
// SuprimentosData, wires every handler through the event guard, and hands
// the current row to the detail window for new, change and view.
#include "tf_suprimentos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "framework/tf_motivo_bloqueio.h"
#include "integration_log/tf_log_integracao.h"
#include "materials/tf_copiar_materiais.h"
#include "materials/tf_suprimentos_detalhe/tf_suprimentos_detalhe.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

constexpr int kProgramaLista = 1731;

// The situation, field and operator boxes hold these texts as their data and
// show them through tr(); named here so the translation catalogs keep them.
[[maybe_unused]] constexpr const char* kTextosDasCaixas[] = {
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Todas"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Bloqueados"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Desbloqueados"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Código Material"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Material"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Código Familia"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Familia"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Código Grupo"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Marca"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Unidade Medida"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "XYZ"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Classificacao Fiscal"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Código Serviço"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Serviço"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Contendo"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Iniciado"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "Finalizado"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "="),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "<"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "<="),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", ">"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", ">="),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Suprimentos", "<>"),
};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A statement's lines as its query's text holds them.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\n" : "") + lines[i];
    }
    return text;
}

// The hourglass for a long step, put back also when the step fails.
struct CursorEspera {
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

// A drop-down list that says when its list closes, whether or not an entry
// was chosen: the register searches then.
class CaixaSuspensa : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> AoFechar;

    void hidePopup() override {
        // Hiding the window hides the list too; only a list that was open closes.
        const bool aberta = view() && view()->isVisible();
        QComboBox::hidePopup();
        if (aberta && AoFechar) {
            AoFechar();
        }
    }
};

// Draws blocked rows in red and the selected row in white on dark blue.
class DelegateSituacao : public QStyledItemDelegate {
public:
    DelegateSituacao(const TF_Suprimentos& lista, QObject* parent)
        : QStyledItemDelegate(parent), m_lista(lista) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selected = option->state & QStyle::State_Selected;
        const QColor text = m_lista.corTextoLinha(index.row(), selected);
        option->palette.setColor(QPalette::Text, text);
        option->palette.setColor(QPalette::HighlightedText, text);
        option->palette.setColor(QPalette::Highlight, TF_Suprimentos::corSelecao());
    }

private:
    const TF_Suprimentos& m_lista;
};

}  // namespace

TF_Suprimentos::TF_Suprimentos(QWidget* parent) : framework::TF_EntryGrid2(parent) {
    static const bool catalogo = [] {
        ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_materials"));
        return true;
    }();
    (void)catalogo;
    setObjectName(QStringLiteral("F_Suprimentos"));
    CodigoPrograma = kProgramaLista;
    m_dados = std::make_unique<SuprimentosData>(*this);

    auto* layout = new QVBoxLayout(clientArea());
    auto* painel = new QGridLayout();
    RadioButton1 = new QRadioButton(clientArea());
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton3 = new QRadioButton(clientArea());
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    cbCampo = new CaixaSuspensa(clientArea());
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    cbOperador = new CaixaSuspensa(clientArea());
    cbOperador->setObjectName(QStringLiteral("cbOperador"));
    for (const std::string& operador : operadores()) {
        cbOperador->addItem(qs(operador), qs(operador));
    }
    edtConteudo = new QLineEdit(clientArea());
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    cbSituacao = new CaixaSuspensa(clientArea());
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    for (const char* situacao : {"Todas", "Bloqueados", "Desbloqueados"}) {
        cbSituacao->addItem(QString::fromUtf8(situacao), QString::fromUtf8(situacao));
    }
    auto addLabel = [&](const char* name, int column) {
        auto* label = new QLabel(clientArea());
        label->setObjectName(QString::fromUtf8(name));
        painel->addWidget(label, 0, column);
        return label;
    };
    addLabel("LabelCampo", 1);
    addLabel("LabelOperador", 2);
    addLabel("LabelConteudo", 3);
    addLabel("LabelSituacao", 4);
    auto* tipo = new QVBoxLayout();
    tipo->addWidget(RadioButton1);
    tipo->addWidget(RadioButton3);
    painel->addLayout(tipo, 0, 0, 2, 1);
    painel->addWidget(cbCampo, 1, 1);
    painel->addWidget(cbOperador, 1, 2);
    painel->addWidget(edtConteudo, 1, 3);
    painel->addWidget(cbSituacao, 1, 4);
    painel->setColumnStretch(3, 1);
    layout->addLayout(painel);

    cxGridTV = new ui::DBGrid(clientArea());
    cxGridTV->setObjectName(QStringLiteral("cxGridTV"));
    cxGridTV->setReadOnly(true);
    cxGridTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridTV->setDataSet(&m_dados->Q_Material);
    cxGridTV->setItemDelegate(new DelegateSituacao(*this, cxGridTV));
    cxGridTV->setAlternatingRowColors(true);
    // Whole situations and stamps whatever the page holds; names and
    // descriptions as long as the rows read bring them.
    cxGridTV->setSampleText("DESCRICAO_SITUACAO", QStringLiteral("Desbloqueado"));
    for (const char* carimbo : {"DATA_CRIACAO", "DATA_ALTERACAO"}) {
        cxGridTV->setSampleText(carimbo, QStringLiteral("00/00/0000 00:00:00"));
    }
    cxGridTV->setWidenToContents(80);
    layout->addWidget(cxGridTV, 1);

    b_bloquear = addSpeedButton(ToolBar, "b_bloquear");
    B_Copiar = addSpeedButton(ToolBar, "B_Copiar");
    btnLocalizar = addSpeedButton(ToolBar, "btnLocalizar");
    B_LogIntegracao = addSpeedButton(ToolBar, "B_LogIntegracao");
    if (auto* bar = qobject_cast<QHBoxLayout*>(ToolBar->layout())) {
        const int posicao = bar->indexOf(B_Print) + 1;
        bar->insertWidget(posicao, B_LogIntegracao);
        bar->insertWidget(posicao, btnLocalizar);
        bar->insertWidget(posicao, B_Copiar);
        bar->insertWidget(posicao, b_bloquear);
    }
    Permisses1->setVisible(false);
    Bloquear1 = addMenuItem(PopupMenu1, "Bloquear1", QKeySequence(Qt::CTRL | Qt::Key_B));
    Copiar1 = addMenuItem(PopupMenu1, "Copiar1", QKeySequence(Qt::CTRL | Qt::Key_C));
    AlterarFoco1 = addMenuItem(PopupMenu1, "AlterarFoco1", QKeySequence(Qt::CTRL | Qt::Key_Tab));
    AlterarFoco1->setVisible(false);
    LogIntegracao1 = addMenuItem(PopupMenu1, "LogIntegracao1", QKeySequence(Qt::CTRL | Qt::Key_I));

    connect(b_bloquear, &QToolButton::clicked, this, ui::guarded([this] { b_bloquearClick(); }));
    connect(Bloquear1, &QAction::triggered, b_bloquear, &QToolButton::click);
    connect(B_Copiar, &QToolButton::clicked, this, ui::guarded([this] { B_CopiarClick(); }));
    connect(Copiar1, &QAction::triggered, B_Copiar, &QToolButton::click);
    connect(B_LogIntegracao, &QToolButton::clicked, this,
            ui::guarded([this] { B_LogIntegracaoClick(); }));
    connect(LogIntegracao1, &QAction::triggered, B_LogIntegracao, &QToolButton::click);
    connect(AlterarFoco1, &QAction::triggered, this, [this] { moveToNextControl(); });
    // A hidden menu entry's shortcut is inert: the window holds the key itself.
    auto* alterarFoco = new QShortcut(AlterarFoco1->shortcut(), this);
    alterarFoco->setContext(Qt::WindowShortcut);
    connect(alterarFoco, &QShortcut::activated, AlterarFoco1, &QAction::trigger);
    connect(btnLocalizar, &QToolButton::clicked, this,
            ui::guarded([this] { btnLocalizarClick(); }));
    connect(RadioButton1, &QRadioButton::clicked, this,
            ui::guarded([this] { RadioButton1Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this,
            ui::guarded([this] { RadioButton3Click(); }));
    // Leaving "Conteúdo" or "Situação" searches (see eventFilter), and so
    // does closing any of the three drop-downs; an entry chosen with the
    // keys, without opening the list, too.
    for (QComboBox* combo : {cbCampo, cbOperador, cbSituacao}) {
        // Wide enough for the entries of whichever language is on.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        static_cast<CaixaSuspensa*>(combo)->AoFechar = [this] { agendaPesquisa(); };
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                [this] { agendaPesquisa(); });
    }
    connect(cxGridTV, &QAbstractItemView::doubleClicked, this, ui::guarded([this] {
                if (B_Altera->isEnabled()) {
                    B_AlteraClick();
                }
            }));
    connect(cxGridTV->verticalScrollBar(), &QScrollBar::valueChanged, this,
            ui::guarded([this] { GridScrolled(); }));
    // While the scroll box is dragged nothing loads: the next page comes
    // when it is dropped at the end.
    connect(cxGridTV->verticalScrollBar(), &QScrollBar::sliderReleased, this,
            ui::guarded([this] { GridScrolled(); }));
    // A title click sorts; the reload it makes must not page.
    cxGridTV->OnTitleClick = [this](ui::DBGrid& grid, int column) {
        m_dados->RealizandoConsulta = true;
        struct Fim {
            bool& flag;
            ~Fim() { flag = false; }
        } fim{m_dados->RealizandoConsulta};
        OnCliqueTitulo(grid, column);
    };
    m_dados->Q_Material.AfterScroll = [this](data::Query&) { atualizaLegendaBloqueio(); };

    retranslateUi();

    if (!m_dados->VerificaCadastroAtivo()) {
        // Never usable: the window asks to be closed and shows nothing more.
        OnShow = nullptr;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    MainTable = &m_dados->Q_Material;
    m_detalhe = std::make_unique<TF_SuprimentosDetalhe>(m_dados->Q_Material, *this, this);
    // The detail is the same register: the list's rights decide whether it edits or only shows.
    m_detalhe->CodigoPrograma = CodigoPrograma;
    m_dados->FPageIndex = 1;
    preencheCampos();
}

TF_Suprimentos::~TF_Suprimentos() {
    // The grid is destroyed with the base window, after this part of it: the
    // scroll bar it resets on the way must not call back into a window whose
    // own members are gone (it would page the list of a closed window).
    cxGridTV->verticalScrollBar()->disconnect(this);
    cxGridTV->disconnect(this);
    if (m_dados->vAtivaCadProdutoSuprimento) {
        FormDestroy();
    }
    m_detalhe.reset();
}

void TF_Suprimentos::retranslateUi() {
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Cadastro de Suprimentos"));
    RadioButton1->setText(tr("Materiais"));
    RadioButton3->setText(tr("Serviços"));
    findChild<QLabel*>(QStringLiteral("LabelCampo"))->setText(tr("Campo"));
    findChild<QLabel*>(QStringLiteral("LabelOperador"))->setText(tr("Operador"));
    findChild<QLabel*>(QStringLiteral("LabelConteudo"))->setText(tr("Conteúdo"));
    findChild<QLabel*>(QStringLiteral("LabelSituacao"))->setText(tr("Situação"));
    // The items keep their Portuguese captions as data: the search reads those.
    for (int i = 0; i < cbSituacao->count(); ++i) {
        cbSituacao->setItemText(i, tr(cbSituacao->itemData(i).toString().toUtf8().constData()));
    }
    for (int i = 0; i < cbCampo->count(); ++i) {
        cbCampo->setItemText(i, tr(cbCampo->itemData(i).toString().toUtf8().constData()));
    }
    for (int i = 0; i < cbOperador->count(); ++i) {
        cbOperador->setItemText(i, tr(cbOperador->itemData(i).toString().toUtf8().constData()));
    }
    atualizaLegendaBloqueio();
    b_bloquear->setToolTip(tr("Bloquear /Desbloquear Suprimentos"));
    B_Copiar->setText(tr("&Copiar"));
    B_Copiar->setToolTip(tr("Copiar Suprimentos"));
    btnLocalizar->setText(tr("&Localizar"));
    btnLocalizar->setToolTip(tr("Atualizar Tela"));
    B_LogIntegracao->setText(tr("Lo&g de Integração"));
    B_LogIntegracao->setToolTip(tr("Integrações enviadas, pendentes e com falha"));
    LogIntegracao1->setText(tr("Lo&g de Integração"));
    Bloquear1->setText(tr("&Bloquear"));
    Copiar1->setText(tr("&Copiar"));
    AlterarFoco1->setText(tr("Alterar Foco"));
    B_Print->setEnabled(true);
    cxGridTV->setColumns({
        {"DESCRICAO_SITUACAO", tr("Situação"), 90, {}, false},
        {"CODIGO_MATERIAL", tr("Código"), 70, {}, true},
        {"NOME", tr("Descrição"), 260, {}, true},
        {"CODIGO_UNIDADE_MEDIDA", tr("Und."), 45, {}, true},
        {"DESCRICAO_IDENTIFICACAO", tr("Identificação"), 110, {}, true},
        {"FAMILIA", tr("Família"), 140, {}, true},
        {"GRUPO", tr("Grupo"), 140, {}, true},
        {"CODIGO_NCM", tr("NCM"), 80, {}, true},
        {"CODIGO_ALMOXARIFADO", tr("Depósito"), 60, {}, true},
        {"NOME_ALMOXARIFADO", tr("Almoxarifado"), 140, {}, true},
        {"DATA_CRIACAO", tr("Data Criação"), 110, {}, true},
        {"USUARIO_CRIACAO", tr("Usuário Criação"), 100, {}, true},
        {"DATA_ALTERACAO", tr("Data Alteração"), 110, {}, true},
        {"USUARIO_ALTERACAO", tr("Usuário Alteração"), 100, {}, true},
    });
}

bool TF_Suprimentos::OrdenaLista(data::Query& query, const std::string& ordem) {
    if (&query != &m_dados->Q_Material) {
        return false;
    }
    CursorEspera espera;
    m_dados->Ordena(ordem);
    atualizaLegendaBloqueio();
    return true;
}

bool TF_Suprimentos::applyListFilter(data::Query& query, const std::string& condicao,
                                     const std::string& ordem) {
    if (&query != &m_dados->Q_Material) {
        return false;
    }
    CursorEspera espera;
    m_dados->ApplyFilter(condicao, ordem);
    atualizaLegendaBloqueio();
    return true;
}

void TF_Suprimentos::preencheCampos() {
    const TipoCadastro tipo =
        RadioButton1->isChecked() ? TipoCadastro::Material : TipoCadastro::Servico;
    cbCampo->clear();
    for (const std::string& campo : camposPesquisa(tipo)) {
        cbCampo->addItem(tr(campo.c_str()), qs(campo));
    }
    cbCampo->setCurrentIndex(1);
    cbOperador->setCurrentIndex(cbOperador->findData(QStringLiteral("Contendo")));
}

void TF_Suprimentos::FormShow() {
    m_dados->RealizandoConsulta = false;
    preencheCampos();
    TF_EntryGrid2::FormShow();
    // The filter works on the list as designed, whatever page or search the
    // list's statement holds when the window is shown again.
    SQL_INICIAL_Filtro = joinLines(listStatement());
    atualizaLegendaBloqueio();
    btnLocalizarClick();
}

void TF_Suprimentos::btnLocalizarClick() {
    if (!m_dados->vAtivaCadProdutoSuprimento) {
        return;
    }
    CursorEspera espera;
    m_dados->Situacao = cbSituacao->currentData().toString().toStdString();
    m_dados->Pesquisar(cbCampo->currentData().toString().toStdString(),
                       cbOperador->currentData().toString().toStdString(),
                       edtConteudo->text().toStdString());
    if (m_dados->Q_Material.Active() && m_dados->Q_Material.IsEmpty()) {
        atualizaLegendaBloqueio();
    }
    const std::string campo = cbCampo->currentData().toString().toStdString();
    if ((campo == "Data Criação" || campo == "Data Alteração") &&
        edtConteudo->text().trimmed().size() == 1) {
        edtConteudo->setFocus(Qt::OtherFocusReason);
    }
}

void TF_Suprimentos::defineTipo(TipoCadastro tipo) {
    m_dados->Tipo = tipo;
    MudaQueries();
    preencheCampos();
}

void TF_Suprimentos::MudaQueries() {
    CursorEspera espera;
    m_dados->Q_Material.Close();
    m_dados->Q_Material.Open();
}

void TF_Suprimentos::RadioButton1Click() {
    defineTipo(TipoCadastro::Material);
}

void TF_Suprimentos::RadioButton3Click() {
    defineTipo(TipoCadastro::Servico);
}

void TF_Suprimentos::GridScrolled() {
    QScrollBar* barra = cxGridTV->verticalScrollBar();
    if (barra->maximum() == 0 || barra->value() < barra->maximum() || barra->isSliderDown()) {
        return;
    }
    if (m_dados->RealizandoConsulta || !m_dados->vAtivaCadProdutoSuprimento) {
        return;
    }
    const int antes = m_dados->Q_Material.RecordCount();
    // Only a full last page can have more behind it.
    if (antes < m_dados->FPageIndex * 100) {
        return;
    }
    // The re-read puts the view back on the current record; the rows the
    // user scrolled to stay in view instead, with the new ones below them.
    const int topo = cxGridTV->rowAt(0);
    m_dados->CarregaProximaPagina();
    cxGridTV->showRowAtTop(topo);
}

void TF_Suprimentos::garanteListaAberta() {
    if (!m_dados->Q_Material.Active()) {
        CursorEspera espera;
        m_dados->Q_Material.Open();
    }
}

void TF_Suprimentos::agendaPesquisa() {
    // After the event that asked for it: a drop-down takes its new entry only
    // after its list has closed, and one change may ask twice.
    if (m_pesquisaAgendada) {
        return;
    }
    m_pesquisaAgendada = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pesquisaAgendada = false;
            // Never under a record being edited in the detail window.
            const data::DataSetState estado = m_dados->Q_Material.State();
            if (isVisible() && !DetailShowing() &&
                (estado == data::DataSetState::Browse || estado == data::DataSetState::Inactive)) {
                ui::EventGuard::run([this] { btnLocalizarClick(); });
            }
        },
        Qt::QueuedConnection);
}

bool TF_Suprimentos::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtConteudo) {
        switch (event->type()) {
            case QEvent::FocusIn:
                // After the click that brought the focus, which would put the cursor.
                QMetaObject::invokeMethod(edtConteudo, &QLineEdit::selectAll, Qt::QueuedConnection);
                break;
            case QEvent::MouseButtonRelease:
                // A click selects it all; a stretch the user marked by dragging stays.
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                    !edtConteudo->hasSelectedText()) {
                    edtConteudo->selectAll();
                }
                break;
            default:
                break;
        }
    }
    if ((watched == edtConteudo || watched == cbSituacao) && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        // A popup or another window taking the focus is no leaving of the field.
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) {
            agendaPesquisa();
        }
    }
    return TF_EntryGrid2::eventFilter(watched, event);
}

void TF_Suprimentos::B_NovoClick() {
    garanteListaAberta();
    m_detalhe->Tipo_Operacao() = "I";
    m_detalhe->NovoRegistro(m_dados->Q_Material);
    atualizaLegendaBloqueio();
}

void TF_Suprimentos::B_AlteraClick() {
    garanteListaAberta();
    if (m_dados->Q_Material.IsEmpty()) {
        return;
    }
    m_detalhe->Tipo_Operacao() = "U";
    m_detalhe->AlteraRegistro(m_dados->Q_Material);
    atualizaLegendaBloqueio();
}

void TF_Suprimentos::B_ExcluiClick() {
    garanteListaAberta();
    if (m_dados->Q_Material.IsEmpty()) {
        return;
    }
    m_detalhe->ExcluiRegistro(m_dados->Q_Material);
    atualizaLegendaBloqueio();
}

void TF_Suprimentos::B_PrintClick() {
    m_dados->RealizandoConsulta = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{m_dados->RealizandoConsulta};
    garanteListaAberta();
    TF_EntryGrid2::B_PrintClick();
}

void TF_Suprimentos::b_bloquearClick() {
    garanteListaAberta();
    data::Query& q = m_dados->Q_Material;
    if (!q.Active() || q.IsEmpty()) {
        return;
    }
    framework::TF_Motivo_Bloqueio motivo(this);
    motivo.tipoMotivo = q.FieldByName("TIPO").AsString() == "B" ? "D" : "B";
    if (ui::ModalRunner::run(motivo) == QDialog::Accepted) {
        m_dados->Bloquear(static_cast<std::int64_t>(motivo.edtMotivo->Value()));
    }
    atualizaLegendaBloqueio();
}

void TF_Suprimentos::B_LogIntegracaoClick() {
    integration_log::TF_LogIntegracao log(this);
    log.showModal();
}

void TF_Suprimentos::B_CopiarClick() {
    if (!m_dados->vAtivaCadProdutoSuprimento) {
        return;
    }
    TF_Copiar_Materiais copia(this, RadioButton1->isChecked() ? "Material" : "Serviço");
    // The material the user stands on is the origin offered.
    data::Query& q = m_dados->Q_Material;
    if (q.Active() && !q.IsEmpty()) {
        copia.sugereOrigem(q.FieldByName("CODIGO_MATERIAL").AsInteger());
    }
    ui::ModalRunner::run(copia);
    if (!copia.copiasFeitas().empty()) {
        posicionaEm(copia.copiasFeitas().back());
    }
}

void TF_Suprimentos::posicionaEm(std::int64_t codigo) {
    btnLocalizarClick();
    data::Query& q = m_dados->Q_Material;
    if (!q.Active()) {
        return;
    }
    const engine::Value chave(codigo);
    CursorEspera espera;
    // The copy may lie beyond the pages read so far: read on while pages come full.
    while (!q.Locate("CODIGO_MATERIAL", chave) && q.RecordCount() >= m_dados->FPageIndex * 100) {
        const int antes = q.RecordCount();
        m_dados->CarregaProximaPagina();
        if (q.RecordCount() == antes) {
            break;
        }
    }
    atualizaLegendaBloqueio();
}

void TF_Suprimentos::atualizaLegendaBloqueio() {
    if (!m_dados || !m_dados->Q_Material.Active()) {
        b_bloquear->setText(tr("&Bloquear"));
        return;
    }
    b_bloquear->setText(m_dados->LegendaBloqueio() == "Des&bloquear" ? tr("Des&bloquear")
                                                                     : tr("&Bloquear"));
}

QColor TF_Suprimentos::corTextoLinha(int row, bool selecionada) const {
    if (selecionada) {
        return Qt::white;
    }
    const engine::Value tipo = cxGridTV->tableModel().value(row, "TIPO");
    return !tipo.isNull() && tipo.asText() == "B" ? QColor(Qt::red) : QColor(Qt::black);
}

void TF_Suprimentos::ErrorBox(const std::string& text) {
    ui::DialogService::error(qs(text));
}

void TF_Suprimentos::WarningBox(const std::string& text) {
    ui::DialogService::warning(qs(text));
}

bool TF_Suprimentos::DetailShowing() const {
    return m_detalhe && m_detalhe->isVisible();
}

void TF_Suprimentos::FocusDetail(const std::string& page, const std::string& field) {
    if (m_detalhe) {
        m_detalhe->focusField(page, field);
    }
}

std::string TF_Suprimentos::LayoutFieldText() const {
    return m_detalhe ? m_detalhe->DBEditLayout->text().toStdString() : std::string();
}

void TF_Suprimentos::ReopenWarehouses() {
    if (m_detalhe) {
        m_detalhe->reopenWarehouses();
    }
}

double DataHoraLocal() {
    const QDateTime agora = QDateTime::currentDateTime();
    const QDate base(1899, 12, 30);
    return static_cast<double>(base.daysTo(agora.date())) +
           agora.time().msecsSinceStartOfDay() / 86400000.0;
}

TF_Suprimentos* AbreSuprimentos(bool modal, double local) {
    std::unique_ptr<TF_Suprimentos> dono = ui::makeApplicationWindow<TF_Suprimentos>();
    TF_Suprimentos* janela = dono.get();
    const double servidor = db::DataHoraServidor();
    if (modal) {
        if (!db::RelogioDentroDaTolerancia(servidor, local)) {
            ui::DialogService::warning(
                QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            return nullptr;
        }
        if (janela->vAtivaCadProdutoSuprimento()) {
            janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
            janela->showModal();
        }
        return nullptr;
    }
    if (!janela->vAtivaCadProdutoSuprimento()) {
        return nullptr;
    }
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->showMaximized();
    return dono.release();
}

}  // namespace nuvra::materials
