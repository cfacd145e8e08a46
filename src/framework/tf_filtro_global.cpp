// The filter dialog: its two pages, the operator buttons and what each
// writes into the criterion, and OK, which builds the list's new statement
// and tests it on the server before the list sees it.
#include "tf_filtro_global.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "data/silent_abort.h"
#include "sql/parser.h"
#include "text/number_mask.h"
#include "text/strings.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/modal_runner.h"

namespace nuvra::framework {

namespace {

constexpr const char* kContexto = "nuvra::framework::TF_FiltroGlobal";
// Written just ahead of the order by clause in both the test statement and the final one, so the
// point where the sort starts can be found in the text.
const char* const kMarcaOrderBy = "/* Clausula ORDER BY */";
// The leading blank is part of the suffix. Its length, 5, is what semDesc cuts off, and
// terminaEmDesc compares against its own upper-case copy of the text, so the two must change
// together.
const char* const kDesc = " desc";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The context has to equal the one written in each QT_TRANSLATE_NOOP of the table below. A text
// with no translation comes back unchanged, which is why "=" or "<>" can pass through here like
// the words.
QString traduz(const char* text) {
    return QCoreApplication::translate(kContexto, text);
}

// What an operator button writes into the criterion.
enum class Acao { Comparacao, Texto, Like, Periodo };

// One row per operator button. Buttons and rows are matched by position only: the constructor's
// address list and operatorButtons() must follow the same order as kOperadores, or a button gets
// another one's caption and action.
struct Operador {
    const char* objectName;
    const char* caption;
    const char* hint;
    Acao acao;
    const char* texto;   // the comparison's operator, or the text appended
    const char* titulo;  // the input box of a comparison
    int opcaoLike;
};

// Captions and hints in the group's order; the comparisons' captions are their operators.
const Operador kOperadores[] = {
    {"B_Equal", "=", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Igual"),
     Acao::Comparacao, "=", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Valor igual a"),
     0},
    {"B_NotEqual", "<>", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Diferente"),
     Acao::Comparacao, "<>", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Diferente de"),
     0},
    {"B_Less", "<", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Menor"),
     Acao::Comparacao, "<", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Menor que"), 0},
    {"B_Greater", ">", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Maior"),
     Acao::Comparacao, ">", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Maior que"), 0},
    {"B_LessOrEqual", "<=",
     QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Menor ou Igual"), Acao::Comparacao,
     "<=", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Menor ou igual a"), 0},
    {"B_GreaterOrEqual", ">=",
     QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Maior ou Igual"), Acao::Comparacao,
     ">=", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Maior ou igual a"), 0},
    {"B_OpenParenthesis", "(",
     QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Abre Parênteses"), Acao::Texto, " ( ",
     nullptr, 0},
    {"B_CloseParenthesis", ")",
     QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Fecha Parênteses"), Acao::Texto, " ) ",
     nullptr, 0},
    {"B_And", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "E"), nullptr, Acao::Texto,
     " AND ", nullptr, 0},
    {"B_Or", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "OU"), nullptr, Acao::Texto,
     " OR ", nullptr, 0},
    {"B_StartsWith", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Iniciado por"),
     nullptr, Acao::Like, nullptr, nullptr, 1},
    {"B_Contains", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Contendo"), nullptr,
     Acao::Like, nullptr, nullptr, 2},
    {"B_EndsWith", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Finalizado por"),
     nullptr, Acao::Like, nullptr, nullptr, 3},
    {"B_Period", QT_TRANSLATE_NOOP("nuvra::framework::TF_FiltroGlobal", "Período"), nullptr,
     Acao::Periodo, nullptr, nullptr, 0},
};

// A column name as a quoted identifier, an embedded double quote doubled.
std::string entreAspas(const std::string& nome) {
    // The name A"B becomes "A""B". It serves both for SQL identifiers and for items of a comma
    // text, since the two double an embedded quote in the same way.
    std::string quoted = "\"";
    for (char c : nome) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// A typed value as a text literal: every single quote in it doubled, so it
// cannot end the literal.
std::string literal(const std::string& valor) {
    // D'AVILA becomes 'D''AVILA', which the server reads back as the typed value.
    std::string quoted = "'";
    for (char c : valor) {
        quoted += c;
        if (c == '\'') {
            quoted += '\'';
        }
    }
    return quoted + "'";
}

// A name the server reads unquoted as itself (it folds unquoted names to upper case).
bool identificadorSimples(const std::string& nome) {
    // NOME passes and can be written bare. Nome, 1A and an empty name fail: the caller quotes
    // them, because the server would fold the first to NOME and cannot read the others as names.
    if (nome.empty() || !((nome[0] >= 'A' && nome[0] <= 'Z') || nome[0] == '_')) {
        return false;
    }
    return std::all_of(nome.begin(), nome.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
    });
}

bool terminaEmDesc(const std::string& item) {
    const std::size_t n = std::char_traits<char>::length(kDesc);
    // The size must exceed the suffix, so there is at least one character of name in front of it.
    // Upper-casing the tail makes "CODIGO DESC" count as well as "CODIGO desc".
    return item.size() > n && text::upperAscii(item.substr(item.size() - n)) == " DESC";
}

std::string semDesc(const std::string& item) {
    return terminaEmDesc(item) ? item.substr(0, item.size() - std::char_traits<char>::length(kDesc))
                               : item;
}

// The comma text of a list: an item with a blank, a comma or a double quote
// goes in double quotes (embedded ones doubled), the others as they are.
std::string textoVirgulas(const std::vector<std::string>& itens) {
    // The items NOME and CODIGO desc give NOME,"CODIGO desc": the blank before the direction
    // forces the quotes. itensVirgulas reads this form back into the same two items.
    std::string out;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const std::string& item = itens[i];
        // An empty item needs quotes too, or nothing would mark its place. The cast to unsigned
        // char keeps the bytes of accented UTF-8 letters, negative where char is signed, from
        // counting as blanks.
        const bool aspas = item.empty() || std::any_of(item.begin(), item.end(), [](char c) {
                               return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
                           });
        out += (i ? "," : "") + (aspas ? entreAspas(item) : item);
    }
    return out;
}

// The items of a comma text: separated by commas (or blanks outside double quotes).
std::vector<std::string> itensVirgulas(const std::string& texto) {
    // Each turn of the loop skips blanks, reads one item, then skips blanks and at most one comma.
    // Thus "A,,B" yields A, an empty item and B, while "A," yields only A.
    std::vector<std::string> itens;
    std::size_t i = 0;
    const std::size_t n = texto.size();
    auto branco = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]) <= ' '; };
    while (i < n) {
        while (i < n && branco(i)) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        std::string item;
        // Inside quotes, commas and blanks belong to the item. A doubled quote adds one quote
        // character and a single one ends the item; if the closing quote is absent, the item runs
        // to the end of the text.
        if (texto[i] == '"') {
            ++i;
            while (i < n) {
                if (texto[i] == '"') {
                    if (i + 1 < n && texto[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            // Outside quotes a blank ends the item just as a comma does. An unquoted CODIGO desc
            // would therefore split into two items and lose its direction, so a descending item
            // has to arrive quoted as a whole.
            while (i < n && texto[i] != ',' && !branco(i)) {
                item += texto[i++];
            }
        }
        itens.push_back(item);
        while (i < n && branco(i)) {
            ++i;
        }
        if (i < n && texto[i] == ',') {
            ++i;
        }
    }
    return itens;
}

std::vector<std::string> itensDe(const QListWidget& lista) {
    std::vector<std::string> itens;
    for (int i = 0; i < lista.count(); ++i) {
        itens.push_back(lista.item(i)->text().toStdString());
    }
    return itens;
}

QListWidgetItem* selecionado(const QListWidget& lista) {
    // Qt's current item is the one holding the keyboard focus and may be unselected. Requiring
    // both keeps the buttons from acting on a row the user does not see highlighted.
    QListWidgetItem* item = lista.currentItem();
    return item && item->isSelected() ? item : nullptr;
}

QPushButton* botao(QWidget* parent, const char* nome) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromUtf8(nome));
    // In a QDialog push buttons are auto-default, so Enter could press one of them while the user
    // works elsewhere. Turning this off keeps Enter from triggering an operator or a list button.
    b->setAutoDefault(false);
    return b;
}

QListWidget* lista(QWidget* parent, const char* nome) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromUtf8(nome));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

}  // namespace

