// The error window on a real server installation: the server's text shown
// for an error, the technical information on the real clipboard (CR LF, no
// passwords), closing with Enter, OK and "Fechar", the accounting path with
// its list window and the server's reset, the wiring that makes the
// window the application object's exception handler, and both windows
// following a switch of the language while they are open. Modal windows are
// answered through the window's ShowModal, or run for real and closed by a
// key press.
#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "engine/date_time.h"
#include "errors/error_wiring.h"
#include "errors/f_erro.h"
#include "errors/f_processar_contabilizacao_inconsistencia.h"
#include "errors/technical_information.h"
#include "host/library_application.h"
#include "support/server_installation.h"
#include "ui/language_switcher.h"

using nuvra::errors::TF_Erro;
using nuvra::errors::TF_ProcessarContabilizacaoInconsistencia;
using nuvra::host::LibraryApplication;
using nuvra::ui::LanguageSwitcher;

namespace {

constexpr const char* kPassword = "segredo-da-planta";

const char* const kAdd =
    "BEGIN NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(:empresa, :data, "
    ":chave, :especie, :documento, :descricao); END;";

// Runs `act` on the modal window once it is up and active.
void whenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (modal->isActiveWindow() || ++*tries > 100)) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(10);
}

}  // namespace

class TstErro : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void startUpMakesTheWindowAndDBSyncInstallsIt();
    void translate_data();
    void translate();
    void copyTechnicalInformation_data();
    void copyTechnicalInformation();
    void closing_data();
    void closing();
    void silentAbortShowsNothing();
    void maskSecrets_data();
    void maskSecrets();
    void failedTranslationShowsTheMessageAsItIs_data();
    void failedTranslationShowsTheMessageAsItIs();
    void errorWhileShowingGetsAWindowOfItsOwn();
    void accountingPath_data();
    void accountingPath();
    void accountingWithoutInconsistenciesShowsNoWindow();
    void accountingWindowFailureStillResets();
    void inconsistencyCountIsGrouped();
    void openWindowsFollowTheLanguage_data();
    void openWindowsFollowTheLanguage();

private:
    TF_Erro& erro();
    void addInconsistency(std::int64_t empresa, double data, const std::string& chave,
                          const std::string& descricao);
    std::int64_t recordedRows();

    std::unique_ptr<nuvra::test::ServerInstallation> m_installation;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_connection;
    // What ShowModal was asked to show, in order.
    std::vector<QDialog*> m_shown;
    QString m_shownText;
};

void TstErro::initTestCase() {
    m_installation = std::make_unique<nuvra::test::ServerInstallation>(1);
    m_connection = m_installation->connect();
    nuvra::errors::registerF_Erro();
    LibraryApplication::startUp();
    nuvra::data::Database& db = LibraryApplication::instance().dataModule().Database1;
    db.SetParams({"USER NAME=NUVRA", std::string("PASSWORD=") + kPassword});
    db.SetHandle(m_connection.get());
    m_connection->execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(1); END;");
}

void TstErro::cleanupTestCase() {
    LibraryApplication::finish();
}

void TstErro::init() {
    m_shown.clear();
    m_shownText.clear();
    erro().ShowModal = [this](QDialog& dialog) {
        m_shown.push_back(&dialog);
        if (auto* shown = dynamic_cast<TF_Erro*>(&dialog)) {
            m_shownText = shown->Memo1->toPlainText();
        }
        return int(QDialog::Accepted);
    };
}

TF_Erro& TstErro::erro() {
    auto* window = dynamic_cast<TF_Erro*>(LibraryApplication::instance().sharedObject("F_Erro"));
    if (!window) {
        throw std::logic_error("F_Erro was not made at start-up");
    }
    return *window;
}

void TstErro::addInconsistency(std::int64_t empresa, double data, const std::string& chave,
                               const std::string& descricao) {
    m_connection->execute(kAdd, {{"empresa", empresa},
                                 {"data", nuvra::engine::DateValue{data}},
                                 {"chave", chave},
                                 {"especie", "NFE"},
                                 {"documento", chave.substr(chave.size() - 4)},
                                 {"descricao", descricao}});
}

std::int64_t TstErro::recordedRows() {
    return m_connection->query("SELECT COUNT(*) FROM NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO")[0][0]
        .asInteger();
}

