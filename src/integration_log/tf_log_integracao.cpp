// The integration log window: its filter, list and document panes, the
// resend and release actions, and how the host opens it.
#include "tf_log_integracao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>

#include "data/silent_abort.h"
#include "framework/permissoes.h"
#include "framework/tf_entry_grid2.h"
#include "integration/log_documents.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::integration_log {

namespace {

// The materials register: resending is a change of its records, so its rights apply.
constexpr int kProgramaSuprimentos = 1731;
// How many outcomes the resend's report names one by one.
constexpr int kResultadosNomeados = 15;

// The status box holds these texts as its data and shows them through tr(); named here so
// the catalogs keep them.
constexpr const char* kSituacoes[] = {
    QT_TRANSLATE_NOOP("nuvra::integration_log::TF_LogIntegracao", "Todas"),
    QT_TRANSLATE_NOOP("nuvra::integration_log::TF_LogIntegracao", "Pendentes"),
    QT_TRANSLATE_NOOP("nuvra::integration_log::TF_LogIntegracao", "Com falha"),
    QT_TRANSLATE_NOOP("nuvra::integration_log::TF_LogIntegracao", "Concluídas"),
    QT_TRANSLATE_NOOP("nuvra::integration_log::TF_LogIntegracao", "Em reenvio"),
};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

double serialDe(const QDate& dia) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(dia));
}

struct CursorEspera {
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

// One line a row in the grid, the pending state in words, and the whole text of a cell
// that does not fit as its tooltip.
class DelegateLog : public QStyledItemDelegate {
public:
    DelegateLog(const TF_LogIntegracao& janela, ui::DBGrid& grade)
        : QStyledItemDelegate(&grade), m_janela(janela), m_grade(grade) {}

    QString texto(const QModelIndex& index) const {
        return m_janela.textoMostrado(index.row(), index.column());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = umaLinha(texto(index));
        if (campo(index) == "RESOLVE_INTEGRACAO") {
            option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid()) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        const QString todo = texto(index);
        if (todo.isEmpty() ||
            option.fontMetrics.horizontalAdvance(umaLinha(todo)) <= option.rect.width() - 8) {
            QToolTip::hideText();
            return true;
        }
        // As rich text the tooltip wraps its lines instead of running off the screen.
        QToolTip::showText(
            event->globalPos(),
            QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(todo.toHtmlEscaped()),
            view);
        return true;
    }

private:
    static QString umaLinha(QString text) {
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }
    std::string campo(const QModelIndex& index) const {
        const auto& colunas = m_grade.columns();
        return index.column() >= 0 && index.column() < static_cast<int>(colunas.size())
                   ? colunas[static_cast<std::size_t>(index.column())].FieldName
                   : std::string();
    }

    const TF_LogIntegracao& m_janela;
    ui::DBGrid& m_grade;
};

QPlainTextEdit* painelDeTexto(QWidget* parent, const char* nome) {
    auto* texto = new QPlainTextEdit(parent);
    texto->setObjectName(QString::fromUtf8(nome));
    texto->setReadOnly(true);
    texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return texto;
}

}  // namespace

