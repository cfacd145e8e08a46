// The error window's translation, display and clipboard copy, and the
// accounting path: record the inconsistencies, list them when there are
// any, and always reset the server's inconsistency state afterwards.
#include "f_erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "data/database.h"
#include "data/query.h"
#include "data/silent_abort.h"
#include "errors/errors_catalog.h"
#include "errors/f_processar_contabilizacao_inconsistencia.h"
#include "errors/technical_information.h"

namespace nuvra::errors {

namespace {

constexpr const char* kDatabaseName = "Data_Base";

void executeBlock(const std::string& sql) {
    data::Query q;
    q.SetSQLText(sql);
    q.ExecSQL();
}

std::string mensagemErro(const std::string& message) {
    data::Query q;
    q.SetSQLText("select nuvra.pkg_erro.mensagem_erro(:1) mensagem from dual");
    data::Param& p = q.ParamByName("1");
    p.SetDataType(data::FieldType::String);
    p.SetAsString(message);
    q.Open();
    return q.FieldByName("mensagem").AsString();
}

QPixmap backgroundPicture(const QSize& size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0xf4, 0xf6, 0xfa));
    gradient.setColorAt(1, QColor(0xd5, 0xdc, 0xe8));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(0x5a, 0x6b, 0x86));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

}  // namespace

const std::string TF_Erro::kGravaInconsistencia =
    std::string("BEGIN") + "  NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;";
const std::string TF_Erro::kZeraInconsistencia =
    std::string("BEGIN") + "  NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
    "  DELETE NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;";

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    registerErrorsCatalog();
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(backgroundPicture(QSize(479, 208)));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(80, 16, 383, 136);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("background: transparent;"));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(384, 166, 79, 26);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            &TF_Erro::Copiarinformaestcnicas1Click);
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    // The menu's shortcut works while the menu is closed too.
    addAction(Fechar1);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
    retranslateUi();
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

void TF_Erro::Translate(QObject* Sender, const std::exception& E) {
    if (dynamic_cast<const SilentAbort*>(&E)) {
        return;
    }
    const std::string message = E.what();
    if (message.find("CTB_ONLINE") != std::string::npos) {
        ProcessarContabilizacaoInconsistencia();
        return;
    }
    if (m_showing) {
        TF_Erro nested(parentWidget());
        nested.ShowModal = ShowModal;
        nested.Translate(Sender, E);
        return;
    }
    ShowTranslated(message);
}

void TF_Erro::ShowTranslated(const std::string& message) {
    std::string technical = message;
    std::string shown;
    try {
        shown = mensagemErro(message);
    } catch (const std::exception& failure) {
        // The user still learns what went wrong, in the error's own words;
        // why the server could not word it goes to the support desk.
        technical += "\n" + tr("A tradução da mensagem pelo servidor falhou:").toStdString() + " " +
                     failure.what();
    }
    sMensagemTecnica = QString::fromStdString(technical);
    // A message the server has no text for must still say something.
    Memo1->setPlainText(QString::fromStdString(maskSecrets(shown.empty() ? message : shown)));
    SpeedButton1->setFocus();
    m_showing = true;
    try {
        ShowModal(*this);
    } catch (...) {
        m_showing = false;
        throw;
    }
    m_showing = false;
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    // The headings follow the language of the moment, as the rest of the window does.
    const TechnicalHeadings headings{tr("Mensagem Exibida").toStdString(),
                                     tr("Mensagem Técnica").toStdString()};
    const std::string text = technicalInformation(Memo1->toPlainText().toStdString(),
                                                  sMensagemTecnica.toStdString(), headings);
    QGuiApplication::clipboard()->setText(QString::fromStdString(maskSecrets(text)));
}

void TF_Erro::ProcessarContabilizacaoInconsistencia() {
    executeBlock(kGravaInconsistencia);
    try {
        TF_ProcessarContabilizacaoInconsistencia window(QApplication::activeWindow());
        if (window.ReabreInconsistencias() > 0) {
            ShowModal(window);
        }
    } catch (...) {
        // The server's state is reset whatever happened to the window; the
        // window's failure is the one the user needs to see.
        try {
            executeBlock(kZeraInconsistencia);
        } catch (...) {
        }
        throw;
    }
    executeBlock(kZeraInconsistencia);
}

void TF_Erro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const QWidget* active = QApplication::activeWindow()) {
        screen = active->screen();
    }
    if (screen) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace nuvra::errors
