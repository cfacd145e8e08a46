// The windows' Qt glue on the real engine, offscreen: the event guard, the
// dialog service, the data-aware controls bound to a real query, and the
// grid over it.
#include <QApplication>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QtTest>
#include <stdexcept>

#include "data/data_error.h"
#include "data/database.h"
#include "data/query.h"
#include "data/silent_abort.h"
#include "support/test_installation.h"
#include "ui/data_controls.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"

namespace ui = nuvra::ui;
namespace data = nuvra::data;
using nuvra::engine::Value;

// Qt Test runs each private slot as a test, with initTestCase and cleanupTestCase once around them
// all and init and cleanup around every test and every data row. A slot ending in _data fills the
// table that the slot of the same name reads with QFETCH. The installation, connection and
// database are shared, while the query, the window and the error list start anew each time.
class TestUi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_installation = std::make_unique<nuvra::test::TestInstallation>();
        m_connection = m_installation->connect();
        m_database = std::make_unique<data::Database>("Data_Base");
        // The database gets a plain pointer, so m_connection keeps ownership and has to outlive
        // m_database.
        m_database->SetHandle(m_connection.get());
    }
    // Goes in the reverse order of initTestCase: the database holds a pointer to the connection,
    // and the connection came from the installation.
    void cleanupTestCase() {
        m_database.reset();
        m_connection.reset();
        m_installation.reset();
    }
    void init() {
        m_errors.clear();
        // Stands in for the error window: what the guard reports ends up in m_errors, so a test
        // can compare the texts or check that there are none. The lambda holds this object, and
        // cleanup takes it out again.
        ui::EventGuard::setExceptionHandler(
            [this](const std::exception& e) { m_errors << QString::fromUtf8(e.what()); });
        m_query = std::make_unique<data::Query>("Q_Emp");
        // The same name the Database got in initTestCase; the query is tied to it by name, not by
        // a pointer.
        m_query->DatabaseName = "Data_Base";
        // The order by ID fixes the row positions the tests count on: Ana first, Bruno second, a
        // row without a salary third and Érica last of five.
        m_query->SetSQL({"SELECT ID, NOME, SALARIO, CODIGO FROM T.EMP", "ORDER BY ID"});
        // Set before Open. No test here applies its updates, and the one that posts a row ends
        // with CancelUpdates, so the shared installation is not meant to carry changes from one
        // test to the next.
        m_query->CachedUpdates = true;
        m_query->Open();
        m_window = std::make_unique<QWidget>();
        // A layout built with a widget as parent installs itself there and belongs to it, so no
        // pointer is kept; the tests reach it through m_window->layout().
        new QVBoxLayout(m_window.get());
    }
    // The window goes first, and its child controls with it, while the query they are bound to
    // still exists. The opposite order is a case of its own in controlsLetGoOfAQueryThatGoes.
    void cleanup() {
        m_window.reset();
        m_query.reset();
        ui::EventGuard::setExceptionHandler(nullptr);
    }

    // kind picks what the guarded code throws, completed is what run must return, and reported is
    // what must have reached the handler. Kind 2 is the odd one: run returns false, yet nothing is
    // reported.
    void eventGuard_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("sem erro") << 0 << true << QStringList{};
        QTest::newRow("erro vai ao tratador") << 1 << false << QStringList{"Falhou"};
        QTest::newRow("abandono silencioso") << 2 << false << QStringList{};
        QTest::newRow("exceção desconhecida") << 3 << false << QStringList{"Erro desconhecido"};
    }
    void eventGuard() {
        QFETCH(int, kind);
        QFETCH(bool, completed);
        QFETCH(QStringList, reported);
        // With kind 0 none of the conditions holds, the lambda ends normally and run returns true.
        const bool ran = ui::EventGuard::run([kind] {
            if (kind == 1) {
                throw std::runtime_error("Falhou");
            }
            if (kind == 2) {
                throw nuvra::SilentAbort();
            }
            if (kind == 3) {
                // An int is not a std::exception, so a catch for that type alone would let it
                // through; the handler must still receive an exception, with a general text.
                throw 42;
            }
        });
        QCOMPARE(ran, completed);
        QCOMPARE(m_errors, reported);
    }

    void withoutHandlerErrorsBecomeAnErrorBox() {
        // Takes away the handler that init installed; the next init puts one back, so the change
        // stays within this test.
        ui::EventGuard::setExceptionHandler(nullptr);
        std::vector<ui::DialogRequest> asked;
        // Answers the dialog requests in code for as long as this object lives, so no box waits
        // for a user, and keeps each request for the checks below.
        ui::ScopedDialogResponder responder([&](const ui::DialogRequest& r) {
            asked.push_back(r);
            return ui::DialogAnswer{};
        });
        QVERIFY(!ui::EventGuard::run([] { throw std::runtime_error("Sem conexão"); }));
        // A failed QCOMPARE returns from the test at once, so asked[0] is not reached when the
        // list is empty.
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].title, QStringLiteral(".:: Erro ::."));
        QCOMPARE(asked[0].text, QStringLiteral("Sem conexão"));
        QCOMPARE(asked[0].icon, ui::MessageIcon::Error);
    }

    void dialogServiceTitlesAndInputBoxes() {
        std::vector<ui::DialogRequest> asked;
        ui::DialogAnswer answer;
        // answer is captured by reference and returned as a copy, so changing it between calls
        // decides what the next dialog answers.
        ui::ScopedDialogResponder responder([&](const ui::DialogRequest& r) {
            asked.push_back(r);
            return answer;
        });
        ui::DialogService::warning(QStringLiteral("a"));
        ui::DialogService::information(QStringLiteral("b"));
        answer.button = ui::No;
        QCOMPARE(ui::DialogService::confirmation(QStringLiteral("c"), ui::Yes | ui::No), ui::No);
        QCOMPARE(asked[0].title, QStringLiteral(".:: Advertência ::."));
        QCOMPARE(asked[0].icon, ui::MessageIcon::Warning);
        QCOMPARE(asked[1].title, QStringLiteral(".:: Informação ::."));
        QCOMPARE(asked[2].icon, ui::MessageIcon::Confirmation);
        QCOMPARE(asked[2].buttons, ui::Yes | ui::No);
        // With the input refused, the typed value must not count: inputBox gives back its default
        // "x" instead of "ignorado", and inputQuery gives an empty optional, which differs from an
        // accepted empty text.
        answer.accepted = false;
        answer.value = QStringLiteral("ignorado");
        QCOMPARE(ui::DialogService::inputBox(QStringLiteral("Contendo"), {}, QStringLiteral("x")),
                 QStringLiteral("x"));
        QVERIFY(!ui::DialogService::inputQuery(QStringLiteral("Contendo"), {}).has_value());
        answer.accepted = true;
        answer.value = QStringLiteral("Ana");
        QCOMPARE(ui::DialogService::inputQuery(QStringLiteral("Iniciado por"), {}).value(),
                 QStringLiteral("Ana"));
        QCOMPARE(asked.back().kind, ui::DialogKind::Input);
        QCOMPARE(asked.back().title, QStringLiteral("Iniciado por"));
    }

    void editWritesOnLeavingThenRunsItsExitHandler() {
        auto* nome = new ui::DBEdit(m_window.get());
        auto* salario = new ui::DBEdit(m_window.get());
        m_window->layout()->addWidget(nome);
        m_window->layout()->addWidget(salario);
        nome->setDataField(m_query.get(), "NOME");
        salario->setDataField(m_query.get(), "SALARIO");
        QStringList seen;
        // A QCOMPARE that fails in here returns from the lambda only; the failure is still
        // recorded, but the test goes on.
        nome->OnExit = [&](QWidget* sender) {
            QCOMPARE(sender, nome);
            // Reads the field and not the edit, which proves the order: the typed text is written
            // to the query first, and the exit handler then sees the new value.
            seen << QString::fromStdString(m_query->FieldByName("NOME").AsString());
            if (seen.back() == QStringLiteral("Recusado")) {
                // A silent abort refuses the exit without a message, so m_errors must still be
                // empty further down.
                throw nuvra::SilentAbort();
            }
        };
        showActive();
        QCOMPARE(nome->text(), QStringLiteral("Ana"));
        // The field has no display format here, so 3500.5 appears with a decimal comma, no
        // thousands separator and no padding zero.
        QCOMPARE(salario->text(), QStringLiteral("3500,5"));
        m_query->Next();
        QCOMPARE(nome->text(), QStringLiteral("Bruno"));

        nome->setFocus();
        nome->selectAll();
        QTest::keyClicks(nome, "Bruna");
        QCOMPARE(m_query->State(), data::DataSetState::Browse);  // nothing written while typing
        salario->setFocus();
        // Moving the focus is what writes: the handler ran exactly once so far, and the query went
        // from Browse to Edit without the test calling Edit.
        QCOMPARE(seen, QStringList{"Bruna"});
        QCOMPARE(m_query->State(), data::DataSetState::Edit);
        QCOMPARE(m_query->FieldByName("NOME").AsString(), std::string("Bruna"));

        // A refusing exit handler takes the focus back.
        nome->setFocus();
        nome->selectAll();
        QTest::keyClicks(nome, "Recusado");
        salario->setFocus();
        // Lets pending events run first, so a focus change that was queued during the exit has
        // taken effect before it is checked.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), nome);

        // Letters never get into a number field; what is typed there and still is no number
        // is refused with a warning in the user's words (no internal name, no error window),
        // and the focus comes back too.
        std::vector<ui::DialogRequest> asked;
        ui::ScopedDialogResponder responder([&](const ui::DialogRequest& r) {
            asked.push_back(r);
            return ui::DialogAnswer{};
        });
        salario->setFocus();
        salario->selectAll();
        QTest::keyClicks(salario, "abc");
        QVERIFY(!salario->text().contains(QLatin1Char('a')));
        salario->selectAll();
        // Digits and commas are characters a number may contain, so this text can be typed; only
        // the whole of it fails to be a number, which shows on leaving.
        QTest::keyClicks(salario, "1,2,3");
        nome->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(m_errors.size(), 0);
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].icon, ui::MessageIcon::Warning);
        QCOMPARE(asked[0].text, QStringLiteral("\"1,2,3\" não é um número válido."));
        QCOMPARE(QApplication::focusWidget(), salario);
        // Bruno's stored salary, untouched by the refused text.
        QCOMPARE(m_query->FieldByName("SALARIO").AsFloat(), 2800.0);

        // Drops the pending edit of the row, and the bound control must show the stored name again
        // by itself.
        m_query->Cancel();
        QCOMPARE(nome->text(), QStringLiteral("Bruno"));
    }

    // A number field with a display format shows it in an edit the user is not in and in grid
    // columns without a format of their own; typing works on the plain value.
    void displayFormatOutsideTheEdit() {
        // Set on the field, so it reaches every control bound to it: 3500.5 becomes "3.500,50",
        // with the dot grouping thousands and the comma before two decimals.
        m_query->FieldByName("SALARIO").DisplayFormat = "#,##0.00";
        auto* nome = new ui::DBEdit(m_window.get());
        auto* salario = new ui::DBEdit(m_window.get());
        auto* grid = new ui::DBGrid(m_window.get());
        m_window->layout()->addWidget(nome);
        m_window->layout()->addWidget(salario);
        m_window->layout()->addWidget(grid);
        nome->setDataField(m_query.get(), "NOME");
        salario->setDataField(m_query.get(), "SALARIO");
        grid->setDataSet(m_query.get());
        // Each entry gives the field, title, width, format and read-only flag. The empty format
        // leaves the choice to the field's own.
        grid->setColumns({{"NOME", QStringLiteral("Nome"), 0, "", false},
                          {"SALARIO", QStringLiteral("Salário"), 0, "", false}});
        showActive();
        // The salary has to be without the focus for its formatted text to show.
        nome->setFocus();
        QCOMPARE(salario->text(), QStringLiteral("3.500,50"));
        QCOMPARE(grid->tableModel().displayText(0, 1), QStringLiteral("3.500,50"));
        QCOMPARE(grid->tableModel().displayText(0, 0), QStringLiteral("Ana"));

        salario->setFocus();
        // Entering swaps "3.500,50" for the plain text, so the user never edits the grouping dots.
        QCOMPARE(salario->text(), QStringLiteral("3500,5"));
        salario->selectAll();
        QTest::keyClicks(salario, "4200,75");
        nome->setFocus();
        // The typed "4200,75" is stored as the number 4200.75 and only then shown as "4.200,75".
        QCOMPARE(m_query->FieldByName("SALARIO").AsFloat(), 4200.75);
        QCOMPARE(salario->text(), QStringLiteral("4.200,75"));
        // Leaving without typing keeps the value and shows it formatted again.
        salario->setFocus();
        nome->setFocus();
        QCOMPARE(m_query->FieldByName("SALARIO").AsFloat(), 4200.75);
        QCOMPARE(salario->text(), QStringLiteral("4.200,75"));
        m_query->Cancel();
        QCOMPARE(salario->text(), QStringLiteral("3.500,50"));
        QVERIFY(m_errors.isEmpty());
    }

    void longTextShowsItsStartOutsideTheEdit() {
        auto* nome = new ui::DBEdit(m_window.get());
        auto* salario = new ui::DBEdit(m_window.get());
        m_window->layout()->addWidget(nome);
        m_window->layout()->addWidget(salario);
        // Far too narrow for the text set below, so the cursor's position decides which end of it
        // is visible.
        nome->setFixedWidth(60);
        nome->setDataField(m_query.get(), "NOME");
        salario->setDataField(m_query.get(), "SALARIO");
        showActive();
        // Keeps the focus out of the name, so the new text reaches that edit from the query and
        // not from typing.
        salario->setFocus();
        m_query->Edit();
        m_query->FieldByName("NOME").SetAsString("PRODUTOS QUIMICOS E DE LIMPEZA INDUSTRIAL");
        // A description longer than its box reads from its first word, not its last.
        QCOMPARE(nome->cursorPosition(), 0);
        nome->setFocus();
        QCOMPARE(nome->cursorPosition(), nome->text().size());
        m_query->Cancel();
        QVERIFY(m_errors.isEmpty());
    }

    void choiceControlsWriteTheirValues_data() {
        // The value each control must store in CODIGO after one user action, starting from 'a1' in
        // the last row.
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("stored");
        QTest::newRow("caixa de marcação") << 0 << "S";
        QTest::newRow("grupo de opções") << 1 << "B2";
        QTest::newRow("combinação") << 2 << "C3";
    }
    void choiceControlsWriteTheirValues() {
        QFETCH(int, control);
        QFETCH(QString, stored);
        m_query->Last();  // Érica, CODIGO 'a1'
        showActive();
        if (control == 0) {
            auto* box = new ui::DBCheckBox(m_window.get());
            m_window->layout()->addWidget(box);
            box->setDataField(m_query.get(), "CODIGO");
            // A child created after its window is on screen is not visible at once, so it is shown
            // before the click.
            box->show();
            // 'a1' is not the box's checked value, so it starts unchecked; the click then has to
            // store "S".
            QVERIFY(!box->isChecked());
            // Clicks near the left edge because a check box answers only over its mark and text,
            // and the layout may stretch it well beyond them.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QVERIFY(box->isChecked());
        } else if (control == 1) {
            auto* group = new ui::DBRadioGroup(m_window.get());
            m_window->layout()->addWidget(group);
            group->setDataField(m_query.get(), "CODIGO");
            // Texts and stored values pair up by position: 'a1' selects "Um" at index 0, and
            // choosing "Dois" stores "B2". The items come after the field here and before it for
            // the combo box, and both orders must show the current value.
            group->setItems({"Um", "Dois"}, {"a1", "B2"});
            group->show();
            QCOMPARE(group->itemIndex(), 0);
            auto* dois = group->findChildren<QAbstractButton*>().at(1);
            QTest::mouseClick(dois, Qt::LeftButton, {}, QPoint(5, dois->height() / 2));
            QCOMPARE(group->itemIndex(), 1);
        } else {
            auto* combo = new ui::DBComboBox(m_window.get());
            m_window->layout()->addWidget(combo);
            combo->setItems({"Primeiro", "Terceiro"}, {"a1", "C3"});
            combo->setDataField(m_query.get(), "CODIGO");
            QCOMPARE(combo->currentIndex(), 0);
            combo->show();
            combo->setFocus();
            // On a closed combo box the Down key chooses the next item, from "a1" to "C3", without
            // opening the list.
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), 1);
        }
        // Common to the three controls: the user's choice alone puts the query into Edit, as this
        // test never calls Edit.
        QCOMPARE(m_query->State(), data::DataSetState::Edit);
        QCOMPARE(QString::fromStdString(m_query->FieldByName("CODIGO").AsString()), stored);
        QVERIFY(m_errors.isEmpty());
    }

    void gridFollowsTheQueryBothWays() {
        auto* grid = new ui::DBGrid(m_window.get());
        m_window->layout()->addWidget(grid);
        grid->setDataSet(m_query.get());
        grid->setColumns({{"ID", QStringLiteral("Código"), 80, "", true},
                          {"NOME", QStringLiteral("Nome"), 0, "", false},
                          {"SALARIO", QStringLiteral("Salário"), 0, "#,##0.00", false}});
        // Gives a background to rows without a salary; nullopt leaves a row uncoloured, and the
        // model then returns an invalid variant for it.
        grid->tableModel().RowColor = [](const ui::QueryTableModel& m,
                                         int row) -> std::optional<QColor> {
            if (m.value(row, "SALARIO").isNull()) {
                return QColor(Qt::red);
            }
            return std::nullopt;
        };
        int scrolls = 0;
        // Counts the moves of the current record. Painting reads every visible row, and doing that
        // by moving the query would show up here.
        m_query->AfterScroll = [&](data::Query&) { ++scrolls; };
        QList<int> titleClicks;
        grid->OnTitleClick = [&](ui::DBGrid&, int column) { titleClicks << column; };
        showActive();
        auto& model = grid->tableModel();
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Salário"));
        QCOMPARE(grid->columnWidth(0), 80);
        // A width too narrow for the title gives way to it.
        grid->setColumns({{"ID", QStringLiteral("Código do registro"), 20, "", true}});
        QCOMPARE(grid->columnWidth(0), grid->horizontalHeader()->sectionSizeHint(0));
        // Puts the three columns back, as the checks that follow address them by index.
        grid->setColumns({{"ID", QStringLiteral("Código"), 80, "", true},
                          {"NOME", QStringLiteral("Nome"), 0, "", false},
                          {"SALARIO", QStringLiteral("Salário"), 0, "#,##0.00", false}});
        QCOMPARE(model.displayText(0, 2), QStringLiteral("3.500,50"));
        // A null salary shows as empty text, not as "0,00".
        QCOMPARE(model.displayText(2, 2), QString());
        QCOMPARE(model.data(model.index(2, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(Qt::red));
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
        QCOMPARE(scrolls, 0);  // drawing every row never moved the query

        // Choosing a row moves the query; moving the query moves the view.
        const QRect cell = grid->visualRect(model.index(3, 1));
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // grid itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // Model rows count from 0 and RecNo from 1, so row 3 is record 4.
        QCOMPARE(m_query->RecNo(), 4);
        QCOMPARE(scrolls, 1);
        QCOMPARE(grid->selectedColumn(), 1);
        m_query->First();
        QCOMPARE(grid->currentIndex().row(), 0);

        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 4, header->height() / 2));
        QCOMPARE(titleClicks, QList<int>{2});

        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));  // a read-only column
        // Writing to row 1 while the query stands on the first record must move the query there
        // before the field changes; otherwise the new name would land on Ana's row.
        QVERIFY(model.setData(model.index(1, 1), QStringLiteral("Beto"), Qt::EditRole));
        QCOMPARE(m_query->RecNo(), 2);
        QCOMPARE(m_query->FieldByName("NOME").AsString(), std::string("Beto"));
        // "x" is no number, so setData returns false and the error goes to the handler instead of
        // out of the model.
        QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(m_errors.size(), 1);
        grid->setReadOnly(true);
        // The grid's setting wins over the column's: this cell was editable a few lines above.
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));

        grid->setSelectedColumn(1);
        grid->selectNextColumn();
        QCOMPARE(grid->selectedColumn(), 2);
        grid->selectNextColumn();
        // After the last column, index 2, the selection wraps round to 0.
        QCOMPARE(grid->selectedColumn(), 0);

        m_query->Close();
        // Closing empties the model although the grid stays bound to the query.
        QCOMPARE(model.rowCount(), 0);
    }

    // An action on a data set that is not open tells the user what to do, in the user's
    // language, and never names the data set.
    void closedDataSetSaysWhatToDo_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("português")
            << nuvra::text::kPortuguese
            << "Os dados desta janela não estão abertos. Feche a janela e abra-a novamente.";
        QTest::newRow("espanhol")
            << nuvra::text::kSpanish
            << "Los datos de esta ventana no están abiertos. Cierre la ventana y ábrala de nuevo.";
        QTest::newRow("inglês")
            << nuvra::text::kEnglish
            << "The data of this window is not open. Close the window and open it again.";
    }
    void closedDataSetSaysWhatToDo() {
        QFETCH(int, idioma);
        QFETCH(QString, esperado);
        ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_ui"));
        ui::LanguageSwitcher::instance().setLanguage(idioma);
        m_query->Close();
        const bool ran = ui::EventGuard::run([this] { m_query->Insert(); });
        // Put back before any check, because a failed one returns at once and would leave the
        // other language on for the tests that follow.
        ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QVERIFY(!ran);
        QCOMPARE(m_errors, QStringList{esperado});
        // The data layer's own text does not name it either.
        try {
            // Called outside the guard, so the exception arrives here untranslated. Its text hides
            // the data set's name, while dataSetName() still offers it to the code.
            m_query->Edit();
            QFAIL("editing a closed data set went through");
        } catch (const data::DataSetClosed& e) {
            QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("Q_Emp")));
            QCOMPARE(e.dataSetName(), std::string("Q_Emp"));
        }
    }

    // The title shows the order the rows really have: the header's own arrow flip on a
    // click is undone when the sort fails, and the order survives new columns.
    void gridSortIndicatorShowsTheRealOrder() {
        auto* grid = new ui::DBGrid(m_window.get());
        m_window->layout()->addWidget(grid);
        grid->setDataSet(m_query.get());
        grid->setColumns({{"ID", QStringLiteral("Código"), 80, "", true},
                          {"NOME", QStringLiteral("Nome"), 0, "", false}});
        // Switches the title handler from sorting to failing between the two clicks.
        bool falha = false;
        grid->OnTitleClick = [&](ui::DBGrid& g, int column) {
            if (falha) {
                throw std::runtime_error("Não ordenou");
            }
            // The order is given by field name and not by column index, which lets the arrow
            // follow NOME when the columns change places.
            g.setSortOrder(g.columns()[static_cast<std::size_t>(column)].FieldName,
                           Qt::DescendingOrder);
        };
        showActive();
        QHeaderView* header = grid->horizontalHeader();
        // -1 means that no section carries the arrow.
        QCOMPARE(header->sortIndicatorSection(), -1);
        const auto clica = [&](int section) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
        };
        clica(1);
        QCOMPARE(header->sortIndicatorSection(), 1);
        // Qt's own flip gives ascending to a newly clicked title, so descending shows that the
        // handler's order won.
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        falha = true;
        clica(0);
        QCOMPARE(m_errors, QStringList{"Não ordenou"});
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        grid->setColumns({{"NOME", QStringLiteral("Nome"), 0, "", false},
                          {"ID", QStringLiteral("Código"), 50, "", true}});
        // NOME moved from index 1 to 0, and the arrow went with it.
        QCOMPARE(header->sortIndicatorSection(), 0);
    }

    // Columns as wide as their longest text when they fit; the widest give way when
    // they do not, and the columns then fill the grid's width without going past it.
    void gridColumnsFitTheirContents_data() {
        // largura is the window's width in pixels; cabe tells whether the long name must then fit
        // whole in its column.
        QTest::addColumn<int>("largura");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("cabe") << 600 << true;
        QTest::newRow("estreita") << 360 << false;
    }
    void gridColumnsFitTheirContents() {
        QFETCH(int, largura);
        QFETCH(bool, cabe);
        const QString longo = QStringLiteral("ALMOXARIFADO CENTRAL DE MATERIAIS E SERVIÇOS");
        m_query->Edit();
        m_query->FieldByName("NOME").SetAsString(longo.toStdString());
        // The long name goes into the first row, where the query stands after opening;
        // CancelUpdates at the end drops it.
        m_query->Post();
        auto* grid = new ui::DBGrid(m_window.get());
        m_window->layout()->addWidget(grid);
        grid->setDataSet(m_query.get());
        grid->setColumns({{"ID", QStringLiteral("Código"), 0, "", true},
                          {"NOME", QStringLiteral("Nome"), 0, "", false},
                          {"CODIGO", QStringLiteral("Cód."), 0, "", false}});
        m_window->resize(largura, 300);
        showActive();
        // Called once the window is on screen, when the viewport has the width the columns are to
        // share.
        grid->fitColumnsToContents();
        const int texto = grid->fontMetrics().horizontalAdvance(longo);
        const int soma = grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2);
        QVERIFY2(soma <= grid->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(soma).arg(grid->viewport()->width())));
        // Allows up to three pixels of unused width but none too many: a viewport of 340 accepts
        // sums from 337 to 340.
        QCOMPARE(soma >= grid->viewport()->width() - 3, true);
        QCOMPARE(grid->columnWidth(1) > texto, cabe);
        // Holds for both widths: the narrow column keeps room for its title, and the long name
        // alone gives up space.
        QVERIFY(grid->columnWidth(0) >
                grid->fontMetrics().horizontalAdvance(QStringLiteral("Código")));
        // The grid keeps them fitted when it changes size.
        m_window->resize(largura + 200, 300);
        QCoreApplication::processEvents();
        // No second call to fitColumnsToContents is made, and here the sum has to match the
        // viewport exactly.
        QCOMPARE(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2),
                 grid->viewport()->width());
        m_query->CancelUpdates();
    }

    void controlsLetGoOfAQueryThatGoes() {
        auto* nome = new ui::DBEdit(m_window.get());
        auto* grid = new ui::DBGrid(m_window.get());
        nome->setDataField(m_query.get(), "NOME");
        grid->setDataSet(m_query.get());
        // Destroys the query while both controls are alive. They must drop their pointers to it,
        // or the calls below and the window's later destruction would reach a dead object.
        m_query.reset();
        QCOMPARE(grid->tableModel().rowCount(), 0);
        QVERIFY(grid->dataSet() == nullptr);
        QVERIFY(nome->dataLink().dataSet() == nullptr);
    }

private:
    // Focus changes work only in an active window, so tests that move the focus call this first. A
    // QVERIFY that fails in here records the failure but returns only from this helper, and the
    // calling test continues.
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Members are destroyed in reverse order of declaration, so the window goes before the query,
    // then the database, the connection and the installation, the same order as in cleanup and
    // cleanupTestCase.
    std::unique_ptr<nuvra::test::TestInstallation> m_installation;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_connection;
    std::unique_ptr<data::Database> m_database;
    std::unique_ptr<data::Query> m_query;
    std::unique_ptr<QWidget> m_window;
    QStringList m_errors;
};

// Supplies main with the application object the widgets need. The moc file is included after it
// because a class with Q_OBJECT in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestUi)
#include "tst_ui.moc"
