// The family's detail window: its two pages and bound fields, the seven
// searches, the exit steps that look codes up (and turn the line, ICMS
// group and tax item type codes into the keys the family stores), the
// completion mode's locks, and the commit step that publishes the family.
#include "tf_familia_detalhe.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

#include "data/field.h"
#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "integration/familia.h"
#include "materials/pesquisa_sub_registro.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/speed_button.h"

namespace nuvra::families {

namespace {

// The statements of the searches: a description and the code (the answer, column 2).
const char* const kPesquisaIdentificacao =
    "select descricao \"Descrição\", codigo_identificacao \"Código\" from "
    "nuvra_mat.identificacao";
const char* const kPesquisaMarca =
    "select descricao \"Descrição\", codigo_marca \"Código\" from nuvra_mat.marca";
const char* const kPesquisaUnidade =
    "select descricao \"Descrição\", codigo_unidade_medida \"Código\" from "
    "nuvra_mat.unidade_medida";
// The only search statement with a parameter: :wordsearch filters the names, and
// PesquisaAlmoxarifado is the one search that passes true to PesquisaGlobal. Adding or removing
// the parameter here means changing that argument too.
const char* const kPesquisaAlmoxarifado =
    "select Nome \"Nome\", codigo_almoxarifado \"Código\" from nuvra_mat.v_almoxarifado "
    " WHERE Nome like :wordsearch  ";
const char* const kPesquisaTipoEfd =
    "SELECT T.DESCRICAO \"Descrição\", T.CODIGO_TIPO_EFD \"Código\" FROM "
    "NUVRA_FIS.TIPO_ITEM_EFD T ORDER BY T.DESCRICAO ASC";
const char* const kPesquisaGrupoIcms =
    "SELECT G.DESCRICAO \"Descrição\", G.CODIGO_GRUPO_ICMS \"Código\" FROM NUVRA_VEN.GRUPO_ICMS "
    "G ORDER BY DESCRICAO ASC";
const char* const kPesquisaLinha =
    "select descricao \"Descrição\", Codigo_Linha \"Código\" from NUVRA_VEN.Linha";

// Runs a search only while its button is on (what F3 does in most fields).
void ligaF3(QWidget* campo, ui::SpeedButton* botao, bool sempre) {
    // The shortcut is a child of the field and is destroyed with it.
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F3), campo);
    // Only the field that holds the focus answers. Several fields of this window each have their
    // own F3, and with a window-wide context Qt would find the key ambiguous and activate none of
    // them.
    atalho->setContext(Qt::WidgetShortcut);
    QObject::connect(atalho, &QShortcut::activated, botao, [botao, sempre] {
        // Emitting the signal directly skips the enabled check that click() makes, so the search
        // runs even while the button is off. The guard wraps this path because it starts from a
        // shortcut and not from the button.
        if (sempre) {
            // The button's own click does nothing while it is off.
            ui::EventGuard::run([botao] { emit botao->clicked(); });
        } else if (botao->isEnabled()) {
            botao->click();
        }
    });
}

}  // namespace