// Builds both pages with empty captions, connects the buttons, and leaves every text to
// retranslateUi at the end. The labels are not kept as members; their object names are the only
// way back to them.
TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    auto* principal = new QVBoxLayout(clientArea());
    principal->setContentsMargins(4, 0, 4, 4);
    PageControl = new QTabWidget(clientArea());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    principal->addWidget(PageControl);

    TabCriterio = new QWidget(PageControl);
    TabCriterio->setObjectName(QStringLiteral("TabCriterio"));
    auto* criterio = new QHBoxLayout(TabCriterio);
    auto* campos = new QVBoxLayout();
    auto* labelCampos = new QLabel(TabCriterio);
    labelCampos->setObjectName(QStringLiteral("LabelCamposWhere"));
    ListFieldWhere = lista(TabCriterio, "ListFieldWhere");
    labelCampos->setBuddy(ListFieldWhere);
    campos->addWidget(labelCampos);
    campos->addWidget(ListFieldWhere);
    criterio->addLayout(campos, 1);

    auto* direita = new QVBoxLayout();
    auto* labelCriterio = new QLabel(TabCriterio);
    labelCriterio->setObjectName(QStringLiteral("LabelCriterio"));
    MemoWhere = new QPlainTextEdit(TabCriterio);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    // Tab moves on to the next control instead of putting a tab character in the criterion.
    MemoWhere->setTabChangesFocus(true);
    labelCriterio->setBuddy(MemoWhere);
    direita->addWidget(labelCriterio);
    direita->addWidget(MemoWhere, 1);
    auto* limpar = new QHBoxLayout();
    B_Limpar = botao(TabCriterio, "B_Limpar");
    B_Restaurar = botao(TabCriterio, "B_Restaurar");
    limpar->addWidget(B_Limpar);
    limpar->addWidget(B_Restaurar);
    limpar->addStretch();
    direita->addLayout(limpar);
    GroupOperadores = new QGroupBox(TabCriterio);
    GroupOperadores->setObjectName(QStringLiteral("GroupOperadores"));
    auto* grade = new QGridLayout(GroupOperadores);
    grade->setSpacing(3);
    // Holds the addresses of the members, not their values, because the buttons do not exist yet:
    // the loop below creates each one and stores it through its address. The order must match
    // kOperadores row by row.
    QPushButton** botoes[] = {&B_Equal,
                              &B_NotEqual,
                              &B_Less,
                              &B_Greater,
                              &B_LessOrEqual,
                              &B_GreaterOrEqual,
                              &B_OpenParenthesis,
                              &B_CloseParenthesis,
                              &B_And,
                              &B_Or,
                              &B_StartsWith,
                              &B_Contains,
                              &B_EndsWith,
                              &B_Period};
    for (std::size_t i = 0; i < std::size(kOperadores); ++i) {
        QPushButton* b = botao(GroupOperadores, kOperadores[i].objectName);
        *botoes[i] = b;
        // The click passes the button itself, and operatorClick finds the table row from its
        // position, so a new operator needs no connection of its own.
        connect(b, &QPushButton::clicked, this, ui::guarded([this, b] { operatorClick(b); }));
    }
    // The six comparisons on the first row; the parentheses, "E" and "OU" on the second;
    // the four word buttons two to a row below them.
    for (int i = 0; i < 6; ++i) {
        grade->addWidget(*botoes[i], 0, i);
    }
    grade->addWidget(B_OpenParenthesis, 1, 0);
    grade->addWidget(B_CloseParenthesis, 1, 1);
    grade->addWidget(B_And, 1, 2, 1, 2);
    grade->addWidget(B_Or, 1, 4, 1, 2);
    grade->addWidget(B_StartsWith, 2, 0, 1, 3);
    grade->addWidget(B_Contains, 2, 3, 1, 3);
    grade->addWidget(B_EndsWith, 3, 0, 1, 3);
    grade->addWidget(B_Period, 3, 3, 1, 3);
    direita->addWidget(GroupOperadores);
    criterio->addLayout(direita, 1);
    // Added with no title; retranslateUi sets it by index, 0 for this page and 1 for the sort
    // page, so the order of the two addTab calls matters.
    PageControl->addTab(TabCriterio, QString());

    TabClassificacao = new QWidget(PageControl);
    TabClassificacao->setObjectName(QStringLiteral("TabClassificacao"));
    auto* ordem = new QGridLayout(TabClassificacao);
    auto* labelOrdem = new QLabel(TabClassificacao);
    labelOrdem->setObjectName(QStringLiteral("LabelCamposOrder"));
    ListFieldOrder = lista(TabClassificacao, "ListFieldOrder");
    labelOrdem->setBuddy(ListFieldOrder);
    auto* labelSelecao = new QLabel(TabClassificacao);
    labelSelecao->setObjectName(QStringLiteral("LabelClassificarPor"));
    ListFieldOrderSelect = lista(TabClassificacao, "ListFieldOrderSelect");
    labelSelecao->setBuddy(ListFieldOrderSelect);
    auto* meio = new QVBoxLayout();
    B_Adiciona = botao(TabClassificacao, "B_Adiciona");
    B_Remove = botao(TabClassificacao, "B_Remove");
    ckDesc = new QCheckBox(TabClassificacao);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    meio->addStretch();
    meio->addWidget(B_Adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    meio->addStretch();
    ordem->addWidget(labelOrdem, 0, 0);
    ordem->addWidget(ListFieldOrder, 1, 0);
    ordem->addLayout(meio, 1, 1);
    ordem->addWidget(labelSelecao, 0, 2);
    ordem->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl->addTab(TabClassificacao, QString());

    connect(B_Limpar, &QPushButton::clicked, this, ui::guarded([this] { B_LimparClick(); }));
    connect(B_Restaurar, &QPushButton::clicked, this, ui::guarded([this] { B_RestaurarClick(); }));
    connect(B_Adiciona, &QPushButton::clicked, this, ui::guarded([this] { B_AdicionaClick(); }));
    connect(B_Remove, &QPushButton::clicked, this, ui::guarded([this] { B_RemoveClick(); }));
    // A double click moves a column exactly as the buttons do, including the use of ckDesc when
    // adding.
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
            ui::guarded([this] { B_AdicionaClick(); }));
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            ui::guarded([this] { B_RemoveClick(); }));

    // A fixed dialog border.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(477, 348);
    // Must come after both pages are built: it writes to every button and looks the labels up by
    // name.
    retranslateUi();
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