void TstErro::startUpMakesTheWindowAndDBSyncInstallsIt() {
    LibraryApplication& app = LibraryApplication::instance();
    const auto& log = app.creationLog();
    QVERIFY(std::find(log.begin(), log.end(), "create F_Erro") != log.end());
    QCOMPARE(erro().windowTitle(), QStringLiteral("Mensagem"));
    QVERIFY(erro().windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(erro().size(), QSize(479, 208));

    app.ExceptionHandler = nullptr;
    QVERIFY(nuvra::errors::installTranslate(app));
    app.handleException(
        std::runtime_error("ORA-00001: unique constraint (NUVRA_MAT.PK_MATERIAL) violated"));
    QCOMPARE(m_shown.size(), std::size_t(1));
    QCOMPARE(m_shown[0], static_cast<QDialog*>(&erro()));
    QCOMPARE(m_shownText, QStringLiteral("Registro duplicado: já existe um registro com esta chave "
                                         "(restrição NUVRA_MAT.PK_MATERIAL)."));
}

void TstErro::translate_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("constraint")
        << "ORA-02292: integrity constraint (NUVRA_MAT.FK_GRUPO) violated - child record found"
        << "O registro não pode ser excluído porque existem registros que dependem dele "
           "(restrição NUVRA_MAT.FK_GRUPO).";
    QTest::newRow("server code's own message")
        << "ORA-20001: Informe a unidade de medida.\nORA-06512: at line 3"
        << "Informe a unidade de medida.";
    QTest::newRow("module's own message") << "Erro ao comunicar com o WebHooks tempo esgotado"
                                          << "Erro ao comunicar com o WebHooks tempo esgotado";
    QTest::newRow("ctb_online in small letters is an ordinary error")
        << "ORA-20999: ctb_online indisponível"
        << "ctb_online indisponível";
    QTest::newRow("the password is never shown as a connection's value")
        << QString("Falha ao abrir a conexão NUVRA/") + kPassword + "@planta"
        << "Falha ao abrir a conexão NUVRA/********@planta";
    QTest::newRow("the same word elsewhere is no password")
        << QString("Tabela ") + kPassword + "_mat.x inexistente em /dados/" + kPassword + ".db"
        << QString("Tabela ") + kPassword + "_mat.x inexistente em /dados/" + kPassword + ".db";
}

void TstErro::translate() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    erro().Translate(nullptr, std::runtime_error(message.toStdString()));
    QCOMPARE(m_shown.size(), std::size_t(1));
    QCOMPARE(m_shown[0], static_cast<QDialog*>(&erro()));
    QCOMPARE(m_shownText, shown);
    QCOMPARE(erro().MensagemTecnica(), message);
}

void TstErro::copyTechnicalInformation_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("one line")
        << "ORA-00054: resource busy and acquire with NOWAIT specified"
        << "****** Mensagem Exibida ******\r\n"
           "O registro está em uso por outro usuário. Aguarde e tente novamente.\r\n"
           "\r\n\r\n"
           "****** Mensagem Técnica ******\r\n"
           "ORA-00054: resource busy and acquire with NOWAIT specified\r\n";
    QTest::newRow("several lines keep their breaks")
        << "ORA-20001: Linha um\nLinha dois\nORA-06512: at line 1"
        << "****** Mensagem Exibida ******\r\n"
           "Linha um\r\nLinha dois\r\n"
           "\r\n\r\n"
           "****** Mensagem Técnica ******\r\n"
           "ORA-20001: Linha um\r\nLinha dois\r\nORA-06512: at line 1\r\n";
    QTest::newRow("passwords are masked")
        << QString(
               "ORA-01924: role not granted\nSET ROLE NUVRA_PAPEL IDENTIFIED BY papel123; "
               "PASSWORD=") +
               kPassword
        << "****** Mensagem Exibida ******\r\n"
           "ORA-01924: role not granted\r\nSET ROLE NUVRA_PAPEL IDENTIFIED BY ********; "
           "PASSWORD=********\r\n"
           "\r\n\r\n"
           "****** Mensagem Técnica ******\r\n"
           "ORA-01924: role not granted\r\nSET ROLE NUVRA_PAPEL IDENTIFIED BY ********; "
           "PASSWORD=********\r\n";
}