// Builds the whole window in a fixed order: fields and buttons first, then the F3 shortcuts and
// exit steps that point at them, and the captions last. The row being edited belongs to the list:
// m_familia is only a reference to its query, so what is typed here goes straight to that query's
// current record.
TF_Familia_Detalhe::TF_Familia_Detalhe(data::Query& Q_Familia, QWidget* parent)
    : framework::TF_DetailGrid2(parent), m_familia(Q_Familia) {
    setObjectName(QStringLiteral("F_Familia_Detalhe"));
    resize(640, 470);
    auto* layout = new QVBoxLayout(clientArea());

    auto* cabecalho = new QGridLayout();
    DBEdit12 = novoCampo(clientArea(), "DBEdit12", "CODIGO_FAMILIA");
    DBEdit2 = novoCampo(clientArea(), "DBEdit2", "NOME");
    cabecalho->addWidget(rotulo(clientArea(), "lblCodigo", DBEdit12), 0, 0);
    cabecalho->addWidget(rotulo(clientArea(), "lblDescricao", DBEdit2), 0, 1);
    cabecalho->addWidget(DBEdit12, 1, 0);
    cabecalho->addWidget(DBEdit2, 1, 1);
    cabecalho->setColumnStretch(1, 1);
    DBEdit12->setMaximumWidth(110);
    layout->addLayout(cabecalho);

    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabGeral = new QWidget();
    TabGeral->setObjectName(QStringLiteral("TabGeral"));
    TabInformacoesIniciais = new QWidget();
    TabInformacoesIniciais->setObjectName(QStringLiteral("TabInformacoesIniciais"));
    PageControl1->addTab(TabGeral, QString());
    PageControl1->addTab(TabInformacoesIniciais, QString());
    layout->addWidget(PageControl1, 1);

    // "Geral".
    auto* geral = new QVBoxLayout(TabGeral);
    // Makes a check box that stores "1" or "0" in its column and enters it in m_campos, so that
    // campo() can find it by column name as it finds the edits.
    const auto caixa = [this](QWidget* pai, const char* nome, const std::string& coluna) {
        auto* c = new ui::DBCheckBox(pai);
        c->setObjectName(QString::fromUtf8(nome));
        c->ValueChecked = "1";
        c->ValueUnchecked = "0";
        c->setDataField(&m_familia, coluna);
        m_campos[coluna] = c;
        return c;
    };
    DBCheckImprimeInventario = caixa(TabGeral, "DBCheckImprimeInventario", "IMPRIME_INVENTARIO");
    DBCheckLoteValidadeCompra =
        caixa(TabGeral, "DBCheckLoteValidadeCompra", "LOTE_VALIDADE_COMPRA");
    geral->addWidget(DBCheckImprimeInventario);
    geral->addWidget(DBCheckLoteValidadeCompra);
    geral->addStretch();

    // "Informações Iniciais".
    auto* iniciais = new QVBoxLayout(TabInformacoesIniciais);
    GroupDadosBasicos = new QGroupBox(TabInformacoesIniciais);
    GroupDadosBasicos->setObjectName(QStringLiteral("GroupDadosBasicos"));
    GroupDadosProduto = new QGroupBox(TabInformacoesIniciais);
    GroupDadosProduto->setObjectName(QStringLiteral("GroupDadosProduto"));
    iniciais->addWidget(GroupDadosBasicos);
    iniciais->addWidget(GroupDadosProduto);
    iniciais->addStretch();

    // A code field with its search button and its description beside it.
    const auto par = [this](QGroupBox* grupo, QFormLayout* form, const char* nome,
                            const std::string& coluna, const std::string& textoColuna,
                            void (TF_Familia_Detalhe::*pesquisa)(), ui::SpeedButton*& botao) {
        auto* linha = new QHBoxLayout();
        ui::DBEdit* e = novoCampo(grupo, nome, coluna);
        e->setMaximumWidth(110);
        linha->addWidget(e);
        // The button comes back through the reference parameter, so the btnPesquisa member of the
        // field is set only once this has run. Any code that uses these members, such as the
        // ligaF3 calls, has to come after the row is built.
        botao = botaoPesquisa(e, pesquisa);
        linha->addWidget(botao);
        if (!textoColuna.empty()) {
            linha->addWidget(descricao(grupo, textoColuna), 1);
        }
        // The label is keyed "lbl" plus the field's name, so DBEditMarca gets "lblDBEditMarca".
        // retranslateUi looks up that exact key; a new row needs an entry there or its label stays
        // without text. The temporary string only has to live through this call, since rotulo
        // copies the name.
        form->addRow(rotulo(grupo, (std::string("lbl") + nome).c_str(), e), linha);
        return e;
    };
    auto* basicos = new QFormLayout(GroupDadosBasicos);
    DBEditIdentificacao = par(GroupDadosBasicos, basicos, "DBEditIdentificacao",
                              "CODIGO_IDENTIFICACAO", "DESCRICAO_IDENTIFICACAO",
                              &TF_Familia_Detalhe::PesquisaIdentificacao, btnPesquisaIdentificacao);
    DBEditMarca = par(GroupDadosBasicos, basicos, "DBEditMarca", "CODIGO_MARCA", "DESCRICAO_MARCA",
                      &TF_Familia_Detalhe::PesquisaMarca, btnPesquisaMarca);
    DBEditUnidade =
        par(GroupDadosBasicos, basicos, "DBEditUnidade", "CODIGO_UNIDADE_MEDIDA",
            "DESCRICAO_UNIDADE_MEDIDA", &TF_Familia_Detalhe::PesquisaUnidade, btnPesquisaUnidade);
    DBEditAlmoxarifado = par(GroupDadosBasicos, basicos, "DBEditAlmoxarifado",
                             "CODIGO_ALMOXARIFADO", "NOME_ALMOXARIFADO",
                             &TF_Familia_Detalhe::PesquisaAlmoxarifado, btnPesquisaAlmoxarifado);
    DBEditLeadTime = novoCampo(GroupDadosBasicos, "DBEditLeadTime", "LEAD_TIME");
    DBEditLeadTime->setMaximumWidth(110);
    basicos->addRow(rotulo(GroupDadosBasicos, "lblDBEditLeadTime", DBEditLeadTime), DBEditLeadTime);
    rgFormaCompra = new ui::DBRadioGroup(GroupDadosBasicos);
    rgFormaCompra->setObjectName(QStringLiteral("rgFormaCompra"));
    // Captions and stored values are paired by position: the first caption stores "PC", the second
    // "DI", the third "A". retranslateUi later replaces the captions alone, so its list must keep
    // this same order.
    rgFormaCompra->setItems({QStringLiteral("Processo de Compra"), QStringLiteral("Compra Direta"),
                             QStringLiteral("Ambos")},
                            {"PC", "DI", "A"});
    rgFormaCompra->setDataField(&m_familia, "FORMA_COMPRA");
    m_campos["FORMA_COMPRA"] = rgFormaCompra;
    rgClassificacao = new ui::DBRadioGroup(GroupDadosBasicos);
    rgClassificacao->setObjectName(QStringLiteral("rgClassificacao"));
    // Here the captions are the stored letters themselves, so retranslateUi translates only the
    // title of this group.
    rgClassificacao->setItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")},
                              {"X", "Y", "Z"});
    rgClassificacao->setDataField(&m_familia, "CLASSIFICACAO_XYZ");
    m_campos["CLASSIFICACAO_XYZ"] = rgClassificacao;
    auto* escolhas = new QHBoxLayout();
    escolhas->addWidget(rgFormaCompra, 2);
    escolhas->addWidget(rgClassificacao, 1);
    basicos->addRow(escolhas);
    DBCheckAplicacaoDireta = caixa(GroupDadosBasicos, "DBCheckAplicacaoDireta", "APLICACAO_DIRETA");
    basicos->addRow(DBCheckAplicacaoDireta);
    DBEditTipoEfd =
        par(GroupDadosBasicos, basicos, "DBEditTipoEfd", "CODIGO_TIPO_EFD",
            "DESCRICAO_TIPO_ITEM_EFD", &TF_Familia_Detalhe::PesquisaTipoEfd, btnPesquisaTipoEfd);

    auto* produto = new QFormLayout(GroupDadosProduto);
    DBEditLinha = par(GroupDadosProduto, produto, "DBEditLinha", "CODIGO_LINHA", "DESCRICAO_LINHA",
                      &TF_Familia_Detalhe::PesquisaLinha, btnPesquisaLinha);
    DBEditGrupoIcms =
        par(GroupDadosProduto, produto, "DBEditGrupoIcms", "CODIGO_GRUPO_ICMS",
            "DESCRICAO_GRUPO_ICMS", &TF_Familia_Detalhe::PesquisaGrupoIcms, btnPesquisaGrupoIcms);
    DBEditEspecieVolume = novoCampo(GroupDadosProduto, "DBEditEspecieVolume", "ESPECIE_VOLUME");
    produto->addRow(rotulo(GroupDadosProduto, "lblDBEditEspecieVolume", DBEditEspecieVolume),
                    DBEditEspecieVolume);

    // F3: the search of the field while its button is on; the line's always, also from the
    // packaging species.
    ligaF3(DBEditIdentificacao, btnPesquisaIdentificacao, false);
    ligaF3(DBEditMarca, btnPesquisaMarca, false);
    ligaF3(DBEditUnidade, btnPesquisaUnidade, false);
    ligaF3(DBEditAlmoxarifado, btnPesquisaAlmoxarifado, false);
    ligaF3(DBEditTipoEfd, btnPesquisaTipoEfd, false);
    ligaF3(DBEditGrupoIcms, btnPesquisaGrupoIcms, false);
    ligaF3(DBEditLinha, btnPesquisaLinha, true);
    ligaF3(DBEditEspecieVolume, btnPesquisaLinha, true);

    // Each step runs when the focus leaves its field and fills in the description, and for some
    // fields the key, that belongs to the typed code.
    DBEditIdentificacao->OnExit = [this](QWidget* s) { IdentificacaoExit(s); };
    DBEditMarca->OnExit = [this](QWidget* s) { MarcaExit(s); };
    DBEditUnidade->OnExit = [this](QWidget* s) { UnidadeExit(s); };
    DBEditAlmoxarifado->OnExit = [this](QWidget* s) { AlmoxarifadoExit(s); };
    DBEditGrupoIcms->OnExit = [this](QWidget* s) { GrupoIcmsExit(s); };
    DBEditTipoEfd->OnExit = [this](QWidget* s) { TipoEfdExit(s); };
    DBEditLinha->OnExit = [this](QWidget* s) { LinhaExit(s); };
    // Leaving the packaging species runs the line's step as well. LinhaExit ignores its sender and
    // reads DBEditLinha, so the result is the same from either field.
    DBEditEspecieVolume->OnExit = [this](QWidget* s) { LinhaExit(s); };
    // Unit codes are upper case, as the units register keeps them.
    connect(DBEditUnidade, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its place is kept and put back: typing "g"
        // before "K" gives "GK" with the cursor still at 1, not 2. setText does not emit
        // textEdited, so this handler does not call itself again.
        const int pos = DBEditUnidade->cursorPosition();
        DBEditUnidade->setText(text.toUpper());
        DBEditUnidade->setCursorPosition(pos);
    });

    OnShow = [this] { FormShow(); };
    // Has to stay after all widgets are made, since it writes to every caption through members and
    // m_rotulos. Called from a constructor, it runs this class's own version, not that of a
    // derived class.
    retranslateUi();
}

