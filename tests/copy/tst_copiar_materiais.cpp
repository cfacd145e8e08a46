// The copy of materials on a demo plant, offscreen, with a loopback
// integration peer: a material with its conversions, equivalent units, stock
// rows, observations and sales product (with every child table) copied and
// compared table by table with its origin; copies that fail halfway (a key
// clash in a child table, the peer down or refusing) leaving no row behind;
// the kinds "Serviço" and "Produto"; the refusals of bad input; the OK/Cancel
// base that stays open when the focused field refuses its exit; the list
// that opens the screen and stands on the copy; the texts in three languages.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

#include "components/num_edit.h"
#include "data/database.h"
#include "data/silent_abort.h"
#include "engine/connection.h"
#include "engine/params.h"
#include "framework/tf_pesquisa_global.h"
#include "framework/tfilter.h"
#include "materials/tf_copiar_materiais.h"
#include "materials/tf_suprimentos.h"
#include "modulo_na_planta.h"
#include "support/loopback_http_server.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"
#include "support/test_plant_qt.h"
#include "support/window_test_support.h"
#include "text/language.h"
#include "ui/dialog_service.h"
#include "ui/language_switcher.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
using nuvra::engine::Params;
using nuvra::engine::Value;
using nuvra::materials::TF_Copiar_Materiais;
using nuvra::materials::TF_Suprimentos;

using nuvra::test::leaveTo;
using nuvra::test::MessageRecorder;
using nuvra::test::reactivate;
using nuvra::test::typeInto;

namespace {

// The tables a copy writes: name, the column that ties a row to its material
// or product, and the row's own key (empty: the tie is the key).
struct Tabela {
    const char* nome;
    const char* vinculo;
    const char* chave;
    bool doProduto;
};
const std::vector<Tabela> kTabelas = {
    {"NUVRA_MAT.CONVERSAO_UNIDADE", "CODIGO_MATERIAL", "", false},
    {"NUVRA_MAT.UNIDADE_EQUIVALENTE", "CODIGO_MATERIAL", "ID_UNIDADE_EQUIVALENTE", false},
    {"NUVRA_MAT.ESTOQUE", "CODIGO_MATERIAL", "", false},
    {"NUVRA_MAT.OBSERVACAO_MATERIAL", "CODIGO_MATERIAL", "ID_OBSERVACAO_MATERIAL", false},
    {"NUVRA_VEN.COMPOSICAO", "SEQUENCIAL_PRODUTO", "SEQUENCIAL_COMPOSICAO", true},
    {"NUVRA_VEN.COMPOSICAO_RASTREABILIDADE", "SEQUENCIAL_PRODUTO", "ID_COMPOSICAO_RASTREABILIDADE",
     true},
    {"NUVRA_VEN.GRUPO_PRODUTO", "SEQUENCIAL_PRODUTO", "ID_GRUPO_PRODUTO", true},
    {"NUVRA_VEN.PRODUTO_PCP", "SEQUENCIAL_PRODUTO", "ID_PRODUTO_PCP", true},
    {"NUVRA_VEN.COMPOSICAO_CERTIFICADO", "SEQUENCIAL_PRODUTO", "ID_COMPOSICAO_CERTIFICADO", true},
    {"NUVRA_VEN.TABELA_NUTRICIONAL", "SEQUENCIAL_PRODUTO", "ID_TABELA_NUTRICIONAL", true},
    {"NUVRA_VEN.PRODUTO_SIMILAR_PALLET", "SEQUENCIAL_PRODUTO", "ID_PRODUTO_SIMILAR_PALLET", true},
    {"NUVRA_VEN.COTA_VENDA_PRODUTO", "SEQUENCIAL_PRODUTO", "ID_COTA_VENDA_PRODUTO", true},
};

// Material columns a copy does not take from its origin: the key, the
// server's stamps (a new row gets its own creation stamp and no change
// stamp), and the columns outside the copied list.
const std::set<std::string> kMaterialNaoCopiado = {
    "CODIGO_MATERIAL",      "DATA_CRIACAO",        "USUARIO_CRIACAO",    "DATA_ALTERACAO",
    "USUARIO_ALTERACAO",    "PADRAO_CODIGO_BARRA", "CODIGO_PRODUTO_ANP", "DESCRICAO_PRODUTO_ANP",
    "ANP_PERCENTUAL_MIXGN", "PAPEL_IMUNE",         "NUMERO_RECOPI",      "QUANTIDADE_SERVICO",
    "TIPO_SERVICO",         "ID_CODIGO_ATIVIDADE"};
// Product columns a copy does not take from its origin: the new keys and the
// columns outside the copied list.
const std::set<std::string> kProdutoNaoCopiado = {"SEQUENCIAL_PRODUTO",
                                                  "CODIGO_PRODUTO",
                                                  "CODIGO_MATERIAL",
                                                  "CODIGO_BARRA",
                                                  "PADRAO_CODIGO_BARRA",
                                                  "ID_GENERO_ITEM",
                                                  "ID_CLASSIFICACAO_ITEM_NFE",
                                                  "CODIGO_EX_IPI",
                                                  "CODIGO_LST",
                                                  "ALIQUOTA_ICMS_INTERNO",
                                                  "CODIGO_PRODUTO_ANP",
                                                  "DESCRICAO_PRODUTO_ANP",
                                                  "ANP_PERCENTUAL_MIXGN",
                                                  "FORMA_COMPRA",
                                                  "PERTENCE_VARIAS_FAMILIAS",
                                                  "EXIGE_EXPEDIR_TODAS_ETIQUETAS",
                                                  "MULTIPLAS_ETQ_EXPEDICAO",
                                                  "IMPRIMIR_ETIQUETA_PRODUCAO",
                                                  "EPDV_QUANTIDADE_SECUNDARIA",
                                                  "ID_LAYOUT_ETQ_INTERNA",
                                                  "FORMA_MOVIMENTACAO",
                                                  "TIPO_PECA",
                                                  "INF_PESO_BRUTO_FECHA_ROMANEIO",
                                                  "TARA_VARA",
                                                  "VALIDAR_LIMITE_PESO",
                                                  "TIPO_LIMITE_PESO",
                                                  "PESO_EXPED_MINIMO",
                                                  "PESO_EXPED_MAXIMO",
                                                  "UTILIZA_RECIPIENTE_INDUSTRIAL",
                                                  "MULTIPLAS_ETQ_EXPEDICAO_IMP"};

}  // namespace

