// The detail window on the real engine, offscreen: the close question, its
// three answers and when it is asked at all, a number field refusing
// letters, the view-only pass and its exact undoing (also after repeated
// view-only visits), Novo on a
// valid and an invalid record, the delete confirmation, a save that fails
// inside the transaction, the single run of the exit handler and the Enter
// key.
#include <QApplication>
#include <QRegularExpression>
#include <QtTest>

#include "framework_fixture.h"
#include "support/window_test_support.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"

using nuvra::test::FrameworkEnvironment;
using nuvra::test::RegistroQuery;
using nuvra::test::ScriptedAnswers;
using nuvra::test::TF_TesteDetalhe;
using nuvra::test::typeInto;
namespace ui = nuvra::ui;

// Makes the button type known to Qt's meta-type system, because addColumn and QFETCH carry the
// "answer" column of closeQuestion and excluiRegistro as a QVariant.
Q_DECLARE_METATYPE(ui::MessageButton)

class TestDetailGrid2 : public QObject {
    Q_OBJECT

private slots:
    // The environment is built once and shared by all tests here, so whatever a test changes in it
    // must be undone between tests: init() empties the error list and cleanup() resets the
    // records. With real loops refused, a test queues a driver before the call that shows the
    // window modally.
    void initTestCase() {
        ui::ModalRunner::setRefuseRealLoops(true);
        m_env = std::make_unique<FrameworkEnvironment>();
    }
    void cleanupTestCase() { m_env.reset(); }
    // Runs before each test and before each data row, so every row gets a fresh query and a fresh
    // window. The order matters: the query is created and opened first because the window is
    // constructed over it. The program number set here is the default, and a test that needs other
    // rights overwrites it before opening the window.
    void init() {
        ui::ModalRunner::resetCounters();
        m_env->errors.clear();
        m_registro = std::make_unique<RegistroQuery>();
        m_registro->Q_Registro.Open();
        m_window = std::make_unique<TF_TesteDetalhe>(m_registro->Q_Registro);
        m_window->CodigoPrograma = nuvra::test::kProgramaLivre;
    }
    // The two counters catch a modal run that no driver was queued for and a driver that was
    // queued but never ran, which would leave its checks unexecuted. The window goes before the
    // query it refers to, and the records are reset once both are gone.
    void cleanup() {
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        m_window.reset();
        m_registro.reset();
        m_env->resetRegistros();
    }