// Through the window's own popup menu, onto the real clipboard.
void TstErro::copyTechnicalInformation() {
    QFETCH(QString, message);
    QFETCH(QString, clipboard);
    QGuiApplication::clipboard()->clear();
    erro().ShowModal = [this](QDialog& dialog) {
        m_shown.push_back(&dialog);
        erro().Copiarinformaestcnicas1->trigger();
        return int(QDialog::Accepted);
    };
    erro().Translate(nullptr, std::runtime_error(message.toStdString()));
    QCOMPARE(m_shown.size(), std::size_t(1));
    QVERIFY(erro().PopupMenu1->actions().contains(erro().Copiarinformaestcnicas1));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TstErro::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("OK button") << "ok";
    QTest::newRow("Fechar in the menu") << "fechar";
}

// The real modal loop, closed as the user closes it.
void TstErro::closing() {
    QFETCH(QString, how);
    QCOMPARE(erro().Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    QCOMPARE(erro().Fechar1->text(), QStringLiteral("Fechar"));
    QCOMPARE(erro().SpeedButton1->text(), QStringLiteral("&OK"));
    int result = -1;
    erro().ShowModal = [&](QDialog& dialog) {
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal, static_cast<QWidget*>(&erro()));
            if (how == QLatin1String("enter")) {
                QTest::keyClick(modal, Qt::Key_Return);
            } else if (how == QLatin1String("ok")) {
                QTest::mouseClick(erro().SpeedButton1, Qt::LeftButton);
            } else {
                erro().Fechar1->trigger();
            }
            // Whatever happened, the loop must end.
            QTimer::singleShot(2000, modal, [modal] { static_cast<QDialog*>(modal)->reject(); });
        });
        result = dialog.exec();
        return result;
    };
    erro().Translate(nullptr, std::runtime_error("Falha qualquer"));
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!erro().isVisible());
}

void TstErro::silentAbortShowsNothing() {
    erro().Translate(nullptr, nuvra::SilentAbort());
    QVERIFY(m_shown.empty());
}

void TstErro::maskSecrets_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    const struct {
        const char* name;
        const char* text;
        const char* masked;
    } rows[] = {
        {"IDENTIFIED BY", "SET ROLE R IDENTIFIED BY \"Pa pel\"; x",
         "SET ROLE R IDENTIFIED BY ********; x"},
        {"identified by, small letters, any blanks", "set role r identified \n by nuvra)",
         "set role r identified \n by ********)"},
        {"PASSWORD=", "USER NAME=NUVRA\nPASSWORD=nuvra\n", "USER NAME=NUVRA\nPASSWORD=********\n"},
        {"the key in any case, blanks around =", "Password = 'nu vra';User Id=x",
         "Password = ********;User Id=x"},
        {"connect string", "conn NUVRA/nuvra@planta ok", "conn NUVRA/********@planta ok"},
        {"connect string at the start", "nuvra/nuvra@//srv:1521/planta",
         "nuvra/********@//srv:1521/planta"},
        {"URL with user information", "POST https://integra:s3nh%40@api.planta/x",
         "POST https://integra:********@api.planta/x"},
        {"a password that is also a schema's prefix", "ORA-00942: nuvra_mat.x não existe",
         "ORA-00942: nuvra_mat.x não existe"},
        {"a path with @", "arquivo /dados/nuvra/planta@2024.db",
         "arquivo /dados/nuvra/planta@2024.db"},
        {"an e-mail address", "avise nuvra@planta.com.br", "avise nuvra@planta.com.br"},
        {"a URL without user information", "https://api.planta:8443/nuvra@x",
         "https://api.planta:8443/nuvra@x"},
        {"the word password alone", "senha (password) incorreta", "senha (password) incorreta"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromUtf8(row.text) << QString::fromUtf8(row.masked);
    }
}

// Only where a password stands as a value: a short password such as "nuvra"
// is also part of schema, file and host names that must stay readable.
void TstErro::maskSecrets() {
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(QString::fromStdString(nuvra::errors::maskSecrets(text.toStdString())), masked);
}

void TstErro::failedTranslationShowsTheMessageAsItIs_data() {
    QTest::addColumn<bool>("withRoutines");
    QTest::addColumn<QString>("failure");
    QTest::newRow("connection lost") << true << "";
    QTest::newRow("server routine missing") << false << "MENSAGEM_ERRO";
}