TF_LogIntegracao::TF_LogIntegracao(QWidget* parent) : framework::TF_Single_Form5(parent) {
    static const bool catalogo = [] {
        ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_integration_log"));
        return true;
    }();
    (void)catalogo;
    setObjectName(QStringLiteral("F_LogIntegracao"));
    resize(1000, 640);

    B_Localizar = addSpeedButton(ToolBar, "B_Localizar");
    B_Reenviar = addSpeedButton(ToolBar, "B_Reenviar");
    B_Liberar = addSpeedButton(ToolBar, "B_Liberar");
    if (auto* bar = qobject_cast<QHBoxLayout*>(ToolBar->layout())) {
        bar->insertWidget(0, B_Liberar);
        bar->insertWidget(0, B_Reenviar);
        bar->insertWidget(0, B_Localizar);
    }
    Localizar1 = addMenuItem(PopupMenu1, "Localizar1", QKeySequence(Qt::Key_F5));
    Reenviar1 = addMenuItem(PopupMenu1, "Reenviar1", QKeySequence(Qt::CTRL | Qt::Key_R));
    Liberar1 = addMenuItem(PopupMenu1, "Liberar1", QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(B_Localizar, &QToolButton::clicked, this, ui::guarded([this] { B_LocalizarClick(); }));
    connect(B_Reenviar, &QToolButton::clicked, this, ui::guarded([this] { B_ReenviarClick(); }));
    connect(B_Liberar, &QToolButton::clicked, this, ui::guarded([this] { B_LiberarClick(); }));
    connect(Localizar1, &QAction::triggered, B_Localizar, &QToolButton::click);
    connect(Reenviar1, &QAction::triggered, B_Reenviar, &QToolButton::click);
    connect(Liberar1, &QAction::triggered, B_Liberar, &QToolButton::click);

    auto* layout = new QVBoxLayout(clientArea());
    auto* painel = new QGridLayout();
    auto addLabel = [&](const char* name, int column) {
        auto* label = new QLabel(clientArea());
        label->setObjectName(QString::fromUtf8(name));
        painel->addWidget(label, 0, column);
    };
    addLabel("LabelDe", 0);
    addLabel("LabelAte", 1);
    addLabel("LabelSituacao", 2);
    addLabel("LabelChave", 3);
    const QDate hoje = QDate::currentDate();
    edtDe = new QDateEdit(hoje.addDays(-30), clientArea());
    edtDe->setObjectName(QStringLiteral("edtDe"));
    edtAte = new QDateEdit(hoje, clientArea());
    edtAte->setObjectName(QStringLiteral("edtAte"));
    for (QDateEdit* dia : {edtDe, edtAte}) {
        dia->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        dia->setCalendarPopup(true);
    }
    cbSituacao = new QComboBox(clientArea());
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const char* situacao : kSituacoes) {
        cbSituacao->addItem(QString::fromUtf8(situacao), QString::fromUtf8(situacao));
    }
    edtChave = new QLineEdit(clientArea());
    edtChave->setObjectName(QStringLiteral("edtChave"));
    edtChave->setMaxLength(60);
    painel->addWidget(edtDe, 1, 0);
    painel->addWidget(edtAte, 1, 1);
    painel->addWidget(cbSituacao, 1, 2);
    painel->addWidget(edtChave, 1, 3);
    painel->setColumnStretch(4, 1);
    layout->addLayout(painel);

    auto* divisao = new QSplitter(Qt::Vertical, clientArea());
    divisao->setObjectName(QStringLiteral("Divisao"));
    DBGrid1 = new ui::DBGrid(divisao);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setWordWrap(false);
    DBGrid1->setItemDelegate(new DelegateLog(*this, *DBGrid1));
    DBGrid1->setDataSet(&Q_Log);
    DBGrid1->setSortOrder("ID_INTEGRACAO_LOG", Qt::DescendingOrder);
    DBGrid1->OnTitleClick = [this](ui::DBGrid&, int column) {
        ui::EventGuard::run([&] { OrdenaPorTitulo(column); });
    };
    divisao->addWidget(DBGrid1);

    auto* documentos = new QSplitter(Qt::Horizontal, divisao);
    auto grupo = [&](const char* nome, QPlainTextEdit*& texto, const char* nomeTexto) {
        auto* caixa = new QGroupBox(documentos);
        caixa->setObjectName(QString::fromUtf8(nome));
        auto* dentro = new QVBoxLayout(caixa);
        dentro->setContentsMargins(4, 4, 4, 4);
        texto = painelDeTexto(caixa, nomeTexto);
        dentro->addWidget(texto);
        documentos->addWidget(caixa);
    };
    grupo("GrupoMensagem", memMensagem, "memMensagem");
    grupo("GrupoEnvio", memEnvio, "memEnvio");
    grupo("GrupoRetorno", memRetorno, "memRetorno");
    memMensagem->setFont(font());
    memMensagem->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    divisao->addWidget(documentos);
    divisao->setStretchFactor(0, 3);
    divisao->setStretchFactor(1, 2);
    layout->addWidget(divisao, 1);

    lbAviso = new QLabel(clientArea());
    lbAviso->setObjectName(QStringLiteral("lbAviso"));
    lbAviso->setWordWrap(true);
    layout->addWidget(lbAviso);

    Q_Log.DatabaseName = "Data_Base";
    Q_Documentos.DatabaseName = "Data_Base";
    Q_Documentos.SetSQLText(SQLDocumentos());
    Q_Log.AfterScroll = [this](data::Query&) {
        ui::EventGuard::run([this] { mostraDocumentos(); });
    };

    // A filter changed and left reads the list again; one left as it was does not.
    auto releFiltro = [this] {
        ui::EventGuard::run([this] {
            if (isVisible()) {
                B_LocalizarClick();
            }
        });
    };
    connect(cbSituacao, QOverload<int>::of(&QComboBox::activated), this, releFiltro);
    for (QDateEdit* dia : {edtDe, edtAte}) {
        connect(dia, &QDateEdit::editingFinished, this, [dia, releFiltro] {
            if (dia->date() != dia->property("lida").toDate()) {
                releFiltro();
            }
        });
    }
    connect(edtChave, &QLineEdit::editingFinished, this, [this, releFiltro] {
        if (edtChave->isModified()) {
            releFiltro();
        }
    });

    OnShow = [this] { FormShow(); };
    retranslateUi();
    // Fitted to the titles, before any row: a long message would take the whole width, and
    // reads whole in its tooltip and in the pane below.
    DBGrid1->fitColumnsToContents(true);
}