    // "shown" is the editor's text right after the first close, "stored" the name in the database
    // once the window is gone. They differ in the Cancelar row: the typed Facao is still in the
    // editor, but the second close is answered No, so Faca remains stored.
    void closeQuestion_data() {
        QTest::addColumn<ui::MessageButton>("answer");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Sim grava") << ui::Yes << false << "Facao"
                                   << "Facao";
        QTest::newRow("Não descarta") << ui::No << false << "Faca"
                                      << "Faca";
        QTest::newRow("Cancelar mantém a janela") << ui::Cancel << true << "Facao"
                                                  << "Faca";
    }
    void closeQuestion() {
        QFETCH(ui::MessageButton, answer);
        QFETCH(bool, staysOpen);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        // The second answer serves the Cancelar row, where the window survives the first close and
        // has to be closed again. In the other two rows the window is already gone and No stays
        // unused.
        ScriptedAnswers answers({answer, ui::No});
        bool openAfterFirstClose = false;
        QString textAfterFirstClose;
        // The driver runs inside AlteraRegistro, while the window is shown. It copies what it sees
        // into locals and the test compares them afterwards, since a failed QCOMPARE in a lambda
        // leaves the lambda and not the test function.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            QCOMPARE(QApplication::focusWidget(), m_window->ED_NOME);
            // Typed and never left: closing must still see the change.
            typeInto(m_window->ED_NOME, QStringLiteral("Facao"));
            dialog.close();
            openAfterFirstClose = dialog.isVisible();
            textAfterFirstClose = m_window->ED_NOME->text();
            if (dialog.isVisible()) {
                dialog.close();  // answered No the second time
            }
        });
        m_window->AlteraRegistro(m_registro->Q_Registro);
        QCOMPARE(openAfterFirstClose, staysOpen);
        QCOMPARE(textAfterFirstClose, shown);
        QVERIFY(!answers.asked.empty());
        // Entry 0 is the question of the first close, the one all three rows have in common; the
        // Cancelar row asks a second time.
        QCOMPARE(answers.asked[0].text,
                 QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(answers.asked[0].icon, ui::MessageIcon::Confirmation);
        QCOMPARE(answers.asked[0].buttons, ui::Yes | ui::No | ui::Cancel);
        QCOMPARE(QString::fromStdString(m_env->nome(1)), stored);
        // The dataset must agree with the database whichever way the window was left: back in
        // Browse, with the stored name in its current row and not a leftover of the edit.
        QCOMPARE(m_registro->Q_Registro.State(), nuvra::data::DataSetState::Browse);
        QCOMPARE(QString::fromStdString(m_registro->Q_Registro.FieldByName("NOME").AsString()),
                 stored);
        QVERIFY(m_env->errors.isEmpty());
    }

    // The script is empty because no question is expected. The check on windows left open proves
    // that the single close() was enough, so the missing question is not just a window that never
    // closed.
    void closingUnchangedAsksNothing() {
        ScriptedAnswers answers;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) { dialog.close(); });
        m_window->AlteraRegistro(m_registro->Q_Registro);
        QVERIFY(answers.asked.empty());
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    void viewOnlyLocksAndNovoRegistroRestores() {
        auto& w = *m_window;
        // The grid starts out writable so that both directions can be seen: the pass has to turn
        // it read-only, and undoing the pass has to turn it back.
        w.GR_Historico->setReadOnly(false);
        w.CodigoPrograma = nuvra::test::kProgramaSemAlterar;
        ScriptedAnswers answers;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            QVERIFY(!w.B_Novo->isEnabled());
            QVERIFY(!w.B_Grava->isEnabled());
            QVERIFY(!w.Novo1->isEnabled());
            QVERIFY(!w.Grava1->isEnabled());
            QVERIFY(!w.Adiciona1->isEnabled());
            QVERIFY(w.GR_Historico->readOnly());
            QVERIFY(w.B_Sair->isEnabled());
            QVERIFY(w.Sair1->isEnabled());
            QVERIFY(w.ED_NOME->isEnabled());  // edit fields are left as they are
            // A name is typed although saving is locked, then the window is left through the menu.
            // This shows that view-only closing drops the text without a question, even when an
            // editor really was changed.
            typeInto(w.ED_NOME, QStringLiteral("Outro nome"));
            w.Sair1->trigger();
            QVERIFY(!dialog.isVisible());
        });
        w.AlteraRegistro(m_registro->Q_Registro);
        QVERIFY(w.NO_Update);
        QVERIFY(answers.asked.empty());  // closing never asks to save
        QCOMPARE(m_env->nome(1), std::string("Faca"));
        QCOMPARE(m_registro->Q_Registro.State(), nuvra::data::DataSetState::Browse);
        QVERIFY(!w.OnShow);                              // set aside by the pass
        QCOMPARE(w.savedObjectsCount(), 1 + 3 + 5 + 1);  // show handler, 3 buttons, 5 items, grid
        // The first entry after the show handler is a button, so the saved list follows the order
        // of the tally above: 1 + 3 + 5 + 1 = 10 entries.
        QCOMPARE(QString::fromStdString(w.savedObject(1).SavedClass),
                 QStringLiteral("TSpeedButton"));

        // Taken after the view-only visit, whose pass set the handler aside, so the comparison
        // below measures what NovoRegistro alone adds. It rises by one only if the handler is
        // restored before the window is shown again.
        const int shown = w.showCount;
        w.CodigoPrograma = nuvra::test::kProgramaLivre;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            QVERIFY(w.B_Novo->isEnabled());
            QVERIFY(w.B_Grava->isEnabled());
            QVERIFY(!w.B_Extra->isEnabled());  // disabled before the pass: stays so
            QVERIFY(w.Novo1->isEnabled());
            QVERIFY(w.Grava1->isEnabled());
            QVERIFY(w.Exclui1->isEnabled());
            QVERIFY(!w.GR_Historico->readOnly());
            dialog.close();
        });
        // Has a No ready should closing the new record ask something; whether it does is not
        // checked here but in closeAsksOnlyAfterTheUsersChange.
        ScriptedAnswers discard({ui::No});
        w.NovoRegistro(m_registro->Q_Registro);
        QCOMPARE(w.showCount, shown + 1);  // the show handler is back
        QCOMPARE(w.savedObjectsCount(), 0);
        QVERIFY(!w.NO_Update);
    }

    // The same undoing as in the test above, reached through AlteraRegistro instead of
    // NovoRegistro. Both ways of opening the window have to restore the saved states before the
    // rights of the new visit are applied, otherwise the locks of the earlier visit would stay on.
    void viewOnlyThenAlteraRegistroStartsFromTheTrueStates() {
        auto& w = *m_window;
        w.CodigoPrograma = nuvra::test::kProgramaSemAlterar;
        ui::ModalRunner::queueDriver([](QDialog& dialog) { dialog.close(); });
        w.AlteraRegistro(m_registro->Q_Registro);
        QVERIFY(!w.OnShow);
        const int shown = w.showCount;
        w.CodigoPrograma = nuvra::test::kProgramaLivre;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            // Whoever may change the record gets the buttons the last visitor could not use.
            QVERIFY(w.B_Grava->isEnabled());
            QVERIFY(w.Novo1->isEnabled());
            QVERIFY(!w.B_Extra->isEnabled());
            dialog.close();
        });
        w.AlteraRegistro(m_registro->Q_Registro);
        QCOMPARE(w.showCount, shown + 1);
        QCOMPARE(w.savedObjectsCount(), 0);
    }

    // Two view-only visits in a row, then a new record: the second pass must not record the
    // states the first one locked as the window's own.
    void repeatedViewOnlyVisitsThenNovoRegistro() {
        auto& w = *m_window;
        w.GR_Historico->setReadOnly(false);
        w.CodigoPrograma = nuvra::test::kProgramaSemAlterar;
        // After the first visit the buttons are still locked and their true states exist only in
        // the saved list. If the second pass saved them again, it would store "disabled", and the
        // restore in NovoRegistro would then leave everything locked.
        for (int visita = 0; visita < 2; ++visita) {
            ui::ModalRunner::queueDriver([&](QDialog& dialog) {
                QVERIFY(!w.B_Grava->isEnabled());
                QVERIFY(!w.B_Novo->isEnabled());
                dialog.close();
            });
            w.AlteraRegistro(m_registro->Q_Registro);
        }
        w.CodigoPrograma = nuvra::test::kProgramaLivre;
        // Each flag starts with the opposite of the value expected below, so a driver that never
        // ran, or stopped early, makes the checks fail instead of letting them pass by accident.
        bool grava = false, novo = false, grava1 = false, novo1 = false, extra = true;
        bool gradeSomenteLeitura = true;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            grava = w.B_Grava->isEnabled();
            novo = w.B_Novo->isEnabled();
            grava1 = w.Grava1->isEnabled();
            novo1 = w.Novo1->isEnabled();
            extra = w.B_Extra->isEnabled();
            gradeSomenteLeitura = w.GR_Historico->readOnly();
            dialog.close();
        });
        w.NovoRegistro(m_registro->Q_Registro);
        QVERIFY(grava);
        QVERIFY(novo);
        QVERIFY(grava1);
        QVERIFY(novo1);
        QVERIFY(!extra);  // disabled by the window itself: stays so
        QVERIFY(!gradeSomenteLeitura);
    }

    // Closing asks about unsaved data only when the user changed a value: a new record's
    // defaults and what the show handler sets are not the user's.
    void closeAsksOnlyAfterTheUsersChange_data() {
        // Two ways of opening the window crossed with two kinds of user: one who types nothing and
        // one who types a name. An empty "digitado" means the driver leaves the editors alone, and
        // "pergunta" is true exactly where something was typed.
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("novo intocado") << true << QString() << false;
        QTest::newRow("alteração intocada") << false << QString() << false;
        QTest::newRow("novo digitado") << true << QStringLiteral("Serrote") << true;
        QTest::newRow("alteração digitada") << false << QStringLiteral("Serrote") << true;
    }
    void closeAsksOnlyAfterTheUsersChange() {
        QFETCH(bool, novo);
        QFETCH(QString, digitado);
        QFETCH(bool, pergunta);
        auto& w = *m_window;
        auto& q = m_registro->Q_Registro;
        // A rule of the show handler that fills a value, as a register's defaults do.
        w.OnShow = [&] {
            w.FormShow();
            q.FieldByName("VALOR").SetAsFloat(99);
            if (q.State() == nuvra::data::DataSetState::Insert) {
                q.FieldByName("ID").SetAsInteger(40);
                q.FieldByName("NOME").SetAsString("Novo");
            }
        };
        // The No is scripted for all four rows, also for those where no question may come. An
        // unwanted question therefore does not block the test but shows up in the comparison of
        // answers.asked with "pergunta".
        ScriptedAnswers answers({ui::No});
        bool fechou = false;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            if (!digitado.isEmpty()) {
                typeInto(w.ED_NOME, digitado);
            }
            dialog.close();
            fechou = !dialog.isVisible();
        });
        if (novo) {
            w.NovoRegistro(q);
        } else {
            w.AlteraRegistro(q);
        }
        QVERIFY(fechou);
        QCOMPARE(!answers.asked.empty(), pergunta);
        // Nothing was saved either way, and nothing waits in the cache.
        QCOMPARE(m_env->nome(1), std::string("Faca"));
        // The handler's 99 in VALOR and, for a new record, the whole inserted row must have been
        // thrown away on closing, including in the rows where nobody was asked about it.
        QVERIFY(!q.UpdatesPending());
        QCOMPARE(q.State(), nuvra::data::DataSetState::Browse);
        QVERIFY(m_env->errors.isEmpty());
    }

    // Letters never get into a number field; what is left that is no number is refused on
    // leaving with the field's caption, and never keeps the window from closing.
    void numberFieldTakesNoLetters() {
        auto& w = *m_window;
        ScriptedAnswers answers({ui::No});
        QString aposLetras;
        bool fechou = false;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            // Three attempts in a row: letters, which must not appear in the text at all; a lone
            // "-", which a number may begin with and so gets into the field; and a lone ",", which
            // is still there when the window is closed.
            typeInto(w.ED_VALOR, QStringLiteral("xyz"));
            aposLetras = w.ED_VALOR->text();
            typeInto(w.ED_VALOR, QStringLiteral("-"));
            // Moving the focus to the name is what triggers the check of "-". The events are
            // processed before the next typing so that the refusal is finished and does not mix
            // with the ",".
            w.ED_NOME->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            typeInto(w.ED_VALOR, QStringLiteral(","));
            w.Sair1->trigger();
            fechou = !dialog.isVisible();
        });
        w.AlteraRegistro(m_registro->Q_Registro);
        QVERIFY(!aposLetras.contains(QRegularExpression(QStringLiteral("[a-z]"))));
        QVERIFY(fechou);
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        // One message in all: the refusal of "-". Closing with "," in the field adds neither a
        // second refusal nor the question about unsaved data.
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(answers.asked[0].text,
                 QStringLiteral("\"-\" não é um número válido para \"Valor\"."));
        QCOMPARE(answers.asked[0].icon, ui::MessageIcon::Warning);
        // Neither "-" nor "," reached the record: VALOR still holds the 12.5 it was opened with.
        QCOMPARE(m_registro->Q_Registro.FieldByName("VALOR").AsFloat(), 12.5);
    }

    // Two different refusals: "X" is turned down when the field is left, which logs no error,
    // while the empty name gets as far as the database and comes back as one logged error. In both
    // cases no record may be added.
    void novoSavesAndStartsANewRecord_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("errors");
        QTest::newRow("válido") << "Avental" << true << 0;
        QTest::newRow("recusado na saída do campo") << "X" << false << 0;
        QTest::newRow("recusado pelo banco (nome nulo)") << "" << false << 1;
    }
    void novoSavesAndStartsANewRecord() {
        QFETCH(QString, nome);
        QFETCH(bool, saved);
        QFETCH(int, errors);
        auto& w = *m_window;
        // This test does not look at the questions asked, so the list of answers is empty and No
        // is given as the second argument.
        ScriptedAnswers answers({}, ui::No);
        int shownBefore = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& q = m_registro->Q_Registro;
            // The key is set directly on the dataset, while value and name go through the editors
            // as a user would enter them. The "7,5" typed with a decimal comma is the 7.5 read
            // from the field further down.
            q.FieldByName("ID").SetAsInteger(10);
            typeInto(w.ED_VALOR, QStringLiteral("7,5"));
            // Typing a letter and deleting it again leaves the name empty but touched, so the
            // field goes through the editing a user would do and is not simply one that was never
            // filled.
            if (nome.isEmpty()) {
                typeInto(w.ED_NOME, QStringLiteral("a"));
                QTest::keyClick(w.ED_NOME, Qt::Key_Backspace);
            } else {
                typeInto(w.ED_NOME, nome);
            }
            // Both counts are read right before the click, so that earlier showings and focus
            // changes do not enter into the comparison.
            shownBefore = w.showCount;
            const int exitsBefore = w.exitCount;
            w.B_Novo->click();
            QCOMPARE(w.exitCount, exitsBefore + 1);  // the exit handler ran once
            // After a good save the window stays open on the next new record: the show handler has
            // run once more for it, the name is empty again and there was one commit.
            if (saved) {
                QCOMPARE(q.State(), nuvra::data::DataSetState::Insert);
                QVERIFY(q.FieldByName("NOME").IsNull());
                QCOMPARE(w.showCount, shownBefore + 1);
                QCOMPARE(w.commits, 1);
            } else {
                QCOMPARE(w.showCount, shownBefore);
                // Either editing state will do, since what counts is that the record is still open
                // for correction with the typed values in it.
                QVERIFY(q.State() == nuvra::data::DataSetState::Insert ||
                        q.State() == nuvra::data::DataSetState::Edit);
                QCOMPARE(QString::fromStdString(q.FieldByName("NOME").AsString()), nome);
                QCOMPARE(q.FieldByName("VALOR").AsFloat(), 7.5);
                // The focus stays on the field for the user to fix it.
                QCOMPARE(QApplication::focusWidget(), w.ED_NOME);
            }
            dialog.close();
        });
        w.NovoRegistro(m_registro->Q_Registro);
        QCOMPARE(m_env->count("ID = 10"), saved ? 1 : 0);
        QCOMPARE(m_env->errors.size(), errors);
        // The condition "1 = 1" counts the whole table: 3 records at the start, 4 after the valid
        // row. It is not 5 because the second new record, begun by the successful save, is dropped
        // when the window closes.
        QCOMPARE(m_env->count("1 = 1"), saved ? 4 : 3);
    }

    // The commit handler is made to write to record 2 and then fail, so the save fails after both
    // records were changed. Finding both old names in the database shows that the two writes share
    // one transaction, and the window must keep its text and its Edit state so the user can try
    // again.
    void failedSaveRollsBackEverythingAndKeepsTheInput() {
        auto& w = *m_window;
        ScriptedAnswers answers({}, ui::No);
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            w.commitStatement = "UPDATE TESTE.REGISTRO SET NOME = 'mexido' WHERE ID = 2";
            w.commitFailure = "Erro ao comunicar com o servidor";
            typeInto(w.ED_NOME, QStringLiteral("Faca nova"));
            w.B_Grava->click();
            QVERIFY(dialog.isVisible());
            QCOMPARE(m_registro->Q_Registro.State(), nuvra::data::DataSetState::Edit);
            QCOMPARE(w.ED_NOME->text(), QStringLiteral("Faca nova"));
            QCOMPARE(m_env->nome(1), std::string("Faca"));
            QCOMPARE(m_env->nome(2), std::string("Luva"));  // OnCommit's own write went too
            // Fixed, the next save goes through.
            w.commitFailure.clear();
            w.commitStatement.clear();
            // The second attempt uses the menu item instead of the button, and this time the
            // window closes by itself, which a successful save does and the failed one above must
            // not do.
            w.Grava1->trigger();
            QVERIFY(!dialog.isVisible());
        });
        w.AlteraRegistro(m_registro->Q_Registro);
        QCOMPARE(m_env->errors, QStringList{QStringLiteral("Erro ao comunicar com o servidor")});
        QCOMPARE(m_env->nome(1), std::string("Faca nova"));
        QVERIFY(!m_registro->Q_Registro.UpdatesPending());
        // The failed attempt counts as well: one call of the commit handler for the button and one
        // for the menu item. The error list above holds a single entry, from the first of them.
        QCOMPARE(w.commits, 2);
        QVERIFY(!w.lastCommitWasDelete);
    }

    // In the third row the deletion is confirmed but the commit handler fails, so the record must
    // come back although the answer was Sim.
    void excluiRegistro_data() {
        QTest::addColumn<ui::MessageButton>("answer");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Sim") << ui::Yes << "" << true;
        QTest::newRow("Não") << ui::No << "" << false;
        QTest::newRow("OnCommit falha") << ui::Yes << "Registro em uso" << false;
    }
    void excluiRegistro() {
        QFETCH(ui::MessageButton, answer);
        QFETCH(QString, failure);
        QFETCH(bool, deleted);
        auto& w = *m_window;
        auto& q = m_registro->Q_Registro;
        // ExcluiRegistro works without showing the window, as the last check confirms, so the
        // commit handler is armed here explicitly and not by way of a visit.
        w.armCommit();
        w.commitFailure = failure.toStdString();
        // The deletion applies to the current row, so the cursor is placed on record 2 first.
        q.Locate("ID", nuvra::engine::Value(2));
        ScriptedAnswers answers({answer});
        const bool ran = ui::EventGuard::run([&] { w.ExcluiRegistro(q); });
        // The guard returns false when the action ended in an error. Answering Não is a normal
        // end, so it returns true there too, although nothing was deleted.
        QCOMPARE(ran, failure.isEmpty());
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(answers.asked[0].text, QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(answers.asked[0].buttons, ui::Yes | ui::No);
        QCOMPARE(m_env->count("ID = 2"), deleted ? 0 : 1);
        // The dataset has to follow the database: 3 records less the deleted one, or all 3 again
        // when the failed commit is taken back, with no deletion left waiting in the cache.
        QCOMPARE(q.RecordCount(), deleted ? 2 : 3);
        QVERIFY(!q.UpdatesPending());
        QCOMPARE(w.commits, answer == ui::Yes ? 1 : 0);
        QCOMPARE(w.lastCommitWasDelete, answer == ui::Yes);
        QCOMPARE(m_env->errors.size(), failure.isEmpty() ? 0 : 1);
        QVERIFY(!m_window->isVisible());
    }

    // The program number is the one without restrictions, so the locked buttons come from
    // ConsultaRegistro itself and not from missing rights. The lock must be lifted once the call
    // returns, otherwise the next visit in the same window could not save.
    void consultaRegistroDisablesSavingOnlyWhileShown() {
        auto& w = *m_window;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            QVERIFY(!w.B_Grava->isEnabled());
            QVERIFY(!w.B_Novo->isEnabled());
            QVERIFY(!w.Grava1->isEnabled());
            QVERIFY(!w.Novo1->isEnabled());
            QCOMPARE(m_registro->Q_Registro.State(), nuvra::data::DataSetState::Browse);
            dialog.close();
        });
        w.ConsultaRegistro(m_registro->Q_Registro);
        QVERIFY(w.B_Grava->isEnabled() && w.B_Novo->isEnabled() && w.Grava1->isEnabled() &&
                w.Novo1->isEnabled());
    }

    void enterKeyMovesOnExceptInMemosAndWrapsGridColumns() {
        auto& w = *m_window;
        // The line break typed into the memo below is a change by the user, so the close at the
        // end may ask about saving; No discards it.
        ScriptedAnswers answers({}, ui::No);
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            QCOMPARE(QApplication::focusWidget(), w.ED_NOME);
            QTest::keyClick(w.ED_NOME, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w.ED_VALOR);
            // The keypad's Enter is a different key code from Return, so one step uses each of
            // them.
            QTest::keyClick(w.ED_VALOR, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(QApplication::focusWidget(), w.ED_OBS);
            QTest::keyClick(w.ED_OBS, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w.ED_OBS);  // a new line instead
            QCOMPARE(w.ED_OBS->toPlainText(), QStringLiteral("\n"));
            w.GR_Historico->setFocus();
            // Starting from column 1, the first Return goes to 2, the last column, and the second
            // wraps to 0. The focus does not leave the grid at the end of the row, unlike in the
            // edit fields above.
            w.GR_Historico->setSelectedColumn(1);
            QTest::keyClick(w.GR_Historico, Qt::Key_Return);
            QCOMPARE(w.GR_Historico->selectedColumn(), 2);
            QTest::keyClick(w.GR_Historico, Qt::Key_Return);
            QCOMPARE(w.GR_Historico->selectedColumn(), 0);
            QCOMPARE(QApplication::focusWidget(), w.GR_Historico);
            dialog.close();
        });
        w.AlteraRegistro(m_registro->Q_Registro);
    }

private:
    // Members are destroyed in reverse order, so the window goes before the query and the query
    // before the environment with its connection, the same order that cleanup() and
    // cleanupTestCase() follow.
    std::unique_ptr<FrameworkEnvironment> m_env;
    std::unique_ptr<RegistroQuery> m_registro;
    std::unique_ptr<TF_TesteDetalhe> m_window;
};

QTEST_MAIN(TestDetailGrid2)
#include "tst_detail_grid2.moc"