// The user sees the error in its own words; the support desk learns why the
// server could not word it.
void TstErro::failedTranslationShowsTheMessageAsItIs() {
    QFETCH(bool, withRoutines);
    QFETCH(QString, failure);
    nuvra::data::Database& db = LibraryApplication::instance().dataModule().Database1;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> bare;
    if (withRoutines) {
        db.SetHandle(nullptr);
    } else {
        nuvra::engine::ConnectOptions options;
        options.path = m_installation->path();
        options.user = nuvra::test::ServerInstallation::kUser;
        options.password = nuvra::test::ServerInstallation::kPassword;
        bare = std::make_unique<nuvra::engine::EmbeddedConnection>(options);
        db.SetHandle(bare.get());
    }
    const std::string message = "ORA-00001: unique constraint (A.B) violated em NUVRA/" +
                                std::string(kPassword) + "@planta";
    QString clipboard;
    erro().ShowModal = [&](QDialog& dialog) {
        m_shown.push_back(&dialog);
        m_shownText = erro().Memo1->toPlainText();
        erro().Copiarinformaestcnicas1->trigger();
        clipboard = QGuiApplication::clipboard()->text();
        return int(QDialog::Accepted);
    };
    bool thrown = false;
    try {
        erro().Translate(nullptr, std::runtime_error(message));
    } catch (const std::exception&) {
        thrown = true;
    }
    db.SetHandle(m_connection.get());
    QVERIFY(!thrown);
    QCOMPARE(m_shown.size(), std::size_t(1));
    QCOMPARE(
        m_shownText,
        QStringLiteral("ORA-00001: unique constraint (A.B) violated em NUVRA/********@planta"));
    const QString technical = erro().MensagemTecnica();
    QVERIFY2(technical.startsWith(QString::fromStdString(message) +
                                  "\nA tradução da mensagem pelo servidor falhou: "),
             qPrintable(technical));
    QVERIFY2(technical.contains(failure), qPrintable(technical));
    QVERIFY2(clipboard.contains("A tradução da mensagem pelo servidor falhou: "),
             qPrintable(clipboard));
    QVERIFY2(!clipboard.contains(kPassword), qPrintable(clipboard));
}

void TstErro::errorWhileShowingGetsAWindowOfItsOwn() {
    std::vector<QString> texts;
    erro().ShowModal = [&](QDialog& dialog) {
        m_shown.push_back(&dialog);
        auto& window = dynamic_cast<TF_Erro&>(dialog);
        if (m_shown.size() == 1) {
            erro().Translate(nullptr, std::runtime_error("Segundo erro"));
        }
        texts.push_back(window.Memo1->toPlainText());
        return int(QDialog::Accepted);
    };
    erro().Translate(nullptr, std::runtime_error("Primeiro erro"));
    QCOMPARE(m_shown.size(), std::size_t(2));
    QVERIFY(m_shown[1] != static_cast<QDialog*>(&erro()));
    QCOMPARE(texts, (std::vector<QString>{QStringLiteral("Segundo erro"),
                                          QStringLiteral("Primeiro erro")}));
}

void TstErro::accountingPath_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("at the start") << "CTB_ONLINE: lançamento recusado";
    QTest::newRow("inside a server message")
        << "ORA-20500: Falha na contabilização CTB_ONLINE da nota 1001\nORA-06512: at line 9";
}