class TestCopiarMateriais : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    QStringList m_errors;
    std::int64_t m_material = 0;  // the origin of the copies, with a sales product
    std::int64_t m_produto = 0;   // its product's SEQUENCIAL_PRODUTO
    std::int64_t m_servico = 0;   // a service

    void executa(const std::string& sql, const Params& params = {}) {
        m_connection->execute(sql, params);
        m_connection->execute("COMMIT");
    }
    Value valor(const std::string& sql, const Params& params = {}) {
        const auto linhas = m_connection->query(sql, params);
        return linhas.empty() ? Value() : linhas[0][0];
    }
    std::int64_t conta(const std::string& sql, const Params& params = {}) {
        return valor(sql, params).asInteger();
    }
    // The rows of a statement as text, one line each ("COLUNA=valor|..."), the
    // columns named in `fora` left out, sorted.
    QStringList linhas(const std::string& sql, const Params& params,
                       const std::set<std::string>& fora) {
        auto st = m_connection->prepare(sql);
        st->execute(params);
        QStringList resultado;
        while (st->next()) {
            QStringList campos;
            for (std::size_t i = 0; i < st->columns().size(); ++i) {
                const std::string& nome = st->columns()[i].name;
                if (fora.count(nome)) {
                    continue;
                }
                const Value v = st->value(i);
                campos << QString::fromStdString(nome + "=" + (v.isNull() ? "<null>" : v.asText()));
            }
            resultado << campos.join('|');
        }
        resultado.sort();
        return resultado;
    }
    // Row counts of every table a copy writes.
    std::map<std::string, std::int64_t> contagens() {
        std::map<std::string, std::int64_t> c;
        for (const char* t : {"NUVRA_MAT.MATERIAL", "NUVRA_VEN.PRODUTO"}) {
            c[t] = conta(std::string("SELECT COUNT(*) FROM ") + t);
        }
        for (const Tabela& t : kTabelas) {
            c[t.nome] = conta(std::string("SELECT COUNT(*) FROM ") + t.nome);
        }
        return c;
    }
    void apontaApi(const std::string& url) {
        executa(
            "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = :url, USUARIO = 'integracao', SENHA = "
            "'Segr3do' WHERE UPPER(NOME) = 'TALVENORWEBHOOKS'",
            Params{{"url", url.empty() ? Value() : Value(url)}});
    }
    void faixas(bool ativas, std::int64_t ini = 0, std::int64_t fim = 0) {
        executa(
            "UPDATE NUVRA.CONFIG_NUVRA SET FAIXA_NUMERICA_ATIVAR = :a, "
            "FAIXA_NUMERICA_SUPRIMENTO_INI = :i, FAIXA_NUMERICA_SUPRIMENTO_FIM = :f, "
            "FAIXA_NUMERICA_SERVICO_INI = :i, FAIXA_NUMERICA_SERVICO_FIM = :f",
            Params{{"a", ativas ? 1 : 0}, {"i", ini}, {"f", fim}});
    }
    std::int64_t produtoDe(std::int64_t material) {
        return conta(
            "SELECT MIN(SEQUENCIAL_PRODUTO) FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :m",
            Params{{"m", material}});
    }

    // Gives the origin a value in columns the demo leaves empty and two or more rows in every
    // table a copy takes along, and one supplier link (which a copy leaves behind).
    void preparaOrigem() {
        const auto escolha = m_connection->query(
            "SELECT M.CODIGO_MATERIAL FROM NUVRA_MAT.MATERIAL M WHERE M.TIPO_MATERIAL = 'M' "
            "AND EXISTS (SELECT 1 FROM NUVRA_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = "
            "M.CODIGO_MATERIAL AND P.CODIGO_PRODUTO = TO_CHAR(M.CODIGO_MATERIAL)) ORDER BY 1");
        QVERIFY(!escolha.empty());
        m_material = escolha[0][0].asInteger();
        m_produto = produtoDe(m_material);
        const Params mp{{"m", m_material}, {"p", m_produto}};
        executa(
            "UPDATE NUVRA_MAT.MATERIAL SET ABC = 'A', ENDERECAMENTO = 'RUA 3', CODIGO_BARRA = "
            "'7891234', USUARIO_VISTO = 'VISTORIA', CODIGO_ANTIGO = 'ANT-9', OBSERVACAO = 'OBS "
            "ORIGEM', COMPOSICAO1 = 'C1', COMPOSICAO2 = 'C2', COMPOSICAO3 = 'C3', ARQUIVO1 = "
            "'a1.pdf', ARQUIVO5 = 'a5.pdf', NCM = '02011000', CONTROLA_COTA_CONSUMO = 1, "
            "TEMPO_REQUISICAO_MATERIAL = 7, ANTIGO_PRECO_VISTA = 3.25, ANTIGO_CUSTO_MERCADO = "
            "1.5, LARGURA = 12.5, RAZAO_SOCIAL_FABRICANTE = 'FABRICA', CGC_FABRICANTE = '123', "
            "PAIS_ORIGEM = 'BRASIL', CODIGO_LST = 1401, ALIQUOTA_ICMS_INTERNO = 17, CODIGO_EX_IPI "
            "= '01', ULTIMA_CONFERENCIA = TRUNC(SYSDATE) - 3, PRECO_REVENDA = 9.9, "
            "CONSUMO_ABC = 4.5, SITUACAO = 'D' WHERE CODIGO_MATERIAL = :m",
            mp);
        executa(
            "UPDATE NUVRA_VEN.PRODUTO SET ESPECIE_VOLUME = 'CAIXA', MARCA = 'MARCA', "
            "DESCRICAO_EXPORTACAO = 'EXPORT', EMBALAGEM = 'PAPEL', REGISTRO_ROTULO = 'R-1', "
            "DESCRICAO_MINISTERIO = 'MIN', NBM = '0201', OBSERVACAO = 'OBS PRODUTO', "
            "INGREDIENTES = 'CARNE', CPE = 'CPE1', HAM = 'H1', DIAS_INCUBACAO = 2, PRECO_VENDA = "
            "19.9, TARA_BALANCIM = 0.25, CALCULA_VALIDADE_SOBRE = 'P', TIPO = 'P' WHERE "
            "SEQUENCIAL_PRODUTO "
            "= :p",
            mp);
        const std::int64_t outro = conta(
            "SELECT MIN(SEQUENCIAL_PRODUTO) FROM NUVRA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO <> :p",
            mp);
        // Product codes are text, and not every one is a number (a pack of a material
        // is coded after it): the copy's checks of a code must not read them as numbers.
        executa(
            "UPDATE NUVRA_VEN.PRODUTO SET CODIGO_PRODUTO = CODIGO_PRODUTO || '-CX' WHERE "
            "SEQUENCIAL_PRODUTO = :f",
            Params{{"f", outro}});
        const Params filho{{"p", m_produto}, {"f", outro}};
        // Ids far above what the sequences give in a test.
        for (int i = 1; i <= 2; ++i) {
            const Params n{{"p", m_produto}, {"f", outro}, {"i", 900000 + i}, {"m", m_material}};
            executa(
                "INSERT INTO NUVRA_VEN.COMPOSICAO (SEQUENCIAL_COMPOSICAO, SEQUENCIAL_PRODUTO, "
                "SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE, BAIXA_ESTOQUE, BONIFICADO, "
                "PERCENTUAL_FINANCEIRO, PERCENTUAL_PESO) VALUES (:i, :p, :f, :i / 1000, 1, 0, "
                "12.5, 50)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.COMPOSICAO_RASTREABILIDADE (ID_COMPOSICAO_RASTREABILIDADE, "
                "SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (:i, :p, :f)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, "
                "PRODUTO_SUBSTITUIDO) VALUES (:i, :p, :f)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.PRODUTO_PCP (ID_PRODUTO_PCP, SEQUENCIAL_PRODUTO, ID_IDIOMA, "
                "DESCRICAO, DESCRICAO_MINISTERIO) VALUES (:i, :p, :i - 899999, 'PCP ' || :i, "
                "'MIN ' || :i)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.COMPOSICAO_CERTIFICADO (ID_COMPOSICAO_CERTIFICADO, "
                "SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL) VALUES (:i, :p, 'CERT ' "
                "|| :i, 2, 40)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.TABELA_NUTRICIONAL (ID_TABELA_NUTRICIONAL, "
                "SEQUENCIAL_PRODUTO, CODIGO, DESCRICAO, QUANTIDADE, PERCENTUAL_DIARIO) VALUES (:i, "
                ":p, :i - 899990, 'NUTRI ' || :i, '10 g', 3)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.PRODUTO_SIMILAR_PALLET (ID_PRODUTO_SIMILAR_PALLET, "
                "SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (:i, :p, :f)",
                n);
            executa(
                "INSERT INTO NUVRA_VEN.COTA_VENDA_PRODUTO (ID_COTA_VENDA_PRODUTO, "
                "SEQUENCIAL_PRODUTO, ID_COTA_VENDA) VALUES (:i, :p, :i - 899000)",
                n);
            executa(
                "INSERT INTO NUVRA_MAT.UNIDADE_EQUIVALENTE (ID_UNIDADE_EQUIVALENTE, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO, "
                "METODO_CONVERSAO_UNIDADE) VALUES (:i, :m, DECODE(:i, 900001, 'CX', 'DZ'), :i - "
                "899988, DECODE(:i, 900001, 'E', 'A'))",
                n);
            executa(
                "INSERT INTO NUVRA_MAT.OBSERVACAO_MATERIAL (ID_OBSERVACAO_MATERIAL, "
                "CODIGO_MATERIAL, DATA, USUARIO, OBSERVACAO) VALUES (:i, :m, TRUNC(SYSDATE) - :i "
                "+ 899990, 'AUTOR' || :i, 'OBSERVAÇÃO ' || :i)",
                n);
        }
        (void)filho;
        // Stock rows in two warehouses; purchase units with a default other than the main one.
        executa(
            "INSERT INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
            "CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO, XYZ) SELECT :m, "
            "A.CODIGO_ALMOXARIFADO, M.CODIGO_UNIDADE_MEDIDA, 5, 50, 1, 'Y' FROM "
            "NUVRA_MAT.ALMOXARIFADO A, NUVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :m AND NOT "
            "EXISTS (SELECT 1 FROM NUVRA_MAT.ESTOQUE E WHERE E.CODIGO_MATERIAL = :m AND "
            "E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO)",
            mp);
        executa(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 0 WHERE CODIGO_MATERIAL = :m",
            mp);
        executa(
            "INSERT INTO NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
            "FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT :m, U.CODIGO_UNIDADE_MEDIDA, 24, 1 FROM "
            "NUVRA_MAT.UNIDADE_MEDIDA U WHERE U.CODIGO_UNIDADE_MEDIDA = 'CX' AND NOT EXISTS "
            "(SELECT 1 FROM NUVRA_MAT.CONVERSAO_UNIDADE C WHERE C.CODIGO_MATERIAL = :m AND "
            "C.UNIDADE_MEDIDA_CONVERSAO = 'CX')",
            mp);
        executa(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 1 WHERE CODIGO_MATERIAL = :m "
            "AND UNIDADE_MEDIDA_CONVERSAO = 'CX'",
            mp);
        executa(
            "INSERT INTO NUVRA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
            "CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_MATERIAL_FORNECEDOR) SELECT "
            "900001, MIN(CODIGO_FORNECEDOR), :m, 'DO FORNECEDOR', 'F-1' FROM "
            "NUVRA_MAT.FORNECEDOR",
            mp);
        m_servico =
            conta("SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'S'");
        QVERIFY(m_servico > 0);
    }

    // Copies `origem` on a copy screen of that kind as a user does: the origin typed and
    // left (the new code is proposed), OK. Returns the new code shown.
    std::int64_t copia(const std::string& tipo, std::int64_t origem) {
        TF_Copiar_Materiais w(nullptr, tipo);
        w.show();
        reactivate(w);
        typeInto(w.edt_CodigoOrigem, QString::number(origem));
        leaveTo(w.edt_NovoCodigo);
        const auto novo = static_cast<std::int64_t>(w.edt_NovoCodigo->Value());
        w.SpeedButton2->click();
        QCoreApplication::processEvents();
        [&] { QVERIFY(w.isVisible()); }();
        return novo;
    }

    // Compares the copy `novo` with its origin table by table.
    void comparaComOrigem(std::int64_t origem, std::int64_t produtoOrigem, std::int64_t novo) {
        const std::string material = "SELECT * FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c";
        const QStringList copiaMaterial =
            linhas(material, Params{{"c", novo}}, kMaterialNaoCopiado);
        QCOMPARE(copiaMaterial.size(), 1);
        QCOMPARE(copiaMaterial, linhas(material, Params{{"c", origem}}, kMaterialNaoCopiado));
        // The server's stamps of a new row: created now, never changed.
        QVERIFY(!valor("SELECT DATA_CRIACAO FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                       Params{{"c", novo}})
                     .isNull());
        QVERIFY(valor("SELECT DATA_ALTERACAO FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                      Params{{"c", novo}})
                    .isNull());

        const std::int64_t produto = produtoDe(novo);
        QVERIFY(produto > 0);
        QVERIFY(produto != produtoOrigem);
        const std::string sqlProduto =
            "SELECT * FROM NUVRA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :p";
        QCOMPARE(linhas(sqlProduto, Params{{"p", produto}}, kProdutoNaoCopiado),
                 linhas(sqlProduto, Params{{"p", produtoOrigem}}, kProdutoNaoCopiado));
        const auto novasChaves = m_connection->query(
            "SELECT CODIGO_PRODUTO, CODIGO_MATERIAL, CODIGO_BARRA FROM NUVRA_VEN.PRODUTO WHERE "
            "SEQUENCIAL_PRODUTO = :p",
            Params{{"p", produto}})[0];
        for (const Value& v : novasChaves) {
            QCOMPARE(QString::fromStdString(v.asText()), QString::number(novo));
        }
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :c",
                       Params{{"c", novo}}),
                 1);

        for (const Tabela& t : kTabelas) {
            const std::int64_t deOrigem = t.doProduto ? produtoOrigem : origem;
            const std::int64_t daCopia = t.doProduto ? produto : novo;
            const std::string sql =
                std::string("SELECT * FROM ") + t.nome + " WHERE " + t.vinculo + " = :v";
            std::set<std::string> fora{t.vinculo};
            if (*t.chave) {
                fora.insert(t.chave);
            }
            const QStringList esperadas = linhas(sql, Params{{"v", deOrigem}}, fora);
            QVERIFY2(esperadas.size() >= 2, t.nome);
            QCOMPARE(linhas(sql, Params{{"v", daCopia}}, fora), esperadas);
            if (*t.chave) {
                // Every copied row has a key of its own, none of the origin's.
                const std::string chaves = std::string("SELECT ") + t.chave + " FROM " + t.nome +
                                           " WHERE " + t.vinculo + " = :v";
                std::set<std::int64_t> antigas;
                for (const auto& l : m_connection->query(chaves, Params{{"v", deOrigem}})) {
                    antigas.insert(l[0].asInteger());
                }
                std::set<std::int64_t> novas;
                for (const auto& l : m_connection->query(chaves, Params{{"v", daCopia}})) {
                    QVERIFY2(!antigas.count(l[0].asInteger()), t.nome);
                    novas.insert(l[0].asInteger());
                }
                QCOMPARE(novas.size(), static_cast<std::size_t>(esperadas.size()));
            }
        }
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = "
                       ":c",
                       Params{{"c", novo}}),
                 0);
    }

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        const auto engine = nuvra::test::plantEngineOfRun();
        m_plant = std::make_unique<nuvra::test::TestPlant>(engine, 120);
        m_connection = m_plant->connect();
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
        executa("UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1");
        faixas(false);
        preparaOrigem();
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
        faixas(false);
        apontaApi({});
    }
    void cleanup() {
        ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
        QVERIFY(!nuvra::data::Database::Find("Data_Base")->InTransaction());
    }

    // A material with every table a copy takes along: the copy holds the same values under
    // new keys, its suppliers are not copied, and the peer hears of it as an insert.
    void copiaTabelaPorTabela() {
        nuvra::test::LoopbackHttpServer peer(
            nuvra::test::ScriptedReply{200,
                                       "OK",
                                       {{"Content-Type", "application/json"}},
                                       R"({"status":"OK","mensagem":"recebido"})"});
        apontaApi(peer.url("/webhooks/"));
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        const std::int64_t novo = copia("Material", m_material);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(r.texts(),
                 QStringList{QStringLiteral("Operação concluída com sucesso! \rNovo Material "
                                            "cadastrado.")});
        QCOMPARE(r.asked[0].title, QStringLiteral(".:: Informação ::."));
        comparaComOrigem(m_material, m_produto, novo);
        const auto pedidos = peer.requests();
        QCOMPARE(pedidos.size(), std::size_t(1));
        QVERIFY2(pedidos[0].body.find("\"operacao\":\"insert\"") != std::string::npos,
                 pedidos[0].body.c_str());
        QVERIFY(pedidos[0].body.find("\"id_integracao\":" + std::to_string(novo) + ",") !=
                std::string::npos);
    }

    // A copy that fails after some tables were written, or whose publication fails, leaves
    // no row of the new code in any table; the message names the kind and the failure.
    void falhaNoMeioNaoDeixaNada_data() {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("chave repetida na tabela nutricional")
            << "chave" << QStringLiteral("Problemas ao Copiar Material\r");
        QTest::newRow("integração fora do ar")
            << "fora"
            << QStringLiteral(
                   "Problemas ao Copiar Material\rErro ao comunicar com o "
                   "WebHooks \r");
        QTest::newRow("integração recusa")
            << "recusa"
            << QStringLiteral(
                   "Problemas ao Copiar Material\rErro ao comunicar com o "
                   "WebHooks \rcódigo de família desconhecido");
    }
    void falhaNoMeioNaoDeixaNada() {
        QFETCH(QString, falha);
        QFETCH(QString, mensagem);
        std::unique_ptr<nuvra::test::ClosedLoopbackPort> fechada;
        std::unique_ptr<nuvra::test::LoopbackHttpServer> peer;
        if (falha == "chave") {
            // The next key of the nutrition table is already taken by another product's row.
            const std::int64_t proxima =
                conta("SELECT NUVRA_VEN.SQ_TABELA_NUTRICIONAL.NEXTVAL FROM DUAL") + 1;
            executa(
                "INSERT INTO NUVRA_VEN.TABELA_NUTRICIONAL (ID_TABELA_NUTRICIONAL, "
                "SEQUENCIAL_PRODUTO, DESCRICAO) SELECT :i, MAX(SEQUENCIAL_PRODUTO), 'OCUPA' FROM "
                "NUVRA_VEN.PRODUTO",
                Params{{"i", proxima}});
        } else if (falha == "fora") {
            fechada = std::make_unique<nuvra::test::ClosedLoopbackPort>();
            apontaApi("http://127.0.0.1:" + std::to_string(fechada->port()) + "/webhooks/");
        } else {
            peer = std::make_unique<nuvra::test::LoopbackHttpServer>(nuvra::test::ScriptedReply{
                200,
                "OK",
                {{"Content-Type", "application/json"}},
                R"({"status":"ERRO","mensagem":"código de família desconhecido"})"});
            apontaApi(peer->url("/webhooks/"));
        }
        const auto antes = contagens();
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        const std::int64_t novo = copia("Material", m_material);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(r.asked.size(), std::size_t(1));
        QVERIFY2(r.asked[0].text.startsWith(mensagem), qPrintable(r.asked[0].text));
        QCOMPARE(r.asked[0].title, QStringLiteral(".:: Erro ::."));
        QCOMPARE(r.asked[0].icon, ui::MessageIcon::Error);
        QCOMPARE(contagens(), antes);
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                       Params{{"c", novo}}),
                 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :c OR "
                       "CODIGO_MATERIAL = :c",
                       Params{{"c", novo}}),
                 0);
        if (falha == "chave") {
            executa("DELETE FROM NUVRA_VEN.TABELA_NUTRICIONAL WHERE DESCRICAO = 'OCUPA'");
        }
    }

    // A service is copied without its publication; a sales product is copied from its own
    // code, with its material, and published.
    void servicoEProduto_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<int>("publicacoes");
        QTest::newRow("Serviço") << QStringLiteral("Serviço")
                                 << QStringLiteral(
                                        "Operação concluída com sucesso! \rNovo Serviço "
                                        "cadastrado.")
                                 << 0;
        QTest::newRow("Produto") << QStringLiteral("Produto")
                                 << QStringLiteral(
                                        "Operação concluída com sucesso! \rNovo Produto "
                                        "cadastrado.")
                                 << 1;
    }
    void servicoEProduto() {
        QFETCH(QString, tipo);
        QFETCH(QString, sucesso);
        QFETCH(int, publicacoes);
        nuvra::test::LoopbackHttpServer peer(
            nuvra::test::ScriptedReply{200,
                                       "OK",
                                       {{"Content-Type", "application/json"}},
                                       R"({"status":"OK","mensagem":"recebido"})"});
        apontaApi(peer.url("/webhooks/"));
        const bool servico = tipo == QStringLiteral("Serviço");
        const std::int64_t origem = servico ? m_servico : m_material;
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        const std::int64_t novo = copia(tipo.toStdString(), origem);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(r.texts().join("//"), sucesso);
        QCOMPARE(valor("SELECT TIPO_MATERIAL FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                       Params{{"c", novo}})
                     .asText(),
                 valor("SELECT TIPO_MATERIAL FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                       Params{{"c", origem}})
                     .asText());
        QCOMPARE(static_cast<int>(peer.requests().size()), publicacoes);
        if (!servico) {
            comparaComOrigem(m_material, m_produto, novo);
        }
    }

    // Bad input is refused with its message and nothing is written.
    void entradaRecusada_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("origem");  // typed; "material", "servico": the fixture's
        QTest::addColumn<QString>("novo");    // typed over the proposal; empty: keep it
        QTest::addColumn<bool>("faixasAtivas");
        QTest::addColumn<QString>("mensagem");  // the boxes shown, "//" between them
        QTest::addColumn<QString>("erro");      // what reaches the error window
        // Leaving an unknown origin is refused and empties it; OK then finds no origin.
        const QString semOrigem =
            QStringLiteral("Operação não realizada!\rCadastro de origem deve ser informado.");
        QTest::newRow("origem inexistente")
            << "Material"
            << "987654"
            << "" << false << "Material não cadastrado.//" + semOrigem << "";
        QTest::newRow("serviço na tela de material")
            << "Material"
            << "servico"
            << "" << false << "Material não cadastrado.//" + semOrigem << "";
        QTest::newRow("produto inexistente")
            << "Produto"
            << "987654"
            << "" << false << "Produto não cadastrado.//" + semOrigem << "";
        QTest::newRow("sem origem") << "Material"
                                    << "0"
                                    << "" << false
                                    << "Operação não realizada!\rCadastro de origem deve ser "
                                       "informado."
                                    << "";
        QTest::newRow("novo código já usado") << "Material"
                                              << "material"
                                              << "servico" << false << ""
                                              << "Código digitado já existe.";
        QTest::newRow("novo código negativo")
            << "Material"
            << "material"
            << "-5" << false
            << "Operação não realizada!\rNovo Código deve ser um número de 1 a 9999999999."
            << "";
        QTest::newRow("novo código fora da faixa")
            << "Material"
            << "material"
            << "5" << true
            << "ATENÇÃO: Não é permitido gravar este Suprimento! O Código: 5 está fora da faixa "
               "permitida 990000 a 990100. Verifique nos Parâmetros de Suprimentos."
            << "";
        QTest::newRow("faixa vazia propõe 0")
            << "Serviço"
            << "servico"
            << "" << true
            << "ATENÇÃO: Não é permitido gravar este Serviço! O Código: 0 está fora da faixa "
               "permitida 990000 a 990100. Verifique nos Parâmetros de Suprimentos."
            << "";
    }
    void entradaRecusada() {
        QFETCH(QString, tipo);
        QFETCH(QString, origem);
        QFETCH(QString, novo);
        QFETCH(bool, faixasAtivas);
        QFETCH(QString, mensagem);
        QFETCH(QString, erro);
        const auto codigo = [&](const QString& t) {
            return t == "material"  ? QString::number(m_material)
                   : t == "servico" ? QString::number(m_servico)
                                    : t;
        };
        if (faixasAtivas) {
            faixas(true, 990000, 990100);
        }
        const auto antes = contagens();
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        TF_Copiar_Materiais w(nullptr, tipo.toStdString());
        w.show();
        reactivate(w);
        typeInto(w.edt_CodigoOrigem, codigo(origem));
        leaveTo(w.edt_NovoCodigo);
        if (!novo.isEmpty() && w.edt_NovoCodigo->hasFocus()) {
            typeInto(w.edt_NovoCodigo, codigo(novo));
        }
        w.SpeedButton2->click();
        QCoreApplication::processEvents();
        QVERIFY(w.isVisible());
        QCOMPARE(r.texts().join("//"), mensagem);
        QCOMPARE(m_errors, erro.isEmpty() ? QStringList() : QStringList{erro});
        m_errors.clear();
        QCOMPARE(contagens(), antes);
        QVERIFY(w.copiasFeitas().empty());
    }

    // Letters never get into the code fields.
    void letrasNaoEntram() {
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        TF_Copiar_Materiais w(nullptr, "Material");
        w.show();
        reactivate(w);
        typeInto(w.edt_CodigoOrigem, QStringLiteral("12ab3"));
        QCOMPARE(w.edt_CodigoOrigem->text(), QStringLiteral("123"));
        typeInto(w.edt_NovoCodigo, QStringLiteral("x7y"));
        QCOMPARE(w.edt_NovoCodigo->text(), QStringLiteral("7"));
    }

    // The codes are shown and read in the plant's form whatever the workstation's locale:
    // grouped with full stops, a typed full stop taken as the (refused) decimal comma.
    void numerosNaFormaDaPlanta() {
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        struct Locale {
            QLocale antes;
            Locale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
            ~Locale() { QLocale::setDefault(antes); }
        } ingles;
        TF_Copiar_Materiais w(nullptr, "Material");
        w.show();
        reactivate(w);
        w.edt_NovoCodigo->SetValue(1234567);
        QCOMPARE(w.edt_NovoCodigo->paintedText(), QStringLiteral("1.234.567"));
        typeInto(w.edt_CodigoOrigem, QStringLiteral("10.000"));
        QCOMPARE(w.edt_CodigoOrigem->text(), QStringLiteral("10000"));
        QCOMPARE(w.edt_CodigoOrigem->paintedText(), QStringLiteral("10.000"));
    }

    // The origin search (button or F3) lists the kind's records; the chosen code goes into
    // the field and its description and a new code follow.
    void pesquisaDaOrigem_data() {
        QTest::addColumn<bool>("f3");
        QTest::newRow("botão") << false;
        QTest::newRow("F3") << true;
    }
    void pesquisaDaOrigem() {
        QFETCH(bool, f3);
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        TF_Copiar_Materiais w(nullptr, "Material");
        w.show();
        reactivate(w);
        QString sql;
        ui::ModalRunner::queueDriver([&](QDialog& busca) {
            auto& pesquisa = static_cast<nuvra::framework::TF_PesquisaGlobal&>(busca);
            sql = QString::fromStdString(pesquisa.Query.SQLText());
            for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next()) {
                if (pesquisa.valorDaColuna(1).asText() == std::to_string(m_material)) {
                    break;
                }
            }
            pesquisa.B_OK->click();
        });
        if (f3) {
            w.edt_CodigoOrigem->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(w.edt_CodigoOrigem, Qt::Key_F3);
        } else {
            w.b_CodigoOrigem->click();
        }
        QVERIFY(sql.contains(QStringLiteral("M.TIPO_MATERIAL = 'M'")));
        QCOMPARE(static_cast<std::int64_t>(w.edt_CodigoOrigem->Value()), m_material);
        QCOMPARE(w.txt_DescricaoOrigem->text().toStdString(),
                 valor("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                       Params{{"c", m_material}})
                     .asText());
        QVERIFY(w.edt_NovoCodigo->Value() > 0);
        QCOMPARE(static_cast<std::int64_t>(w.edt_NovoCodigo->Value()), w.vSQ_Material);
        QVERIFY(r.texts().isEmpty());
    }

    // Cancela (and OK of the base dialog) run the focused field's exit step first: a refused
    // exit keeps the window open with the focus on the field; once it passes, Cancela closes.
    void saidaRecusadaMantemAberta() {
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        TF_Copiar_Materiais w(nullptr, "Material");
        w.show();
        reactivate(w);
        typeInto(w.edt_CodigoOrigem, QStringLiteral("987654"));
        w.SpeedButton1->click();
        QCoreApplication::processEvents();
        QVERIFY(w.isVisible());
        QVERIFY(w.edt_CodigoOrigem->hasFocus());
        QCOMPARE(r.texts(), QStringList{QStringLiteral("Material não cadastrado.")});
        QCOMPARE(w.edt_CodigoOrigem->Value(), 0.0);
        w.SpeedButton1->click();
        QCoreApplication::processEvents();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    // The base dialog itself: OK with a field whose exit step refuses, or whose value is out
    // of its range, stays open on that field; with the field in order it closes with OK.
    void baseFilter5RespeitaASaida_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("recusada pelo passo de saída") << "13" << false;
        QTest::newRow("fora do intervalo") << "99" << false;
        QTest::newRow("aceita") << "7" << true;
    }
    void baseFilter5RespeitaASaida() {
        QFETCH(QString, valor);
        QFETCH(bool, fecha);
        struct Dialogo : nuvra::framework::TFilter5 {
            nuvra::components::TNumEdit* campo;
            QLineEdit* outro;
            Dialogo() {
                auto* layout = new QVBoxLayout(clientArea());
                campo = new nuvra::components::TNumEdit(clientArea());
                campo->SetDecimals(0);
                campo->SetMinValue(1);
                campo->SetMaxValue(50);
                outro = new QLineEdit(clientArea());
                layout->addWidget(campo);
                layout->addWidget(outro);
                campo->OnExit = [this](nuvra::components::TNumEdit& c) {
                    runExitStep(&c, [&c] {
                        if (c.Value() == 13) {
                            throw nuvra::SilentAbort();
                        }
                    });
                };
            }
        } d;
        d.show();
        reactivate(d);
        typeInto(d.campo, valor);
        d.SpeedButton2->click();
        QCoreApplication::processEvents();
        QCOMPARE(d.isVisible(), !fecha);
        if (fecha) {
            QCOMPARE(d.result(), int(QDialog::Accepted));
        } else {
            QVERIFY(d.campo->hasFocus());
        }
    }

    // "&Copiar" of the list opens the copy screen for the kind shown; after the copy the
    // list is read again and stands on the new material.
    void listaAbreECopiaEFicaNaCopia() {
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        TF_Suprimentos w;
        w.show();
        QVERIFY(w.B_Copiar->isVisibleTo(&w));
        QVERIFY(w.Copiar1->isVisible() && w.Copiar1->isEnabled());
        QCOMPARE(w.Copiar1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        // The user maintains the origin's family and group, and looks for the origin by its code.
        executa(
            "INSERT INTO NUVRA_MAT.GRUPO_USUARIO (USUARIO, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "MANUTENCAO) SELECT TRIM(USER), M.CODIGO_FAMILIA, M.CODIGO_GRUPO, 1 FROM "
            "NUVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :m AND NOT EXISTS (SELECT 1 FROM "
            "NUVRA_MAT.GRUPO_USUARIO G WHERE G.USUARIO = TRIM(USER) AND G.CODIGO_FAMILIA = "
            "M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO)",
            Params{{"m", m_material}});
        executa(
            "UPDATE NUVRA_MAT.GRUPO_USUARIO SET MANUTENCAO = 1 WHERE USUARIO = TRIM(USER) AND "
            "(CODIGO_FAMILIA, CODIGO_GRUPO) IN (SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM "
            "NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :m)",
            Params{{"m", m_material}});
        w.cbCampo->setCurrentIndex(w.cbCampo->findData(QStringLiteral("Código Material")));
        w.cbOperador->setCurrentIndex(w.cbOperador->findData(QStringLiteral(">=")));
        w.edtConteudo->setText(QString::number(m_material));
        w.btnLocalizar->click();
        QVERIFY(w.Q_Material().Locate("CODIGO_MATERIAL", Value(m_material)));
        std::int64_t origem = 0;
        std::int64_t novo = 0;
        QString titulo;
        QString descricao;
        ui::ModalRunner::queueDriver([&](QDialog& dialogo) {
            auto& c = static_cast<TF_Copiar_Materiais&>(dialogo);
            titulo = c.windowTitle();
            reactivate(c);
            // The screen comes with the selected material and a new code to accept.
            origem = static_cast<std::int64_t>(c.edt_CodigoOrigem->Value());
            descricao = c.txt_DescricaoOrigem->text();
            novo = static_cast<std::int64_t>(c.edt_NovoCodigo->Value());
            c.SpeedButton2->click();
            c.SpeedButton1->click();
        });
        w.B_Copiar->click();
        QCOMPARE(titulo, QStringLiteral("Copiar Material"));
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(origem, m_material);
        QCOMPARE(descricao.toStdString(),
                 valor("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                       Params{{"c", m_material}})
                     .asText());
        QVERIFY(novo > 0);
        QCOMPARE(r.texts(), QStringList{QStringLiteral(
                                "Operação concluída com sucesso! \rNovo Material cadastrado.")});
        comparaComOrigem(m_material, m_produto, novo);
        QCOMPARE(w.Q_Material().FieldByName("CODIGO_MATERIAL").AsInteger(), novo);

        // Services: the screen comes for the kind "Serviço", by the menu's shortcut entry.
        w.RadioButton3->click();
        ui::ModalRunner::queueDriver([&](QDialog& dialogo) {
            titulo = dialogo.windowTitle();
            static_cast<TF_Copiar_Materiais&>(dialogo).SpeedButton1->click();
        });
        w.Copiar1->trigger();
        QCOMPARE(titulo, QStringLiteral("Copiar Serviço"));
    }

    // The screen and its messages in Spanish and English.
    void idiomas_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("español") << nuvra::text::kSpanish << "Copiar Servicio"
                                 << "Código nuevo"
                                 << "Servicio no registrado.";
        QTest::newRow("english") << nuvra::text::kEnglish << "Copy Service"
                                 << "New code"
                                 << "Service not registered.";
    }
    void idiomas() {
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, rotulo);
        QFETCH(QString, mensagem);
        MessageRecorder r{ui::Ok};  // every box answered with its first button
        TF_Copiar_Materiais w(nullptr, "Serviço");
        ui::LanguageSwitcher::instance().setLanguage(idioma);
        w.show();
        reactivate(w);
        QCOMPARE(w.windowTitle(), titulo);
        QCOMPARE(w.Label2->text(), rotulo);
        typeInto(w.edt_CodigoOrigem, QStringLiteral("987654"));
        leaveTo(w.edt_NovoCodigo);
        QCOMPARE(r.texts(), QStringList{mensagem});
    }
};

QTEST_MAIN(TestCopiarMateriais)
#include "tst_copiar_materiais.moc"