std::vector<QPushButton*> TF_FiltroGlobal::operatorButtons() const {
    // The order is that of kOperadores. retranslateUi and operatorClick use a button's position in
    // this vector as the index of its table row.
    return {B_Equal,
            B_NotEqual,
            B_Less,
            B_Greater,
            B_LessOrEqual,
            B_GreaterOrEqual,
            B_OpenParenthesis,
            B_CloseParenthesis,
            B_And,
            B_Or,
            B_StartsWith,
            B_Contains,
            B_EndsWith,
            B_Period};
}

void TF_FiltroGlobal::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Filtro"));
    PageControl->setTabText(0, tr("Critério de Seleção"));
    PageControl->setTabText(1, tr("Classificação"));
    // The result of findChild is used without a check, so an object name changed in the
    // constructor must change here too; otherwise this dereferences a null pointer.
    findChild<QLabel*>(QStringLiteral("LabelCamposWhere"))->setText(tr("Campos disponíveis"));
    findChild<QLabel*>(QStringLiteral("LabelCamposOrder"))->setText(tr("Campos disponíveis"));
    findChild<QLabel*>(QStringLiteral("LabelCriterio"))->setText(tr("Critério"));
    findChild<QLabel*>(QStringLiteral("LabelClassificarPor"))->setText(tr("Classificar por"));
    B_Limpar->setText(tr("&Limpar"));
    B_Restaurar->setText(tr("&Restaurar"));
    GroupOperadores->setTitle(tr("Operadores"));
    const std::vector<QPushButton*> botoes = operatorButtons();
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        const Operador& op = kOperadores[i];
        botoes[i]->setText(traduz(op.caption));
        botoes[i]->setToolTip(op.hint ? traduz(op.hint) : QString());
    }
    B_Adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
}

