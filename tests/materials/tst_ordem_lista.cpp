// The materials list keeps its rows in place across the user's own writes, on
// a plant with more materials of the user's groups than one page holds: a
// material saved through the detail window or blocked through the reason
// prompt stays where it was, focused, with the same rows before it, when the
// list is read again (the next page, the block's reload, a refresh). The
// server writes an updated row somewhere else in its table, so an order that
// came from the table's storage would move the material away.
#include <QtTest>
#include <algorithm>
#include <tuple>

#include "engine/params.h"
#include "framework/tf_motivo_bloqueio.h"
#include "materials/tf_suprimentos.h"
#include "materials/tf_suprimentos_detalhe/tf_suprimentos_detalhe.h"
#include "modulo_na_planta.h"
#include "support/window_test_support.h"
#include "ui/db_grid.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
using nuvra::engine::Params;
using nuvra::materials::TF_Suprimentos;
using nuvra::test::MessageRecorder;

namespace {

std::vector<std::int64_t> codigos(nuvra::data::Query& q) {
    std::vector<std::int64_t> out;
    const int atual = q.RecNo();
    for (int i = 1; i <= q.RecordCount(); ++i) {
        q.SetRecNo(i);
        out.push_back(q.FieldByName("CODIGO_MATERIAL").AsInteger());
    }
    q.SetRecNo(atual);
    return out;
}

std::vector<std::int64_t> primeiros(const std::vector<std::int64_t>& lista, std::size_t n) {
    return {lista.begin(), lista.begin() + static_cast<std::ptrdiff_t>(std::min(n, lista.size()))};
}

}  // namespace