TF_LogIntegracao::~TF_LogIntegracao() {
    Q_Log.AfterScroll = nullptr;
    Q_Log.Close();
}

void TF_LogIntegracao::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Log de Integração"));
    B_Localizar->setText(tr("&Localizar"));
    B_Localizar->setToolTip(tr("Atualizar Tela"));
    B_Reenviar->setText(tr("&Reenviar"));
    B_Reenviar->setToolTip(tr("Reenvia as integrações pendentes ou com falha escolhidas"));
    B_Liberar->setText(tr("L&iberar"));
    B_Liberar->setToolTip(
        tr("Libera para reenvio as integrações presas por uma estação que parou no meio do "
           "reenvio"));
    Localizar1->setText(tr("&Localizar"));
    Reenviar1->setText(tr("&Reenviar"));
    Liberar1->setText(tr("L&iberar"));
    findChild<QLabel*>(QStringLiteral("LabelDe"))->setText(tr("De"));
    findChild<QLabel*>(QStringLiteral("LabelAte"))->setText(tr("Até"));
    findChild<QLabel*>(QStringLiteral("LabelSituacao"))->setText(tr("Situação"));
    findChild<QLabel*>(QStringLiteral("LabelChave"))->setText(tr("Chave"));
    for (int i = 0; i < cbSituacao->count(); ++i) {
        cbSituacao->setItemText(i, tr(cbSituacao->itemData(i).toString().toUtf8().constData()));
    }
    findChild<QGroupBox*>(QStringLiteral("GrupoMensagem"))->setTitle(tr("Mensagem"));
    findChild<QGroupBox*>(QStringLiteral("GrupoEnvio"))->setTitle(tr("Documento enviado"));
    findChild<QGroupBox*>(QStringLiteral("GrupoRetorno"))->setTitle(tr("Documento de retorno"));
    DBGrid1->setColumns({
        {"ID_INTEGRACAO_LOG", tr("Nº"), 70, {}, true},
        {"TIMESTAMP_LOG", tr("Data"), 135, {}, true},
        {"NOME_RECURSO", tr("Recurso"), 90, {}, true},
        {"IDENTIFICADOR", tr("Operação"), 90, {}, true},
        {"CHAVE", tr("Chave"), 80, {}, true},
        {"SITUACAO", tr("Situação"), 200, {}, true},
        {"RESOLVE_INTEGRACAO", tr("Pendência"), 120, {}, true},
        {"MENSAGEM", tr("Mensagem"), 400, {}, true},
    });
    atualizaAviso();
}