// The widgets go with their Qt parents. The query is not owned and must outlive this window;
// TF_Familia ensures it by declaring m_detalhe after Q_Familia, since members are destroyed in
// reverse order.
TF_Familia_Detalhe::~TF_Familia_Detalhe() = default;

// Makes an edit bound to a column and enters it in m_campos. The map holds one control for each
// column, so a second field made for the same column would take the first one's place in what
// campo() answers.
ui::DBEdit* TF_Familia_Detalhe::novoCampo(QWidget* pai, const char* nome,
                                          const std::string& coluna) {
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromUtf8(nome));
    e->setDataField(&m_familia, coluna);
    m_campos[coluna] = e;
    return e;
}

// Makes the read-only text beside a code. It is bound to its column, so it shows whatever the exit
// steps write there, and it takes no focus. It is left out of m_campos, so
// campo("DESCRICAO_MARCA") answers null.
ui::DBEdit* TF_Familia_Detalhe::descricao(QWidget* pai, const std::string& coluna) {
    auto* d = new ui::DBEdit(pai);
    d->setObjectName(QString::fromStdString("DBEdit" + coluna));
    d->setDataField(&m_familia, coluna);
    d->setReadOnly(true);
    d->setFocusPolicy(Qt::NoFocus);
    return d;
}