void TstErro::accountingPath() {
    QFETCH(QString, message);
    const double first = nuvra::engine::toSerial({2024, 5, 2, 0, 0, 0});
    const double second = nuvra::engine::toSerial({2024, 5, 3, 0, 0, 0});
    const std::string longDescription(300, 'x');
    addInconsistency(1, second, "NE-1002", longDescription);
    addInconsistency(1, first, "NE-1001", "Conta contábil do fornecedor não informada");

    QStringList headers;
    QStringList firstRow;
    QString footer;
    QString title;
    int secondDescriptionLength = 0;
    QList<int> headerAlignments;
    QString imprime;
    QString empresa;
    QString periodo;
    erro().ShowModal = [&](QDialog& dialog) {
        m_shown.push_back(&dialog);
        auto& list = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(dialog);
        title = list.windowTitle();
        const QAbstractItemModel* model = list.grid()->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            headers << model->headerData(c, Qt::Horizontal).toString();
            headerAlignments << model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
            firstRow << model->index(0, c).data().toString();
        }
        secondDescriptionLength = model->index(1, 5).data().toString().size();
        footer = list.footer()->text();
        imprime = list.B_Imprime->text();
        empresa = list.EmpresaContabil();
        periodo = list.PeriodoContabil();
        return int(QDialog::Accepted);
    };
    erro().Translate(nullptr, std::runtime_error(message.toStdString()));

    QCOMPARE(m_shown.size(), std::size_t(1));  // the list only, not the error window
    QCOMPARE(title, QStringLiteral("Inconsistências Contábeis"));
    QCOMPARE(headers,
             (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    QCOMPARE(firstRow, (QStringList{"1", "02/05/2024", "NE-1001", "NFE", "1001",
                                    "Conta contábil do fornecedor não informada"}));
    QCOMPARE(headerAlignments, QList<int>(6, int(Qt::AlignCenter)));
    QCOMPARE(secondDescriptionLength, 250);
    QCOMPARE(imprime, QStringLiteral("&Imprime"));
    QCOMPARE(empresa, QString::fromStdString(nuvra::db::NomeEmpresa(1)));
    QVERIFY(!empresa.isEmpty());
    QVERIFY2(QRegularExpression(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4}) a \\1$"))
                 .match(periodo)
                 .hasMatch(),
             qPrintable(periodo));
    QCOMPARE(footer, QStringLiteral("Total: 2"));
    // The server's state is reset: the list is empty and nothing is pending.
    QCOMPARE(recordedRows(), 0);
    m_connection->execute(TF_Erro::kGravaInconsistencia);
    QCOMPARE(recordedRows(), 0);
}

void TstErro::accountingWithoutInconsistenciesShowsNoWindow() {
    erro().Translate(nullptr, std::runtime_error("CTB_ONLINE: nada a registrar"));
    QVERIFY(m_shown.empty());
    QCOMPARE(recordedRows(), 0);
}

void TstErro::accountingWindowFailureStillResets() {
    addInconsistency(1, nuvra::engine::toSerial({2024, 6, 1, 0, 0, 0}), "NE-3001",
                     "Histórico ausente");
    erro().ShowModal = [](QDialog&) -> int { throw std::runtime_error("a lista não abriu"); };
    QString error;
    try {
        erro().Translate(nullptr, std::runtime_error("CTB_ONLINE falhou"));
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    QCOMPARE(error, QStringLiteral("a lista não abriu"));
    QCOMPARE(recordedRows(), 0);
    m_connection->execute(TF_Erro::kGravaInconsistencia);
    QCOMPARE(recordedRows(), 0);
}

void TstErro::inconsistencyCountIsGrouped() {
    for (int i = 0; i < 1001; ++i) {
        addInconsistency(1, nuvra::engine::toSerial({2024, 7, 1, 0, 0, 0}),
                         "NE-" + std::to_string(5000 + i), "Conta inexistente");
    }
    QString footer;
    erro().ShowModal = [&](QDialog& dialog) {
        footer = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(dialog).footer()->text();
        return int(QDialog::Accepted);
    };
    erro().Translate(nullptr, std::runtime_error("CTB_ONLINE"));
    QCOMPARE(footer, QStringLiteral("Total: 1.001"));
    QCOMPARE(recordedRows(), 0);
}

void TstErro::openWindowsFollowTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("erroTexts");  // title, OK, copy, close
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("listTexts");  // title, print, its hint, exit, footer
    QTest::addColumn<QStringList>("headers");
    const QString shown = QStringLiteral(
        "Registro duplicado: já existe um registro com esta chave "
        "(restrição NUVRA_MAT.PK_MATERIAL).");
    const QString technical =
        QStringLiteral("ORA-00001: unique constraint (NUVRA_MAT.PK_MATERIAL) violated");
    // The server's text is never translated, in the window or on the clipboard.
    const auto clipboard = [&](const QString& shownHeading, const QString& technicalHeading) {
        return QStringLiteral("****** %1 ******\r\n%2\r\n\r\n\r\n****** %3 ******\r\n%4\r\n")
            .arg(shownHeading, shown, technicalHeading, technical);
    };
    QTest::newRow("inglês") << nuvra::text::kEnglish
                            << QStringList{"Message", "&OK", "Copy technical information", "Close"}
                            << clipboard("Displayed Message", "Technical Message")
                            << QStringList{"Accounting Inconsistencies", "&Print",
                                           "Print the report", "E&xit", "Total: 1"}
                            << QStringList{"Company", "Date",     "Key",
                                           "Type",    "Document", "Description"};
    QTest::newRow("espanhol") << nuvra::text::kSpanish
                              << QStringList{"Mensaje", "&Aceptar", "Copiar información técnica",
                                             "Cerrar"}
                              << clipboard("Mensaje Mostrado", "Mensaje Técnico")
                              << QStringList{"Inconsistencias Contables", "&Imprime",
                                             "Imprimir el informe", "&Salir", "Total: 1"}
                              << QStringList{"Empresa", "Fecha",     "Clave",
                                             "Especie", "Documento", "Descripción"};
}