void TF_LogIntegracao::FormShow() {
    m_noUpdate = framework::LePermissoes(kProgramaSuprimentos).NO_Update;
    B_Reenviar->setEnabled(!m_noUpdate);
    B_Liberar->setEnabled(!m_noUpdate);
    Reenviar1->setEnabled(!m_noUpdate);
    Liberar1->setEnabled(!m_noUpdate);
    abreLista();
}

FiltroLog TF_LogIntegracao::filtro() const {
    FiltroLog f;
    f.desde = serialDe(edtDe->date());
    f.ate = serialDe(edtAte->date());
    f.situacao = static_cast<FiltroSituacao>(std::max(0, cbSituacao->currentIndex()));
    f.chave = edtChave->text().trimmed().toStdString();
    return f;
}

void TF_LogIntegracao::B_LocalizarClick() {
    abreLista();
}

void TF_LogIntegracao::abreLista() {
    const FiltroLog f = filtro();
    if (f.desde > f.ate) {
        ui::DialogService::warning(tr("A data inicial do período é maior que a final."));
        edtDe->setFocus();
        throw SilentAbort();
    }
    CursorEspera espera;
    edtDe->setProperty("lida", edtDe->date());
    edtAte->setProperty("lida", edtAte->date());
    edtChave->setModified(false);
    leCredenciais();
    Q_Log.Close();
    Q_Log.SetSQLText(SQLLogIntegracao(f, m_ordem, Limite));
    Q_Log.ParamByName("desde").SetAsDateTime(f.desde);
    Q_Log.ParamByName("ate").SetAsDateTime(f.ate + 1);
    if (!f.chave.empty()) {
        Q_Log.ParamByName("chave").SetAsString(f.chave);
    }
    Q_Log.Open();
    m_linhasLidas = Q_Log.RecordCount();
    atualizaAviso();
    mostraDocumentos();
}

void TF_LogIntegracao::atualizaAviso() {
    if (m_linhasLidas < 0) {
        lbAviso->clear();
    } else if (m_linhasLidas >= Limite) {
        lbAviso->setText(tr("São mostradas as primeiras %1 integrações do filtro: restrinja o "
                            "período, a situação ou a chave para ver as demais.")
                             .arg(Limite));
    } else {
        lbAviso->setText(tr("%n integração(ões) no filtro.", nullptr, m_linhasLidas));
    }
}