class TestOrdemLista : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    QStringList m_errors;

    std::int64_t count(const std::string& sql, const Params& params = {}) {
        return m_connection->query(sql, params)[0][0].asInteger();
    }
    std::int64_t motivo(const char* tipo) {
        return count(
            "SELECT MIN(ID_MOTIVO_BLOQUEIO_MATERIAL) FROM NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL "
            "WHERE TIPO = :t AND ATIVO = 1",
            Params{{"t", tipo}});
    }
    // Blocks or unblocks the list's current material through the prompt, as the user does.
    void bloqueia(TF_Suprimentos& w, std::int64_t idMotivo) {
        ui::ModalRunner::queueDriver([idMotivo](QDialog& d) {
            auto& prompt = static_cast<nuvra::framework::TF_Motivo_Bloqueio&>(d);
            QTest::keyClicks(prompt.edtMotivo, QString::number(idMotivo));
            QTest::keyClick(prompt.edtMotivo, Qt::Key_Return);
        });
        w.b_bloquear->click();
    }

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        m_plant = std::make_unique<nuvra::test::TestPlant>(nuvra::test::plantEngineOfRun(), 260);
        m_connection = m_plant->connect();
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
        m_connection->execute(
            "UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1, "
            "FAIXA_NUMERICA_ATIVAR = 0");
        // No publication peer: a save ends with its own transaction.
        m_connection->execute(
            "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = NULL WHERE UPPER(NOME) = "
            "'TALVENORWEBHOOKS'");
        m_connection->execute("COMMIT");
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    void init() {
        m_errors.clear();
        ui::ModalRunner::resetCounters();
    }
    void cleanup() {
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
    }

    // Saved in the detail window: the next page, and a refresh, find it where it was.
    void savedMaterialStaysInPlace() {
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        QVERIFY(q.RecordCount() >= 100);
        const std::vector<std::int64_t> antes = codigos(q);
        const int linha = 31;
        q.SetRecNo(linha);
        const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
        // The save needs one default purchase unit, the material's main unit.
        const Params p{{"c", codigo}};
        m_connection->execute(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 0 WHERE CODIGO_MATERIAL = :c",
            p);
        m_connection->execute(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 1 WHERE CODIGO_MATERIAL = "
            ":c AND UNIDADE_MEDIDA_CONVERSAO = (SELECT CODIGO_UNIDADE_MEDIDA FROM "
            "NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c)",
            p);
        m_connection->execute("COMMIT");
        QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.CONVERSAO_UNIDADE WHERE UNIDADE_DEFAULT = "
                       "1 AND CODIGO_MATERIAL = :c",
                       p),
                 1);

        auto* d = w.F_SuprimentosDetalhe();
        bool fechou = false;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            q.FieldByName("OBSERVACAO").SetAsString("GRAVADO NA LISTA ORDENADA");
            d->B_Grava->click();
            fechou = !dialog.isVisible();
        });
        w.B_Altera->click();
        QVERIFY2(fechou, qPrintable(r.texts().join('\n') + m_errors.join('\n')));
        QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c AND "
                       "OBSERVACAO = 'GRAVADO NA LISTA ORDENADA'",
                       p),
                 1);

        // Scrolled to the end: the next page is read with the ones before it.
        w.dados().CarregaProximaPagina();
        QVERIFY(q.RecordCount() > 100);
        QCOMPARE(q.FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
        QCOMPARE(q.RecNo(), linha);
        QCOMPARE(primeiros(codigos(q), antes.size()), antes);

        // "Localizar", here or on another workstation, reads the same first page.
        w.btnLocalizarClick();
        QCOMPARE(primeiros(codigos(q), antes.size()), antes);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }

    // Blocked and unblocked through the prompt: the reload stays on it, in its place; also
    // in a list the user sorted by a column whose rows tie, which family, group and code
    // put in order.
    void blockedMaterialStaysInPlace_data() {
        QTest::addColumn<QString>("coluna");
        QTest::newRow("without an order of the user's") << QString();
        QTest::newRow("sorted by family") << QStringLiteral("FAMILIA");
    }
    void blockedMaterialStaysInPlace() {
        QFETCH(QString, coluna);
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        if (!coluna.isEmpty()) {
            const auto& colunas = w.cxGridTV->columns();
            const auto it = std::find_if(colunas.begin(), colunas.end(), [&](const auto& c) {
                return c.FieldName == coluna.toStdString();
            });
            QVERIFY(it != colunas.end());
            w.cxGridTV->OnTitleClick(*w.cxGridTV, static_cast<int>(it - colunas.begin()));
            using Chave = std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t>;
            std::vector<Chave> chaves;
            for (int i = 1; i <= q.RecordCount(); ++i) {
                q.SetRecNo(i);
                chaves.emplace_back(q.FieldByName("FAMILIA").AsString(),
                                    q.FieldByName("CODIGO_FAMILIA").AsInteger(),
                                    q.FieldByName("CODIGO_GRUPO").AsInteger(),
                                    q.FieldByName("CODIGO_MATERIAL").AsInteger());
            }
            QVERIFY(std::is_sorted(chaves.begin(), chaves.end()));
            // Rows that tie on the family, which only the tie-break keeps in place.
            QVERIFY(
                std::adjacent_find(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) {
                    return std::get<0>(a) == std::get<0>(b);
                }) != chaves.end());
        }
        QVERIFY(q.RecordCount() >= 100);
        const std::vector<std::int64_t> antes = codigos(q);
        int linha = 41;
        q.SetRecNo(linha);
        while (q.FieldByName("TIPO").AsString() != "D" && linha < 100) {
            q.SetRecNo(++linha);
        }
        QCOMPARE(q.FieldByName("TIPO").AsString(), std::string("D"));
        const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();

        bloqueia(w, motivo("B"));
        QCOMPARE(q.FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
        QCOMPARE(q.FieldByName("TIPO").AsString(), std::string("B"));
        QCOMPARE(q.RecNo(), linha);
        QCOMPARE(w.b_bloquear->text(), QStringLiteral("Des&bloquear"));
        QCOMPARE(codigos(q), antes);

        bloqueia(w, motivo("D"));
        QCOMPARE(q.FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
        QCOMPARE(q.FieldByName("TIPO").AsString(), std::string("D"));
        QCOMPARE(q.RecNo(), linha);
        QCOMPARE(codigos(q), antes);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }
};

QTEST_MAIN(TestOrdemLista)
#include "tst_ordem_lista.moc"