// Gives names and types in the query's own field order. An open query already knows its fields;
// for one with none, a separate probe asks the server, so the list itself is neither opened nor
// changed.
std::vector<TF_FiltroGlobal::Column> TF_FiltroGlobal::columnsOf(data::Query& query) {
    std::vector<Column> colunas;
    if (query.FieldCount() > 0) {
        for (std::size_t i = 0; i < query.FieldCount(); ++i) {
            colunas.push_back({query.Fields(i).FieldName(), query.Fields(i).DataType()});
        }
        return colunas;
    }
    // A list not opened yet: its columns from the statement, with no row read.
    data::Query probe("Query1");
    // The list's statement becomes a subquery with the alias X, so a condition can be added
    // without looking inside it. The false condition yields the column description and an empty
    // result.
    probe.SetSQLText("SELECT * FROM ( " + SQL_MAINTABLE + ") X where 1 = 0");
    for (const ParametroFiltro& p : ParametersValues) {
        // The probe may need the statement's parameters to open. They are matched by name from
        // ParametersValues, which Filtro fills before calling here; a saved one the probe does not
        // have is skipped.
        if (data::Param* alvo = probe.Params().FindParam(p.Name)) {
            alvo->SetDataType(p.DataType);
            alvo->SetValue(p.Value);
        }
    }
    probe.Open();
    for (std::size_t i = 0; i < probe.FieldCount(); ++i) {
        colunas.push_back({probe.Fields(i).FieldName(), probe.Fields(i).DataType()});
    }
    return colunas;
}