QLabel* TF_Familia_Detalhe::rotulo(QWidget* pai, const char* nome, QWidget* parceiro) {
    auto* label = new QLabel(pai);
    label->setObjectName(QString::fromUtf8(nome));
    // The caption names its field in the messages about it (a number field refusing letters).
    label->setBuddy(parceiro);
    // Kept by name so that retranslateUi can reach the labels, most of which have no member of
    // their own.
    m_rotulos[nome] = label;
    return label;
}

ui::SpeedButton* TF_Familia_Detalhe::botaoPesquisa(ui::DBEdit* campo,
                                                   void (TF_Familia_Detalhe::*pesquisa)()) {
    auto* botao = new ui::SpeedButton(campo->parentWidget());
    // Dropping the first six characters, "DBEdit", leaves the field's own part: DBEditTipoEfd
    // gives btnPesquisaTipoEfd. A field whose name lacks that prefix would get a mangled button
    // name.
    botao->setObjectName(QStringLiteral("btnPesquisa") + campo->objectName().mid(6));
    botao->setText(QStringLiteral("..."));
    // Without a focus policy, a click on the button leaves the focus in the field, so pressing it
    // does not by itself count as leaving the field.
    botao->setFocusPolicy(Qt::NoFocus);
    connect(botao, &QToolButton::clicked, this,
            ui::guarded([this, pesquisa] { (this->*pesquisa)(); }));
    return botao;
}

