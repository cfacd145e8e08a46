// The printer dialog offscreen: it shows the setup it is given, answers what the user
// changed (the default queue as an empty name, a queue typed by hand, the page range),
// refuses an empty port, and the spooler's queue list comes from lpstat.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "print/qt/printer_setup_dialog.h"
#include "print_test_support.h"

namespace nuvra::print::qt {
namespace {

PrinterChoice someChoice() {
    PrinterChoice c;
    c.setup.printerName = "Recebimento";
    c.setup.port = "/dev/usb/lp1";
    c.setup.copies = 3;
    c.setup.firstPage = 2;
    c.setup.lastPage = 4;
    c.setup.model = PrinterModel::EscP9Pin;
    c.preview = true;
    return c;
}

TEST(PrinterSetupDialogTest, ShowsTheSetupAndAnswersItUnchanged) {
    const PrinterChoice current = someChoice();
    PrinterSetupDialog dialog(current, {"Expedicao", "Recebimento"});
    EXPECT_EQ(dialog.printerBox()->currentText(), "Recebimento");
    EXPECT_TRUE(dialog.rangeButton()->isChecked());
    const PrinterChoice answer = dialog.choice();
    EXPECT_EQ(answer.setup.printerName, "Recebimento");
    EXPECT_EQ(answer.setup.port, "/dev/usb/lp1");
    EXPECT_EQ(answer.setup.copies, 3);
    EXPECT_EQ(answer.setup.firstPage, 2);
    EXPECT_EQ(answer.setup.lastPage, 4);
    EXPECT_TRUE(answer.preview);
    EXPECT_EQ(answer.setup.model, current.setup.model);
}

TEST(PrinterSetupDialogTest, AnswersWhatTheUserChanged) {
    PrinterSetupDialog dialog(someChoice(), {"Expedicao", "Recebimento"});
    dialog.printerBox()->setCurrentIndex(0);  // the spooler's default queue
    dialog.allPagesButton()->setChecked(true);
    dialog.copiesBox()->setValue(1);
    dialog.previewBox()->setChecked(false);
    PrinterChoice answer = dialog.choice();
    EXPECT_EQ(answer.setup.printerName, "");
    EXPECT_EQ(answer.setup.firstPage, 1);
    EXPECT_EQ(answer.setup.lastPage, 0);
    EXPECT_EQ(answer.setup.copies, 1);
    EXPECT_FALSE(answer.preview);

    // A queue the spooler did not list is kept as typed; the last page follows the first.
    dialog.printerBox()->setEditText(" Balanca ");
    dialog.rangeButton()->setChecked(true);
    dialog.firstPageBox()->setValue(5);
    dialog.lastPageBox()->setValue(2);
    answer = dialog.choice();
    EXPECT_EQ(answer.setup.printerName, "Balanca");
    EXPECT_EQ(answer.setup.firstPage, 5);
    EXPECT_EQ(answer.setup.lastPage, 5);
}

TEST(PrinterSetupDialogTest, AnEmptyPortIsRefused) {
    PrinterSetupDialog dialog(someChoice(), {});
    dialog.show();
    dialog.portEdit()->setText("  ");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.findChild<QMessageBox*>(), nullptr);
    dialog.portEdit()->setText("/dev/usb/lp0");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(SpoolerPrintersTest, ListsTheQueuesLpstatKnowsAndNothingWithoutIt) {
    test::ScratchFolder bin;
    const std::string lpstat = bin.file("lpstat").string();
    {
        std::ofstream script(lpstat);
        script << "#!/bin/sh\n[ \"$1\" = -e ] && printf "
                  "'Recebimento\\nExpedicao\\n\\nRecebimento\\n'\n";
    }
    ASSERT_EQ(::chmod(lpstat.c_str(), 0700), 0);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.path().string() + ":" + path).c_str(), 1);
    EXPECT_EQ(spoolerPrinters(), (QStringList{"Recebimento", "Expedicao"}));
    ::setenv("PATH", bin.path().string().c_str(), 1);
    std::filesystem::remove(lpstat);
    EXPECT_TRUE(spoolerPrinters().isEmpty());
    ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace nuvra::print::qt