// Splits the columns between the two order lists. With columns CODIGO, DATA and NOME and
// ClassificarPor equal to NOME,"CODIGO desc",XYZ, the chosen list gets NOME and CODIGO desc, XYZ
// is dropped, and DATA stays available.
void TF_FiltroGlobal::fillOrderLists() {
    ListFieldOrder->clear();
    ListFieldOrderSelect->clear();
    // Ignores the case of ASCII letters, yet returns the column itself, so what enters the lists
    // is the name spelled as the query gives it. The pointer is good only while m_columns is left
    // alone.
    auto coluna = [this](const std::string& nome) -> const Column* {
        for (const Column& c : m_columns) {
            if (text::upperAscii(c.name) == text::upperAscii(nome)) {
                return &c;
            }
        }
        return nullptr;
    };
    std::vector<std::string> escolhidas;
    // Only the list's own columns: the sort list is written into the statement.
    for (const std::string& item : itensVirgulas(ClassificarPor)) {
        const Column* c = coluna(semDesc(item));
        // A column is taken once, at its first place in the sort list. A later repeat is dropped
        // even if it asks for the other direction.
        if (c && std::find(escolhidas.begin(), escolhidas.end(), c->name) == escolhidas.end()) {
            escolhidas.push_back(c->name);
            ListFieldOrderSelect->addItem(qs(c->name + (terminaEmDesc(item) ? kDesc : "")));
        }
    }
    for (const Column& c : m_columns) {
        if (std::find(escolhidas.begin(), escolhidas.end(), c.name) == escolhidas.end()) {
            ListFieldOrder->addItem(qs(c.name));
        }
    }
    // Only the available columns are sorted by name. The chosen list keeps its order, because that
    // order is the priority of the sort.
    ListFieldOrder->sortItems();
}

// Loads the dialog from the query and from the criterion and sort of the last call, then either
// tests them at once (Oculto) or shows the dialog. Returns the new statement, or the query's
// present one if the user cancels; putting it on the query is left to the caller.
std::string TF_FiltroGlobal::Filtro(data::Query& MainTable, bool Oculto) {
    MTable = &MainTable;
    // The parameters are copied before columnsOf runs, since its probe may need their values;
    // buildAndTest uses the same copy later.
    ParametersValues.clear();
    for (std::size_t i = 0; i < MainTable.Params().Count(); ++i) {
        const data::Param& p = MainTable.Params()[i];
        ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
    }
    ParametersCount = static_cast<int>(ParametersValues.size());
    m_columns = columnsOf(MainTable);
    ListFieldWhere->clear();
    for (const Column& c : m_columns) {
        ListFieldWhere->addItem(qs(c.name));
    }
    ListFieldWhere->sortItems();
    fillOrderLists();
    MemoWhere->setPlainText(qs(Criterio));
    // The criterion as it was when the dialog opened, which is what B_RestaurarClick puts back.
    StrWhere = Criterio;
    // The three results are filled only by a buildAndTest that succeeds. Clearing them here means
    // that after a cancelled dialog they are empty and do not hold an earlier filter.
    ResultCommand.clear();
    Condition.clear();
    OrderBy.clear();
    bool aceito = false;
    if (Oculto) {
        if (!buildAndTest()) {
            // buildAndTest has already shown the error, so the call ends without a second message.
            // Criterio and ClassificarPor keep the values they had.
            throw SilentAbort();
        }
        aceito = true;
    } else {
        PageControl->setCurrentWidget(TabCriterio);
        aceito = ui::ModalRunner::run(*this) == QDialog::Accepted;
    }
    Criterio = criterionText();
    // Kept in the comma text form that fillOrderLists reads on the next call. OrderBy cannot stand
    // in for it: there the direction follows the closing quote, and reading "CODIGO" desc back
    // would give two items.
    ClassificarPor = sortCommaText();
    return aceito ? ResultCommand : MainTable.SQLText();
}