// Both windows are up in their real modal loops when the language changes,
// and go back to the system's own texts when Portuguese returns.
void TstErro::openWindowsFollowTheLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, erroTexts);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, listTexts);
    QFETCH(QStringList, headers);
    const auto erroCaptions = [this] {
        return QStringList{erro().windowTitle(), erro().SpeedButton1->text(),
                           erro().Copiarinformaestcnicas1->text(), erro().Fechar1->text()};
    };
    const auto listCaptions = [](TF_ProcessarContabilizacaoInconsistencia& list) {
        return QStringList{list.windowTitle(), list.B_Imprime->text(), list.B_Imprime->toolTip(),
                           list.B_Sair->text(), list.footer()->text()};
    };
    const auto listHeaders = [](TF_ProcessarContabilizacaoInconsistencia& list) {
        QStringList captions;
        const QAbstractItemModel* model = list.grid()->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            captions << model->headerData(c, Qt::Horizontal).toString();
        }
        return captions;
    };
    const QStringList erroPortuguese = erroCaptions();
    QCOMPARE(erroPortuguese,
             (QStringList{"Mensagem", "&OK", "Copiar informações técnicas", "Fechar"}));

    // The values are taken inside the loops and compared once the windows are
    // closed, so that a failure cannot leave a window open or the language switched.
    QStringList erroSwitched;
    QStringList erroBack;
    QString memoSwitched;
    QString copied;
    QGuiApplication::clipboard()->clear();
    erro().ShowModal = [&](QDialog& dialog) {
        whenModal([&](QWidget* modal) {
            LanguageSwitcher::instance().setLanguage(language);
            erroSwitched = erroCaptions();
            memoSwitched = erro().Memo1->toPlainText();
            erro().Copiarinformaestcnicas1->trigger();
            copied = QGuiApplication::clipboard()->text();
            LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
            erroBack = erroCaptions();
            static_cast<QDialog*>(modal)->accept();
        });
        return dialog.exec();
    };
    erro().Translate(nullptr, std::runtime_error(
                                  "ORA-00001: unique constraint (NUVRA_MAT.PK_MATERIAL) violated"));
    QCOMPARE(erroSwitched, erroTexts);
    QCOMPARE(memoSwitched, QStringLiteral("Registro duplicado: já existe um registro com esta "
                                          "chave (restrição NUVRA_MAT.PK_MATERIAL)."));
    QCOMPARE(copied, clipboard);
    QCOMPARE(erroBack, erroPortuguese);

    addInconsistency(1, nuvra::engine::toSerial({2024, 8, 1, 0, 0, 0}), "NE-7001",
                     "Centro de custo inexistente");
    QStringList listSwitched;
    QStringList headersSwitched;
    QString rowSwitched;
    QStringList listBack;
    QStringList headersBack;
    erro().ShowModal = [&](QDialog& dialog) {
        auto& list = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(dialog);
        whenModal([&](QWidget*) {
            LanguageSwitcher::instance().setLanguage(language);
            listSwitched = listCaptions(list);
            headersSwitched = listHeaders(list);
            rowSwitched = list.grid()->model()->index(0, 5).data().toString();
            LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
            listBack = listCaptions(list);
            headersBack = listHeaders(list);
            list.B_Sair->click();
        });
        return dialog.exec();
    };
    erro().Translate(nullptr, std::runtime_error("CTB_ONLINE: lançamento recusado"));
    QCOMPARE(listSwitched, listTexts);
    QCOMPARE(headersSwitched, headers);
    QCOMPARE(rowSwitched, QStringLiteral("Centro de custo inexistente"));
    QCOMPARE(listBack, (QStringList{"Inconsistências Contábeis", "&Imprime", "Imprimir o relatório",
                                    "&Sair", "Total: 1"}));
    QCOMPARE(headersBack,
             (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    QCOMPARE(recordedRows(), 0);
}

QTEST_MAIN(TstErro)
#include "tst_erro.moc"