void TF_Familia_Detalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Família"));
    PageControl1->setTabText(PageControl1->indexOf(TabGeral), tr("Geral"));
    PageControl1->setTabText(PageControl1->indexOf(TabInformacoesIniciais),
                             tr("Informações Iniciais"));
    GroupDadosBasicos->setTitle(tr("Dados Básicos"));
    GroupDadosProduto->setTitle(tr("Dados Básicos para Produto"));
    // The keys must match the names given to rotulo, including the "lblDBEdit" form that the code
    // rows build. The loop below uses at(), which throws for a key that no label was made under,
    // so a misspelt or removed name stops the constructor.
    const std::pair<const char*, QString> textos[] = {
        {"lblCodigo", tr("Código")},
        {"lblDescricao", tr("Descrição")},
        {"lblDBEditIdentificacao", tr("Identificação")},
        {"lblDBEditMarca", tr("Marca")},
        {"lblDBEditUnidade", tr("Unidade Medida")},
        {"lblDBEditAlmoxarifado", tr("Almoxarifado")},
        {"lblDBEditLeadTime", tr("Lead Time")},
        {"lblDBEditTipoEfd", tr("Tipo EFD")},
        {"lblDBEditLinha", tr("Linha")},
        {"lblDBEditGrupoIcms", tr("Grupo ICMS")},
        {"lblDBEditEspecieVolume", tr("Espécie Volume")},
    };
    for (const auto& [nome, texto] : textos) {
        m_rotulos.at(nome)->setText(texto);
    }
    DBCheckImprimeInventario->setText(tr("Imprimir Registro Inventário"));
    DBCheckLoteValidadeCompra->setText(tr("Informa Lote Validade na Compra"));
    DBCheckAplicacaoDireta->setText(tr("Aplicação Direta"));
    rgFormaCompra->setTitle(tr("Forma Compra"));
    // Same order as the values "PC", "DI" and "A" set in the constructor; swapping two captions
    // would make the user store the other one's value.
    rgFormaCompra->setCaptions({tr("Processo de Compra"), tr("Compra Direta"), tr("Ambos")});
    rgClassificacao->setTitle(tr("Classificação"));
    btnPesquisaLinha->setToolTip(tr("Pesquisa Linha"));
}

QWidget* TF_Familia_Detalhe::campo(const std::string& coluna) const {
    // The match is exact and case-sensitive, against the upper-case column names used in the
    // constructor. Columns without an input control here, such as SEQUENCIAL_LINHA, give null, so
    // callers must test the answer.
    const auto it = m_campos.find(coluna);
    return it == m_campos.end() ? nullptr : it->second;
}

void TF_Familia_Detalhe::FormShow() {
    FirstTabField = DBEdit2;
    // A stored family keeps its code: the register never rewrites it, and a code typed over
    // it would be published for a family that does not exist.
    if (!m_completar) {
        DBEdit12->setReadOnly(m_familia.State() != data::DataSetState::Insert);
    }
    OnCommit = [this](bool exclusao) { OnCommitFamilia(exclusao); };
    // In completion mode the "Geral" page is hidden, and the window then opens on the page that is
    // left. Otherwise each showing starts on "Geral", whatever page was open last.
    PageControl1->setCurrentWidget(PageControl1->isTabVisible(PageControl1->indexOf(TabGeral))
                                       ? TabGeral
                                       : TabInformacoesIniciais);
    TF_DetailGrid2::FormShow();
}