std::string TF_FiltroGlobal::criterionText() const {
    return MemoWhere->toPlainText().toStdString();
}

std::string TF_FiltroGlobal::sortCommaText() const {
    return textoVirgulas(itensDe(*ListFieldOrderSelect));
}

// Joins criterion, extra condition and sort into one statement, runs it with a condition that
// returns no row, and stores the real statement only if the server accepted it. On failure it
// shows the error and returns false, leaving the results as they were.
bool TF_FiltroGlobal::buildAndTest() {
    const std::string criterio = criterionText();
    const bool temCriterio = !text::isBlank(criterio);
    const bool temExtra = !text::isBlank(CONDICAO_EXTRA);
    std::string c;
    if (temCriterio && temExtra) {
        // Each part gets its own parentheses so an OR inside one cannot reach into the other. A =
        // 1 OR B = 2 with the extra C = 3 gives (A = 1 OR B = 2) AND (C = 3).
        c = "(" + criterio + ") AND (" + CONDICAO_EXTRA + ")";
    } else if (temCriterio) {
        c = "(" + criterio + ")";
    } else if (temExtra) {
        c = "(" + CONDICAO_EXTRA + ")";
    }
    // Ascending columns as they are (quoted when the server would not read them back as
    // the same name), descending ones quoted with " desc" after the closing quote.
    std::string o;
    for (const std::string& item : itensDe(*ListFieldOrderSelect)) {
        const std::string nome = semDesc(item);
        // The chosen items NOME, Cidade and CODIGO desc give NOME,"Cidade","CODIGO" desc. The
        // suffix is taken off before quoting, since inside the quotes it would become part of the
        // column name.
        o += (o.empty() ? "" : ",") +
             (terminaEmDesc(item) ? entreAspas(nome) + kDesc
                                  : (identificadorSimples(nome) ? nome : entreAspas(nome)));
    }
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    // The parentheses make the first addition one between a literal and a std::string; without
    // them two character pointers would be added, which does not compile.
    const std::string ordem = o.empty() ? std::string() : kMarcaOrderBy + (" order by " + o);
    // With no condition the test needs its own where; otherwise it adds to the existing one.
    // Because c is already in parentheses, the final "and 1 = 0" applies to the whole condition
    // and not just to its last term.
    const std::string teste =
        base + (c.empty() ? " where 1 = 0" : " where " + c + " and 1 = 0") + ordem;
    std::string erro;
    try {
        // The criterion goes between parentheses of the statement: it must be one
        // expression from end to end, or it could close them and add clauses of its own.
        if (temCriterio) {
            sql::parseCondition(criterio);
        }
        // Query1 is reused for every test, so it is closed before its statement is replaced.
        Query1.Close();
        Query1.SetSQLText(teste);
        for (std::size_t i = 0; i < Query1.Params().Count(); ++i) {
            data::Param& p = Query1.Params()[i];
            // The list's own parameters reappear here because its statement is inside the test.
            // They are matched by name, ignoring ASCII case, and take the type and value saved by
            // Filtro.
            const auto dado = std::find_if(
                ParametersValues.begin(), ParametersValues.end(), [&](const ParametroFiltro& s) {
                    return text::upperAscii(s.Name) == text::upperAscii(p.Name());
                });
            // A parameter of the user's own would reach the server empty.
            if (dado == ParametersValues.end()) {
                throw std::runtime_error(
                    tr("O parâmetro :%1 não existe nesta lista.").arg(qs(p.Name())).toStdString());
            }
            p.SetDataType(dado->DataType);
            p.SetValue(dado->Value);
        }
        // Opening makes the server check syntax, column names and types. Only acceptance matters,
        // so the query is closed again at once.
        Query1.Open();
        Query1.Close();
    } catch (const SilentAbort&) {
        // A silent abort is passed on as it is, so it does not turn into the filter error message
        // below.
        throw;
    } catch (const std::exception& e) {
        erro = e.what();
    }
    if (!erro.empty()) {
        ui::DialogService::error(tr("Erro no filtro!") + "\n" +
                                 tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.") + "\n" +
                                 qs(erro));
        return false;
    }
    // The same pieces as the tested statement without the false condition. For the criterion
    // "NOME" like 'A%' sorted by NOME, the list's subquery is followed by where ("NOME" like
    // 'A%'), the marker and order by NOME.
    ResultCommand = base + (c.empty() ? std::string() : " where " + c) + ordem;
    Condition = c;
    OrderBy = o;
    return true;
}