void TF_LogIntegracao::OrdenaPorTitulo(int column) {
    const auto& colunas = DBGrid1->columns();
    if (column < 0 || column >= static_cast<int>(colunas.size())) {
        return;
    }
    const std::string campo = colunas[static_cast<std::size_t>(column)].FieldName;
    const std::string anterior = m_ordem;
    m_ordem = framework::ClausulaOrdem(Q_Log.SQLText(), campo, true);
    try {
        abreLista();
    } catch (...) {
        m_ordem = anterior;
        throw;
    }
    DBGrid1->setSortOrder(
        campo, framework::OrdemDescendente(m_ordem) ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_LogIntegracao::leCredenciais() {
    data::Query q;
    q.DatabaseName = "Data_Base";
    q.SetSQLText(SQLCredenciais());
    q.Open();
    m_credenciais.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string usuario = q.FieldByName("USUARIO").AsString();
        const std::string senha = q.FieldByName("SENHA").AsString();
        if (!senha.empty()) {
            m_credenciais.push_back(senha);
            // What a basic authorisation header carries, should a peer echo it.
            m_credenciais.push_back(
                QByteArray::fromStdString(usuario + ":" + senha).toBase64().toStdString());
        }
    }
}

void TF_LogIntegracao::mostraDocumentos() {
    if (!Q_Log.Active() || Q_Log.IsEmpty()) {
        memMensagem->clear();
        memEnvio->clear();
        memRetorno->clear();
        return;
    }
    Q_Documentos.Close();
    Q_Documentos.ParamByName("id").SetAsInteger(Q_Log.FieldByName("ID_INTEGRACAO_LOG").AsInteger());
    Q_Documentos.Open();
    auto legivel = [this](const char* campo) {
        if (Q_Documentos.IsEmpty()) {
            return QString();
        }
        return qs(integration::documentoLegivel(Q_Documentos.FieldByName(campo).AsString(),
                                                m_credenciais));
    };
    memMensagem->setPlainText(legivel("MENSAGEM_RETORNO"));
    memEnvio->setPlainText(legivel("JSON_ENVIO"));
    memRetorno->setPlainText(legivel("JSON_RETORNO"));
    Q_Documentos.Close();
}

std::vector<std::int64_t> TF_LogIntegracao::escolhidas() {
    std::vector<std::int64_t> ids;
    if (!Q_Log.Active() || Q_Log.IsEmpty()) {
        return ids;
    }
    const ui::QueryTableModel& modelo = DBGrid1->tableModel();
    for (const QModelIndex& linha : DBGrid1->selectionModel()->selectedRows()) {
        ids.push_back(modelo.value(linha.row(), "ID_INTEGRACAO_LOG").asInteger());
    }
    if (ids.empty()) {
        ids.push_back(Q_Log.FieldByName("ID_INTEGRACAO_LOG").AsInteger());
    }
    return ids;
}

QString TF_LogIntegracao::textoPendencia(int row) const {
    const ui::QueryTableModel& modelo = const_cast<ui::DBGrid*>(DBGrid1)->tableModel();
    const engine::Value resolve = modelo.value(row, "RESOLVE_INTEGRACAO");
    if (!resolve.isNull() && resolve.asInteger() == integration::kPendente) {
        return tr("Pendente");
    }
    if (!resolve.isNull() && resolve.asInteger() == integration::kEmReenvio) {
        return tr("Em reenvio");
    }
    const engine::Value por = modelo.value(row, "ID_RESOLVE_INTEGRACAO");
    return por.isNull() ? QString() : tr("Resolvida pela nº %1").arg(por.asInteger());
}

QString TF_LogIntegracao::textoMostrado(int row, int column) const {
    const ui::QueryTableModel& modelo = const_cast<ui::DBGrid*>(DBGrid1)->tableModel();
    if (column < 0 || column >= modelo.columnCount()) {
        return {};
    }
    const std::string& campo = modelo.columns()[static_cast<std::size_t>(column)].FieldName;
    if (campo == "RESOLVE_INTEGRACAO") {
        return textoPendencia(row);
    }
    const QString texto = modelo.displayText(row, column);
    if (campo == "MENSAGEM") {
        return qs(integration::ocultaCredenciais(texto.toStdString(), m_credenciais));
    }
    return texto;
}

void TF_LogIntegracao::B_ReenviarClick() {
    const std::vector<std::int64_t> ids = escolhidas();
    if (ids.empty()) {
        ui::DialogService::information(tr("Escolha na lista as integrações a reenviar."));
        return;
    }
    std::vector<integration::ResendOutcome> resultados;
    integration::ResendSummary resumo;
    {
        CursorEspera espera;
        integration::ResendProgress progresso;
        progresso.starting = [this](const integration::ResendRecord& r, int i, int total) {
            lbAviso->setText(tr("Reenviando %1 de %2: %3 %4 (%5)...")
                                 .arg(i)
                                 .arg(total)
                                 .arg(qs(r.resourceName), qs(r.key), qs(r.identificador)));
            // Painted now: the window waits for each exchange.
            lbAviso->repaint();
        };
        progresso.finished = [&](const integration::ResendOutcome& o) { resultados.push_back(o); };
        try {
            resumo = integration::resendChosen(host::loadInstallationSettings(), ids, progresso);
        } catch (...) {
            // What was resent before the failure shows in the list.
            ui::EventGuard::run([this] { abreLista(); });
            throw;
        }
        abreLista();
    }
    const QString texto = relatorio(resumo, resultados);
    if (resumo.failed + resumo.missing > 0) {
        ui::DialogService::warning(texto);
    } else {
        ui::DialogService::information(texto);
    }
}

QString TF_LogIntegracao::descreve(const integration::ResendOutcome& o) const {
    const QString registro =
        QStringLiteral("%1 %2 (%3)")
            .arg(qs(o.record.resourceName), qs(o.record.key), qs(o.record.identificador));
    const bool material = QString::fromStdString(o.record.resourceName).trimmed().toUpper() ==
                          QStringLiteral("PRODUTOS");
    switch (o.result) {
        case integration::ResendResult::Sent:
            return tr("%1: reenviada.").arg(registro);
        case integration::ResendResult::Failed:
            return tr("%1: falhou: %2").arg(registro, qs(o.message));
        case integration::ResendResult::Missing:
            return material ? tr("O material %1 não existe mais: nada foi enviado.")
                                  .arg(qs(o.record.key))
                            : tr("A família %1 não existe mais: nada foi enviado.")
                                  .arg(qs(o.record.key));
        case integration::ResendResult::NotResent:
            return tr("%1: esta operação não é reenviada por aqui.").arg(registro);
        case integration::ResendResult::TakenElsewhere:
            return tr("%1: já está sendo reenviada por outra estação.").arg(registro);
        case integration::ResendResult::NotPending:
            return tr("%1: não está pendente, nada foi enviado.").arg(registro);
        case integration::ResendResult::NotConfigured:
            return tr("%1: o recurso não está configurado na integração, nada foi enviado.")
                .arg(registro);
    }
    return registro;
}

QString TF_LogIntegracao::relatorio(
    const integration::ResendSummary& resumo,
    const std::vector<integration::ResendOutcome>& resultados) const {
    QStringList linhas;
    linhas << tr("Reenvio concluído: %1 enviada(s), %2 com falha, %3 sem registro, %4 não "
                 "reenviada(s).")
                  .arg(resumo.sent)
                  .arg(resumo.failed)
                  .arg(resumo.missing)
                  .arg(resumo.skipped);
    linhas << QString();
    const int nomeados = std::min<int>(kResultadosNomeados, static_cast<int>(resultados.size()));
    for (int i = 0; i < nomeados; ++i) {
        linhas << descreve(resultados[static_cast<std::size_t>(i)]);
    }
    if (static_cast<int>(resultados.size()) > nomeados) {
        linhas << tr("... e mais %1.").arg(static_cast<int>(resultados.size()) - nomeados);
    }
    return linhas.join(QLatin1Char('\n'));
}

void TF_LogIntegracao::B_LiberarClick() {
    const std::vector<std::int64_t> ids = escolhidas();
    bool presas = false;
    const ui::QueryTableModel& modelo = DBGrid1->tableModel();
    for (int linha = 0; linha < modelo.rowCount() && !presas; ++linha) {
        const std::int64_t id = modelo.value(linha, "ID_INTEGRACAO_LOG").asInteger();
        const engine::Value resolve = modelo.value(linha, "RESOLVE_INTEGRACAO");
        presas = std::find(ids.begin(), ids.end(), id) != ids.end() && !resolve.isNull() &&
                 resolve.asInteger() == integration::kEmReenvio;
    }
    if (!presas) {
        ui::DialogService::information(tr("Nenhuma das integrações escolhidas está em reenvio."));
        return;
    }
    const ui::MessageButton resposta = ui::DialogService::confirmation(
        tr("As integrações escolhidas estão marcadas como em reenvio por uma estação. Libere-as "
           "somente se nenhuma estação as estiver reenviando agora (a que as reenviava foi "
           "fechada ou caiu): uma estação que ainda as estiver reenviando pode enviá-las de "
           "novo.\n\nLiberar as integrações escolhidas para reenvio?"),
        ui::Yes | ui::No);
    if (resposta != ui::Yes) {
        return;
    }
    const std::int64_t liberadas = integration::releaseTaken(ids);
    abreLista();
    ui::DialogService::information(
        tr("%n integração(ões) liberada(s) para reenvio.", nullptr, static_cast<int>(liberadas)));
}

TF_LogIntegracao* AbreLogIntegracao(bool modal) {
    return ui::openApplicationWindow<TF_LogIntegracao>(modal);
}

}  // namespace nuvra::integration_log