void TF_Familia_Detalhe::FormClose(bool& canClose) {
    // The close question may still save: the family goes out as it would from "Grava".
    TF_DetailGrid2::FormClose(canClose);
    // Only a close that really happens resets the two marks; if the user stays, the pending
    // operation keeps them. Resetting before the base class has asked would make OnCommitFamilia
    // skip the publication of a save made from the close question.
    if (canClose) {
        Tipo_Operacao = "N";
        EnviaWebHooks = "N";
    }
}

void TF_Familia_Detalhe::preparaModoCompletar() {
    // Tells FormShow to leave the code's lock alone. Without it, showing the window on a row in
    // insert state would open the code for typing again.
    m_completar = true;
    B_Novo->setEnabled(false);
    B_Novo->setVisible(false);
    for (ui::DBEdit* e : {DBEdit12, DBEdit2}) {
        e->setReadOnly(true);
        QPalette p = e->palette();
        // Gives the locked fields the button colour as background, so they look different from
        // those that can be edited.
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        e->setPalette(p);
    }
    // The page is hidden, not removed: its controls stay bound and indexOf(TabGeral) stays valid
    // for FormShow and retranslateUi.
    PageControl1->setTabVisible(PageControl1->indexOf(TabGeral), false);
    PageControl1->setCurrentWidget(TabInformacoesIniciais);
}

// Publishes the family only when four things hold: the save is not a deletion, the "Familia"
// integration is active, the operation is "I" or "U", and EnviaWebHooks is "S". Any other case
// returns quietly and the save goes on. After a close both marks are "N", so nothing goes out
// until the caller sets them again.
void TF_Familia_Detalhe::OnCommitFamilia(bool exclusao) {
    if (exclusao || !db::RecursoIntegracaoAtivo("TalvenorWebhooks", "Familia") ||
        (Tipo_Operacao != "I" && Tipo_Operacao != "U") || EnviaWebHooks != "S") {
        return;
    }
    const std::string codigo = std::to_string(m_familia.FieldByName("CODIGO_FAMILIA").AsInteger());
    const auto familia = std::make_unique<integration::TFamilia>();
    const std::string Result = familia->Post_Familia(codigo, Tipo_Operacao, "N");
    if (Result != "OK") {
        // Any answer but "OK" becomes an exception, carrying the service's text after the caption.
        // As this runs inside the save's transaction, the exception keeps the step from ending as
        // a success.
        throw std::runtime_error(tr("Erro ao comunicar com o WebHooks ").toStdString() + "\r" +
                                 Result);
    }
    // Reached only after an "OK", so one operation is published once. After a failure the mark is
    // still "S", and the next attempt to save publishes again.
    EnviaWebHooks = "N";
}

// Ends an exit step with a refusal. The box comes first because it takes the focus, which is then
// put back on the field. The throw means it never returns: callers need no return after it, but
// must do all their clearing before the call.
void TF_Familia_Detalhe::recusa(const QString& texto, QWidget* campo) {
    ui::DialogService::information(texto);
    ui::refocus(campo);
    throw SilentAbort();
}

// --- Exit steps

void TF_Familia_Detalhe::IdentificacaoExit(QWidget*) {
    // Looks up the description and stores the result as it comes. This step, like those of brand
    // and unit, refuses nothing: the typed code stays in its column whatever the lookup finds.
    m_familia.FieldByName("DESCRICAO_IDENTIFICACAO")
        .SetValue(db::BuscaValor("Nuvra_Mat.Identificacao", "descricao", "codigo_identificacao", {},
                                 m_familia.FieldByName("CODIGO_IDENTIFICACAO").Value()));
}

void TF_Familia_Detalhe::MarcaExit(QWidget*) {
    m_familia.FieldByName("DESCRICAO_MARCA")
        .SetValue(db::BuscaValor("Nuvra_Mat.Marca", "descricao", "codigo_marca", {},
                                 m_familia.FieldByName("CODIGO_MARCA").Value()));
}

void TF_Familia_Detalhe::UnidadeExit(QWidget*) {
    m_familia.FieldByName("DESCRICAO_UNIDADE_MEDIDA")
        .SetValue(db::BuscaValor("Nuvra_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida",
                                 {}, m_familia.FieldByName("CODIGO_UNIDADE_MEDIDA").Value()));
}