void TF_FiltroGlobal::B_OKClick() {
    // A rejected criterion leaves the dialog open with its text, so the user can correct it and
    // press OK again.
    if (buildAndTest()) {
        done(QDialog::Accepted);
    }
}

void TF_FiltroGlobal::B_CancelaClick() {
    done(QDialog::Rejected);
}

void TF_FiltroGlobal::B_LimparClick() {
    MemoWhere->clear();
}

void TF_FiltroGlobal::B_RestaurarClick() {
    MemoWhere->setPlainText(qs(StrWhere));
}

void TF_FiltroGlobal::B_AdicionaClick() {
    QListWidgetItem* item = selecionado(*ListFieldOrder);
    if (!item) {
        return;
    }
    // The text is copied first because deleting the item destroys it; the deletion also takes the
    // row out of the list.
    const QString nome = item->text();
    delete item;
    // The direction is fixed when the column is added. Changing ckDesc later does not affect
    // columns already chosen; they have to be removed and added again.
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? nome + QString::fromUtf8(kDesc) : nome);
}

void TF_FiltroGlobal::B_RemoveClick() {
    QListWidgetItem* item = selecionado(*ListFieldOrderSelect);
    if (!item) {
        return;
    }
    // The suffix is dropped so the column returns under its plain name and can be added again in
    // either direction.
    const std::string nome = semDesc(item->text().toStdString());
    delete item;
    ListFieldOrder->addItem(qs(nome));
    ListFieldOrder->sortItems();
}

const TF_FiltroGlobal::Column* TF_FiltroGlobal::selectedColumn() const {
    QListWidgetItem* item = selecionado(*ListFieldWhere);
    if (!item) {
        return nullptr;
    }
    const std::string nome = item->text().toStdString();
    // List rows are sorted by name while m_columns keeps the query's order, so the row number
    // cannot serve as an index and the name is searched for. The pointer is good until Filtro
    // rebuilds m_columns.
    for (const Column& c : m_columns) {
        if (c.name == nome) {
            return &c;
        }
    }
    return nullptr;
}

// Turns a typed value into SQL text according to the column's type. Input that does not fit throws
// after its message, before the caller has appended anything, so the criterion in the memo stays
// as it was.
std::string TF_FiltroGlobal::formatValue(const Column& column, const std::string& value) const {
    switch (column.type) {
        case data::FieldType::DateTime: {
            // Accepts one or two digits for day and month, and the line that builds the text
            // writes two: 5/3/2024 becomes 05/03/2024. An impossible date such as 31/2/2024 is
            // refused.
            const QDate dia = QDate::fromString(qs(text::trim(value)), QStringLiteral("d/M/yyyy"));
            if (!dia.isValid()) {
                ui::DialogService::error(tr("Data Inválida!") + "\n" +
                                         tr("Estilo válido : DD/MM/AAAA"));
                throw SilentAbort();
            }
            return "TO_DATE('" + dia.toString(QStringLiteral("dd/MM/yyyy")).toStdString() +
                   "', 'DD-MM-YYYY')";
        }
        case data::FieldType::Integer:
        case data::FieldType::Float: {
            // Only a number goes into the criterion unquoted: written as plants write
            // it ("12,5", "1.234,5"), it becomes the server's number (12.5, 1234.5).
            if (!text::parseNumber(value)) {
                ui::DialogService::error(
                    tr("Número Inválido!") + "\n" +
                    tr("Digite só algarismos, com vírgula antes das casas decimais (exemplo: "
                       "12,5)."));
                throw SilentAbort();
            }
            std::string numero;
            // Points are dropped as thousands separators, the comma becomes the decimal point, a
            // plus sign disappears and a minus stays: "-1.234,5" ends as -1234.5.
            for (char c : text::trim(value)) {
                if (c == ',') {
                    numero += '.';
                } else if (c != '.' && c != '+') {
                    numero += c;
                }
            }
            return numero;
        }
        default:
            return literal(value);
    }
}

