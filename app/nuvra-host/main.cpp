// nuvra-host: the suite's host program for the materials module. It opens
// the database, logs in, hands the connection over to the plug-in and shows
// its main window; subcommands run headless.
//
//   nuvra-host [--db PATH] [--user NAME] [--password P] [--language 1|2|3]
//   nuvra-host publish --material CODE | --family CODE [--operation I|U] [host options]
//   nuvra-host publish --pending [--since DD/MM/YYYY] [host options]
//   nuvra-host print --invoice KEY [--export NAME] [--output FILE.txt|.pdf|.png|.escp]
//                    [--preview] [--printer QUEUE] [--port DEVICE] [--carrier ID]
//                    [--property ID] [host options]
//
// Defaults come from $XDG_CONFIG_HOME/nuvra/host.conf (db=, user=,
// language=), then the demo database var/demo.db and its credentials file.
// The password comes from --password, NUVRA_PASSWORD, the demo credentials
// file, or a prompt.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <iostream>

#include "host_options.h"
#include "main_window.h"
#include "print_command.h"
#include "publish.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Headless subcommands need no display.
    if (!args.empty() && args[0] == "publish") {
        return nuvra::hostapp::runPublish(args);
    }
    if (!args.empty() && args[0] == "print") {
        return nuvra::hostapp::runPrintCommand(argc, argv, {args.begin() + 1, args.end()});
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nuvra-host"));
    try {
        nuvra::hostapp::HostOptions options = nuvra::hostapp::resolveHostOptions(args);
        if (options.password.empty()) {
            bool ok = false;
            const QString pw = QInputDialog::getText(
                nullptr, QStringLiteral("Nuvra"),
                QStringLiteral("Senha de %1:").arg(QString::fromStdString(options.user)),
                QLineEdit::Password, QString(), &ok);
            if (!ok) {
                return 1;
            }
            options.password = pw.toStdString();
        }
        auto session = std::make_unique<nuvra::hostapp::HostSession>(options);
        const nuvra::hostapp::ExportResult synced = session->sync();
        if (!synced.ok()) {
            throw std::runtime_error("DBSync: " + synced.error);
        }
        nuvra::hostapp::MainWindow window(std::move(session));
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::cerr << "nuvra-host: " << e.what() << "\n";
        QMessageBox::critical(nullptr, QStringLiteral("Nuvra"), QString::fromStdString(e.what()));
        return 1;
    }
}