void TF_Familia_Detalhe::AlmoxarifadoExit(QWidget*) {
    const data::Field& codigo = m_familia.FieldByName("CODIGO_ALMOXARIFADO");
    // An empty or zero code counts as no warehouse given, so it is neither looked up nor refused.
    if (data::isBlank(codigo) || codigo.AsFloat() == 0) {
        return;
    }
    const engine::Value nome = db::BuscaValor("Nuvra_Mat.v_Almoxarifado", "nome",
                                              "codigo_almoxarifado", {}, codigo.Value());
    // A null name means the view has no such warehouse. Both the name and the code are cleared
    // before the refusal, so the row does not keep a code that was turned down. The ICMS group and
    // tax item type steps differ: they leave the typed code and clear the key.
    if (nome.isNull()) {
        m_familia.FieldByName("NOME_ALMOXARIFADO").Clear();
        m_familia.FieldByName("CODIGO_ALMOXARIFADO").Clear();
        recusa(tr("Almoxarifado não cadastrado ou inativo no Sistema!"), DBEditAlmoxarifado);
    }
    m_familia.FieldByName("NOME_ALMOXARIFADO").SetValue(nome);
}

namespace {

// The row of `tabela` whose business code is `codigo`: its key and description, or nothing.
std::unique_ptr<data::Query> chavePorCodigo(const std::string& tabela, const std::string& chave,
                                            const std::string& colunaCodigo,
                                            const engine::Value& codigo) {
    // Table and column names are joined into the text, so they must be fixed names from the code,
    // while the user's code goes in as a bound parameter. The key is column 0 and the description
    // column 1, and the callers read them by these positions.
    auto q = db::newQuery(
        {"SELECT " + chave + ", DESCRICAO FROM " + tabela + " WHERE " + colunaCodigo + " = :1"});
    q->ParamByName("1").SetValue(codigo);
    q->Open();
    if (q->IsEmpty()) {
        return nullptr;
    }
    // The open query is handed over with its first row current; the caller owns it and reads the
    // fields while it lives.
    return q;
}

}  // namespace

void TF_Familia_Detalhe::GrupoIcmsExit(QWidget*) {
    // An emptied code only clears what is shown: the stored key stays as it was.
    if (DBEditGrupoIcms->text().trimmed().isEmpty()) {
        m_familia.FieldByName("DESCRICAO_GRUPO_ICMS").Clear();
        return;
    }
    // The test above reads the edit, while the lookup uses the column's value, so what was typed
    // must have reached the column before this step runs.
    const auto grupo =
        chavePorCodigo("NUVRA_VEN.GRUPO_ICMS", "SEQUENCIAL_GRUPO_ICMS", "CODIGO_GRUPO_ICMS",
                       m_familia.FieldByName("CODIGO_GRUPO_ICMS").Value());
    if (!grupo) {
        m_familia.FieldByName("SEQUENCIAL_GRUPO_ICMS").Clear();
        m_familia.FieldByName("DESCRICAO_GRUPO_ICMS").Clear();
        recusa(tr("Grupo ICMS não localizado!"), DBEditGrupoIcms);
    }
    // The family stores this key; the code is only what the user types to find it. Key and
    // description come from the same row, so they cannot disagree.
    m_familia.FieldByName("SEQUENCIAL_GRUPO_ICMS").SetValue(grupo->Fields(0).Value());
    m_familia.FieldByName("DESCRICAO_GRUPO_ICMS").SetValue(grupo->Fields(1).Value());
}

// Works as GrupoIcmsExit does, with ID_TIPO_ITEM_EFD as the stored key: an emptied code clears
// only the description, an unknown one clears key and description and is refused, and a known one
// sets both.
void TF_Familia_Detalhe::TipoEfdExit(QWidget*) {
    if (DBEditTipoEfd->text().trimmed().isEmpty()) {
        m_familia.FieldByName("DESCRICAO_TIPO_ITEM_EFD").Clear();
        return;
    }
    const auto tipo =
        chavePorCodigo("NUVRA_FIS.TIPO_ITEM_EFD", "ID_TIPO_ITEM_EFD", "CODIGO_TIPO_EFD",
                       m_familia.FieldByName("CODIGO_TIPO_EFD").Value());
    if (!tipo) {
        m_familia.FieldByName("ID_TIPO_ITEM_EFD").Clear();
        m_familia.FieldByName("DESCRICAO_TIPO_ITEM_EFD").Clear();
        recusa(tr("Tipo EFD não localizado!"), DBEditTipoEfd);
    }
    m_familia.FieldByName("ID_TIPO_ITEM_EFD").SetValue(tipo->Fields(0).Value());
    m_familia.FieldByName("DESCRICAO_TIPO_ITEM_EFD").SetValue(tipo->Fields(1).Value());
}