// Builds one comparison, with a leading blank so it can follow earlier text: column VALOR,
// operator >= and the input 1.234,5 give "VALOR" >= 1234.5. An empty result tells append to add
// nothing.
std::string TF_FiltroGlobal::Expressao(const QString& titulo, const std::string& operador) {
    const std::string valor = ui::DialogService::inputBox(titulo, QString()).toStdString();
    const Column* coluna = selectedColumn();
    if (!coluna) {
        ui::DialogService::error(tr("Selecione um campo disponível!"));
        return {};
    }
    if (valor.empty()) {
        return {};
    }
    return " " + entreAspas(coluna->name) + " " + text::trim(operador) + " " +
           formatValue(*coluna, valor);
}

std::string TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const Column* coluna = selectedColumn();
    if (!coluna) {
        // Here an absent selection is reported by an exception and before the input box opens,
        // unlike Expressao, which shows its own message and returns an empty text.
        throw std::runtime_error(tr("Nenhum campo foi selecionado !").toStdString());
    }
    const QString titulo = opcao == 1   ? tr("Iniciado por")
                           : opcao == 2 ? tr("Contendo")
                                        : tr("Finalizado por");
    const std::string valor = ui::DialogService::inputBox(titulo, QString()).toStdString();
    if (valor.empty()) {
        return {};
    }
    const std::string v = text::trim(valor);
    // Options 1, 2 and 3 turn SILVA into SILVA%, %SILVA% and %SILVA. A % or _ typed by the user is
    // not escaped, so it works as a wildcard too.
    const std::string padrao = opcao == 1 ? v + "%" : opcao == 2 ? "%" + v + "%" : "%" + v;
    return " " + entreAspas(coluna->name) + " like " + literal(padrao);
}

std::string TF_FiltroGlobal::Periodo() {
    const Column* coluna = selectedColumn();
    if (!coluna) {
        ui::DialogService::error(tr("Selecione um campo disponível!"));
        return {};
    }
    const std::string inicio =
        ui::DialogService::inputBox(tr("Valor Inicial"), QString()).toStdString();
    const std::string fim = ui::DialogService::inputBox(tr("Valor Final"), QString()).toStdString();
    // A cancelled box gives an empty value, and half a period appends nothing.
    if (inicio.empty() || fim.empty()) {
        return {};
    }
    // Both ends are converted before any text is built, so an invalid second value does not leave
    // half a BETWEEN in the criterion.
    const std::string de = formatValue(*coluna, inicio);
    const std::string ate = formatValue(*coluna, fim);
    return " " + entreAspas(coluna->name) + " BETWEEN " + de + " AND " + ate;
}

void TF_FiltroGlobal::operatorClick(QPushButton* button) {
    const std::vector<QPushButton*> botoes = operatorButtons();
    const auto at = std::find(botoes.begin(), botoes.end(), button);
    if (at == botoes.end()) {
        return;
    }
    // The position found among the buttons is the row in the table; this holds because both lists
    // have the same order and length.
    const Operador& op = kOperadores[at - botoes.begin()];
    switch (op.acao) {
        case Acao::Comparacao:
            append(Expressao(traduz(op.titulo), op.texto));
            break;
        case Acao::Texto:
            append(op.texto);
            break;
        case Acao::Like:
            append(ExpressaoLike(op.opcaoLike));
            break;
        case Acao::Periodo:
            append(Periodo());
            break;
    }
}

void TF_FiltroGlobal::append(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // The text goes to the end of the criterion wherever the caret stands. Replacing the whole
    // text puts the caret back at the start, hence the move to the end after it.
    MemoWhere->setPlainText(MemoWhere->toPlainText() + qs(text));
    MemoWhere->moveCursor(QTextCursor::End);
}

}  // namespace nuvra::framework