void TF_Familia_Detalhe::LinhaExit(QWidget*) {
    // The line is handled from two sources: the edit's text gives the description, and the
    // CODIGO_LINHA column gives the key further down. Both must hold the same code when this runs.
    const std::string texto = DBEditLinha->text().trimmed().toStdString();
    m_familia.FieldByName("DESCRICAO_LINHA")
        .SetValue(texto.empty() ? engine::Value()
                                : db::BuscaValor("NUVRA_VEN.Linha", "Descricao", "Codigo_Linha", {},
                                                 engine::Value(texto)));
    if (texto.empty()) {
        m_familia.FieldByName("CODIGO_LINHA").Clear();
        m_familia.FieldByName("DESCRICAO_LINHA").Clear();
        return;
    }
    auto linha = db::newQuery(
        {"SELECT LINHA.SEQUENCIAL_LINHA FROM NUVRA_VEN.LINHA WHERE CODIGO_LINHA = :CODIGO_LINHA"});
    linha->ParamByName("CODIGO_LINHA").SetValue(m_familia.FieldByName("CODIGO_LINHA").Value());
    linha->Open();
    // A code without a line is not refused here, unlike the ICMS group: the key becomes 0, not
    // null, and the user can go on.
    m_familia.FieldByName("SEQUENCIAL_LINHA")
        .SetValue(linha->IsEmpty() ? engine::Value(std::int64_t(0)) : linha->Fields(0).Value());
}

// --- Searches

void TF_Familia_Detalhe::PesquisaIdentificacao() {
    materials::Pesquisa(DBEditIdentificacao,
                        [] { return materials::PesquisaGlobal(kPesquisaIdentificacao, false); });
}

void TF_Familia_Detalhe::PesquisaMarca() {
    materials::Pesquisa(DBEditMarca,
                        [] { return materials::PesquisaGlobal(kPesquisaMarca, false); });
}

void TF_Familia_Detalhe::PesquisaUnidade() {
    materials::Pesquisa(DBEditUnidade,
                        [] { return materials::PesquisaGlobal(kPesquisaUnidade, false); });
}

void TF_Familia_Detalhe::PesquisaAlmoxarifado() {
    materials::Pesquisa(DBEditAlmoxarifado,
                        [] { return materials::PesquisaGlobal(kPesquisaAlmoxarifado, true); });
}

void TF_Familia_Detalhe::PesquisaTipoEfd() {
    materials::Pesquisa(DBEditTipoEfd,
                        [] { return materials::PesquisaGlobal(kPesquisaTipoEfd, false); });
}

void TF_Familia_Detalhe::PesquisaGrupoIcms() {
    materials::Pesquisa(DBEditGrupoIcms,
                        [] { return materials::PesquisaGlobal(kPesquisaGrupoIcms, false); });
}

void TF_Familia_Detalhe::PesquisaLinha() {
    // F3 may have come from the packaging species, so the focus goes to the line first, where the
    // answer will be written.
    DBEditLinha->setFocus(Qt::OtherFocusReason);
    const engine::Value codigo = materials::PesquisaGlobal(kPesquisaLinha, false);
    // No code chosen: the line, its description and its key stay as they were.
    if (codigo.isNull()) {
        return;
    }
    // The code goes in as if typed, and the line's exit step turns it into the key.
    const QString texto = QString::fromStdString(data::valueText(codigo));
    DBEditLinha->setText(texto);
    // Writes the code into the column as well as the edit, since LinhaExit takes the description
    // from one and the key from the other. It is then called directly, because setting a text does
    // not count as leaving the field.
    DBEditLinha->dataLink().writeText(texto.toStdString());
    DBEditLinha->setText(texto);
    LinhaExit(DBEditLinha);
}

}  // namespace nuvra::families
