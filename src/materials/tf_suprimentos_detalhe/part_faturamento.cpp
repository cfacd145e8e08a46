// The material detail window's page "Faturamento": the billing switch, the
// sales product that a billing-enabled material carries (its line and ICMS
// group, the only product fields the material does not supply), and the
// button that writes the product from the material. A new product waits in
// the page until the button writes it, so that the user can still choose
// its line and ICMS group; switching billing off deletes it at once.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>

#include "data/database.h"
#include "data/field.h"
#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "materials/pesquisa_sub_registro.h"
#include "materials/produto_statements.h"
#include "tf_suprimentos_detalhe.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

bool editando(const data::Query& q) {
    return q.State() == data::DataSetState::Insert || q.State() == data::DataSetState::Edit;
}

// Runs `escrita` on the shared connection, in a transaction of its own unless one is open.
void emTransacao(const std::function<void()>& escrita) {
    if (data::Database* db = data::Database::Find("Data_Base")) {
        db->RunInTransaction(escrita);
    } else {
        escrita();
    }
}

void aviso(const std::string& texto) {
    ui::DialogService::warning(QString::fromStdString(texto));
}

}  // namespace

void TF_SuprimentosDetalhe::montaFaturamento() {
    Q_Produto.SetSQL(produtoStatement());
    buildUpd_Produto(Upd_Produto);
    Q_Produto.CachedUpdates = true;
    Q_Produto.UpdateObject = &Upd_Produto;
    Q_Produto.AfterInsert = [this](data::Query& q) { Q_ProdutoAfterInsert(q); };
    Q_Produto.BeforePost = [this](data::Query& q) { Q_ProdutoBeforePost(q); };
    Q_Produto.AfterPost = [this](data::Query& q) { Q_ProdutoAfterPost(q); };

    auto* pagina = new QVBoxLayout(TabFaturamento);
    DBCheckFaturamento = new ui::DBCheckBox(TabFaturamento);
    DBCheckFaturamento->ValueChecked = "1";
    DBCheckFaturamento->ValueUnchecked = "0";
    DBCheckFaturamento->setObjectName(QStringLiteral("DBCheckFaturamento"));
    DBCheckFaturamento->setDataField(&m_material, "HABILITA_FATURAMENTO");
    pagina->addWidget(DBCheckFaturamento);

    auto* form = new QFormLayout();
    pagina->addLayout(form);
    auto par = [&](Caption caption, const char* nome, const char* codigo, const char* nomeTexto,
                   const char* texto, ui::DBEdit*& descricao) {
        auto* linha = new QHBoxLayout();
        auto* e = new ui::DBEdit(TabFaturamento);
        e->setObjectName(QString::fromUtf8(nome));
        e->setDataField(&Q_Produto, codigo);
        linha->addWidget(e);
        descricao = new ui::DBEdit(TabFaturamento);
        descricao->setObjectName(QString::fromUtf8(nomeTexto));
        descricao->setDataField(&Q_Produto, texto);
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
        linha->addWidget(descricao, 2);
        form->addRow(static_cast<QWidget*>(rotulo(TabFaturamento, caption, e)), linha);
        return e;
    };
    DBEditLinha = par(Caption::Linha, "DBEditLinha", "CODIGO_LINHA", "DBEditDescricaoLinha",
                      "DESCRICAO_LINHA", DBEditDescricaoLinha);
    DBEditGrupoIcmsProduto = par(Caption::GrupoIcmsProduto, "DBEditGrupoIcmsProduto",
                                 "CODIGO_GRUPO_ICMS", "DBEditDescricaoGrupoIcmsProduto",
                                 "DESCRICAO_GRUPO_ICMS", DBEditDescricaoGrupoIcmsProduto);
    BtnGerarProduto = new QPushButton(TabFaturamento);
    BtnGerarProduto->setObjectName(QStringLiteral("BtnGerarProduto"));
    pagina->addWidget(BtnGerarProduto, 0, Qt::AlignLeft);
    pagina->addStretch();

    // The search writes into the product row, which must be in edit for it.
    btnPesquisaLinha = botaoPesquisa(DBEditLinha, [this] {
        editaProduto();
        return PesquisaGlobal(
            "SELECT /*PRG# 1733*/ descricao \"Descrição\", Codigo_Linha \"Código\" "
            "FROM NUVRA_VEN.Linha",
            false);
    });
    btnPesquisaGrupoIcmsProduto = botaoPesquisa(DBEditGrupoIcmsProduto, [this] {
        editaProduto();
        const engine::Value v = PesquisaGlobal(
            "SELECT /*PRG# 1733*/ descricao \"Descrição\", Codigo_Grupo_Icms \"Código\" "
            "FROM NUVRA_VEN.Grupo_Icms",
            false);
        return v.isNull() ? v : engine::Value(v.asInteger());
    });
    DBEditLinha->OnExit = [this](QWidget* s) { LinhaExit(s); };
    DBEditGrupoIcmsProduto->OnExit = [this](QWidget* s) { GrupoIcmsProdutoExit(s); };

    connect(DBCheckFaturamento, &QCheckBox::clicked, this,
            ui::guarded([this] { DBCheckFaturamentoClick(); }));
    connect(BtnGerarProduto, &QPushButton::clicked, this,
            ui::guarded([this] { BtnGerarProdutoClick(); }));
}

void TF_SuprimentosDetalhe::retranslateFaturamento() {
    DBCheckFaturamento->setText(tr("Habilita para o Faturamento"));
    // What the button does is kept apart from its caption, which follows the language.
    BtnGerarProduto->setText(BtnGerarProduto->property("atualizar").toBool()
                                 ? tr("Atualizar Produto")
                                 : tr("Gerar Produto"));
}

bool TF_SuprimentosDetalhe::produtoExiste() const {
    // A row refused on its first write waits in the cache as an insert: not stored yet.
    return Q_Produto.Active() && !Q_Produto.IsEmpty() &&
           Q_Produto.State() != data::DataSetState::Insert &&
           Q_Produto.CurrentUpdateStatus() != data::UpdateStatus::Inserted;
}

void TF_SuprimentosDetalhe::EstadoFaturamento() {
    const bool fatura =
        m_material.Active() && m_material.FieldByName("HABILITA_FATURAMENTO").AsInteger() == 1;
    for (QWidget* w :
         {static_cast<QWidget*>(DBEditLinha), static_cast<QWidget*>(DBEditGrupoIcmsProduto)}) {
        habilita(w, fatura);
    }
    btnPesquisaLinha->setEnabled(fatura);
    btnPesquisaGrupoIcmsProduto->setEnabled(fatura);
    // Whoever may only look at the material writes no product either.
    BtnGerarProduto->setEnabled(fatura && B_Grava->isEnabled());
    BtnGerarProduto->setProperty("atualizar", fatura && produtoExiste());
    BtnGerarProduto->setText(fatura && produtoExiste() ? tr("Atualizar Produto")
                                                       : tr("Gerar Produto"));
}

void TF_SuprimentosDetalhe::editaProduto() {
    if (!Q_Produto.Active()) {
        abre(Q_Produto);
    }
    // Without a row there is nothing to edit; billing on always has one (new or stored).
    if (!editando(Q_Produto) && !Q_Produto.IsEmpty()) {
        Q_Produto.Edit();
    }
}

void TF_SuprimentosDetalhe::Q_ProdutoAfterInsert(data::Query& q) {
    data::Query& m = m_material;
    const auto copia = [&](const char* destino, const char* origem) {
        q.FieldByName(destino).SetValue(m.FieldByName(origem).Value());
    };
    q.FieldByName("sequencial_produto")
        .SetAsInteger(static_cast<std::int64_t>(db::ProximoSequencial("NUVRA_VEN.SQ_PRODUTO")));
    q.FieldByName("codigo_produto")
        .SetAsString(std::to_string(m.FieldByName("codigo_material").AsInteger()));
    copia("descricao", "nome");
    for (const char* campo : {"codigo_material",
                              "codigo_almoxarifado",
                              "classificacao_fiscal",
                              "codigo_unidade_medida",
                              "peso_bruto",
                              "peso_liquido",
                              "DESTACA_IPI_BASE_CALCULO_ICMS",
                              "CODIGO_BARRA",
                              "PADRAO_CODIGO_BARRA",
                              "CODIGO_IDENTIFICACAO",
                              "CODIGO_GRUPO",
                              "CODIGO_FAMILIA",
                              "CODIGO_MARCA",
                              "ID_TIPO_ITEM_EFD",
                              "ID_GENERO_ITEM",
                              "ID_CLASSIFICACAO_ITEM_NFE",
                              "CODIGO_EX_IPI",
                              "CODIGO_LST",
                              "ALIQUOTA_ICMS_INTERNO",
                              "CODIGO_PRODUTO_ANP",
                              "DESCRICAO_PRODUTO_ANP",
                              "ANP_PERCENTUAL_MIXGN",
                              "FORMA_COMPRA",
                              "SEQUENCIAL_GRUPO_ICMS"}) {
        copia(campo, campo);
    }
    copia("MARCA", "DESCRICAO_MARCA");
    if (data::isBlank(q.FieldByName("descricao_faturamento"))) {
        copia("descricao_faturamento", "NOME");
    }
    const engine::Value familia = m.FieldByName("CODIGO_FAMILIA").Value();
    q.FieldByName("tipo").SetValue(
        db::BuscaValor("NUVRA_MAT.Familia", "tipo_produto", "Codigo_Familia", {}, familia));
    q.FieldByName("codigo_linha")
        .SetValue(db::BuscaValor("NUVRA_MAT.Familia F, NUVRA_VEN.Linha L", "L.Codigo_Linha",
                                 "F.Codigo_Familia", "L.Sequencial_Linha = F.Sequencial_Linha",
                                 familia));

    const std::pair<const char*, engine::Value> fixos[] = {
        {"tributa_ipi", 0},
        {"aliquota_ipi", 0},
        {"quantidade_caixa", 1},
        {"substituicao_pis_cofins", 0},
        {"substituicao_retencao", 0},
        {"volume", 0},
        {"converte_caixa", "A"},
        {"romaneio_composicao", 0},
        {"metodo_conversao_unidade", "E"},
        {"desconta_diferenca_icms", 0},
        {"credito_presumido", 0},
        {"comestivel", 0},
        {"embalagem_individual", 0},
        {"embalagem_coletiva", 0},
        {"tipo_frete", "C"},
        {"tipo_classificacao", "CCO"},
        {"utiliza_pagamento_icms", 0},
        {"PERMITE_CARREGAR_PRODUCAO_DIA", 0},
        {"TARA_PRODUCAO", 0},
        {"PRINCIPAL", 1},
        {"natureza", "P"},
        {"quantidade_minima_pecas", 1},
        {"quantidade_maxima_pecas", 99},
        {"RENDIMENTO_PADRAO", 0},
        {"PERMITE_PESO_PADRAO", 0},
        {"EMITIR_ETIQUETA", 0},
        {"SEXO", "S"},
        {"PERMITE_PEDIDO_SEM_LEITOR", 1},
        {"MOVIMENTACAO_PRODUCAO", "M"},
        {"TIPO_UNIDADE_EXPEDICAO", "U"},
        {"TARA_GANCHEIRA", 0},
        {"TARA_CARRETILHA", 0},
        {"APURACAO_QUANTIDADE_EXPEDIDA", 0},
        {"RENDIMENTO_COMPOSTO", 0},
        {"FATOR_RASTREABILIDADE_DESOSSA", 0},
        {"UTILIZA_GANCHEIRA", 0},
        {"VALIDA_PRODUCAO_PESO_PADRAO", 0},
        {"VARIACAO_PESO_PADRAO_MINIMO", 0},
        {"VARIACAO_PESO_PADRAO_MAXIMO", 0},
        {"PERCENTUAL_LIMITE_PESO", 0},
        {"TIPO_PESO_PADRAO", "A"},
        {"PERTENCE_VARIAS_FAMILIAS", 0},
        {"FORMA_EXPEDICAO_PADRAO", "L"},
        {"EXIGE_EXPEDIR_TODAS_ETIQUETAS", 0},
        {"MULTIPLAS_ETQ_EXPEDICAO", 0},
        {"IMPRIMIR_ETIQUETA_PRODUCAO", 1},
        {"EPDV_QUANTIDADE_SECUNDARIA", 1},
        {"FORMA_MOVIMENTACAO", "C"},
        {"ENDERECAR_AUTOMATICAMENTE", 0},
        {"TARA_VARA", 0},
        {"VALIDAR_LIMITE_PESO", 0},
        {"TIPO_LIMITE_PESO", "L"},
        {"UTILIZA_RECIPIENTE_INDUSTRIAL", 0},
        {"MULTIPLAS_ETQ_EXPEDICAO_IMP", 0},
        {"EXIGE_ETIQUETA_INTERNA", 0},
    };
    for (const auto& [campo, valor] : fixos) {
        q.FieldByName(campo).SetValue(valor);
    }
}

void TF_SuprimentosDetalhe::Q_ProdutoBeforePost(data::Query& q) {
    data::Query& m = m_material;
    if (m.FieldByName("TIPO_MATERIAL").AsString() == "M") {
        if (data::isBlank(m.FieldByName("CODIGO_CLASSIFICACAO_FISCAL"))) {
            ui::DialogService::messageBox(
                QStringLiteral(
                    "É obrigatório informar o campo \"Classificação Fiscal\" na aba \"Geral\"!"),
                QStringLiteral(".:: Advertência ::."), ui::MessageIcon::Warning, ui::Ok);
            throw SilentAbort();
        }
        auto id = db::newQuery(
            {"Select /*PRG# 1733*/ id_classificacao_fiscal from nuvra_fis.classificacao_fiscal "
             "where codigo_classificacao = :cod_classificacao"});
        id->ParamByName("cod_classificacao")
            .SetValue(m.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value());
        id->Open();
        q.FieldByName("id_classificacao_fiscal")
            .SetValue(id->IsEmpty() ? engine::Value() : id->Fields(0).Value());
        // The code shown beside the id: the after-save step hands both back to the material.
        q.FieldByName("codigo_classificacao_fiscal")
            .SetValue(m.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value());
    }
    if (q.State() == data::DataSetState::Edit) {
        auto gravado = db::newQuery(
            {"select codigo_identificacao, codigo_grupo, codigo_familia, codigo_marca, "
             "id_tipo_item_efd from nuvra_ven.produto p where p.codigo_material = "
             ":codigo_material"});
        gravado->ParamByName("codigo_material").SetValue(m.FieldByName("CODIGO_MATERIAL").Value());
        gravado->Open();
        if (!gravado->IsEmpty()) {
            for (const char* campo : {"codigo_identificacao", "codigo_grupo", "codigo_familia",
                                      "codigo_marca", "id_tipo_item_efd"}) {
                if (gravado->FieldByName(campo).IsNull()) {
                    q.FieldByName(campo).SetValue(m.FieldByName(campo).Value());
                }
            }
        }
    }
}

void TF_SuprimentosDetalhe::Q_ProdutoAfterPost(data::Query& q) {
    data::Query& m = m_material;
    // A product of one unit per box in the main unit is the reference for the material's
    // products in other units.
    if (q.FieldByName("QUANTIDADE_CAIXA").AsFloat() == 1 &&
        q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() ==
            m.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()) {
        auto outros = db::newQuery(
            {"SELECT /*PRG# 1733*/ P.SEQUENCIAL_PRODUTO FROM NUVRA_VEN.PRODUTO P, "
             "NUVRA_MAT.MATERIAL M WHERE P.CODIGO_MATERIAL = :MATERIAL AND P.CODIGO_MATERIAL = "
             "M.CODIGO_MATERIAL AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA"});
        outros->ParamByName("MATERIAL").SetValue(m.FieldByName("CODIGO_MATERIAL").Value());
        outros->Open();
        auto altera = db::newQuery(
            {"update /*PRG# 1733*/ NUVRA_VEN.PRODUTO set ALIQUOTA_IPI = :ALIQUOTA_IPI, PESO_BRUTO "
             "= :PESO_BRUTO, PESO_LIQUIDO = :PESO_LIQUIDO, ESPECIE_VOLUME = :ESPECIE_VOLUME, "
             "SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS, ROMANEIO_COMPOSICAO = "
             ":ROMANEIO_COMPOSICAO, SUBSTITUICAO_RETENCAO = :SUBSTITUICAO_RETENCAO , "
             "VALOR_UNITARIO_RETENCAO = :VALOR_UNITARIO_RETENCAO, ALIQUOTA_RETENCAO = "
             ":ALIQUOTA_RETENCAO, VOLUME = :VOLUME, TRIBUTA_IPI = :TRIBUTA_IPI, "
             "DESTACA_IPI_BASE_CALCULO_ICMS = :DESTACA_IPI_BASE_CALCULO_ICMS, "
             "SUBSTITUICAO_PIS_COFINS = :SUBSTITUICAO_PIS_COFINS, DESCONTA_DIFERENCA_ICMS = "
             ":DESCONTA_DIFERENCA_ICMS, PERCENTUAL_LIMITE_PESO = :PERCENTUAL_LIMITE_PESO, "
             "ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL where SEQUENCIAL_PRODUTO = "
             ":SEQUENCIAL_PRODUTO"});
        for (outros->First(); !outros->Eof(); outros->Next()) {
            for (const char* campo :
                 {"ALIQUOTA_IPI", "PESO_BRUTO", "PESO_LIQUIDO", "ESPECIE_VOLUME",
                  "SEQUENCIAL_GRUPO_ICMS", "ROMANEIO_COMPOSICAO", "SUBSTITUICAO_RETENCAO",
                  "VALOR_UNITARIO_RETENCAO", "ALIQUOTA_RETENCAO", "VOLUME", "TRIBUTA_IPI",
                  "DESTACA_IPI_BASE_CALCULO_ICMS", "SUBSTITUICAO_PIS_COFINS",
                  "DESCONTA_DIFERENCA_ICMS", "PERCENTUAL_LIMITE_PESO", "ID_CLASSIFICACAO_FISCAL"}) {
                altera->ParamByName(campo).SetValue(q.FieldByName(campo).Value());
            }
            altera->ParamByName("SEQUENCIAL_PRODUTO")
                .SetValue(outros->FieldByName("SEQUENCIAL_PRODUTO").Value());
            altera->ExecSQL();
        }
    }
    // A product without a classification (a service's) has nothing to hand back: it must
    // not clear the material's.
    const engine::Value id = q.FieldByName("ID_CLASSIFICACAO_FISCAL").Value();
    if (!id.isNull() &&
        data::valueText(id) != data::valueText(m.FieldByName("ID_CLASSIFICACAO_FISCAL").Value())) {
        if (!editando(m)) {
            m.Edit();
        }
        m.FieldByName("ID_CLASSIFICACAO_FISCAL").SetValue(id);
        m.FieldByName("codigo_classificacao_fiscal")
            .SetValue(q.FieldByName("codigo_classificacao_fiscal").Value());
        m.Post();
        m.Edit();
    }
}

void TF_SuprimentosDetalhe::DBCheckFaturamentoClick() {
    if (!isVisible() || PageControl1->currentWidget() != TabFaturamento || !editando(m_material) ||
        !B_Grava->isEnabled()) {
        return;
    }
    const bool marcado = DBCheckFaturamento->isChecked();
    m_material.FieldByName("HABILITA_FATURAMENTO").SetAsInteger(marcado ? 1 : 0);
    // Switching off deletes the stored product in the transaction of the material's save:
    // a refusal of either leaves the switch and the product as they were.
    const bool apagaProduto = !marcado && produtoExiste();
    data::Database* db = data::Database::Find("Data_Base");
    try {
        if (apagaProduto) {
            if (db && !db->InTransaction()) {
                db->StartTransaction();
            }
            if (editando(Q_Produto)) {
                Q_Produto.Cancel();
            }
            Q_Produto.Delete();
            Q_Produto.ApplyUpdates();
        }
        // The save commits the open transaction, or rolls it back.
        GravacaoIntermediaria(false);
    } catch (...) {
        if (db && db->InTransaction()) {
            db->Rollback();
        }
        if (apagaProduto) {
            Q_Produto.CancelUpdates();
        }
        voltaFaturamento(marcado ? 0 : 1);
        throw;
    }
    if (apagaProduto) {
        Q_Produto.CommitUpdates();
    }
    // A product not written yet goes with the switch that made it.
    if (Q_Produto.Active() && (editando(Q_Produto) || Q_Produto.UpdatesPending())) {
        if (editando(Q_Produto)) {
            Q_Produto.Cancel();
        }
        Q_Produto.CancelUpdates();
    }
    abre(Q_Produto);
    EstadoFaturamento();
    if (marcado && Q_Produto.IsEmpty()) {
        BtnGerarProduto->setProperty("atualizar", false);
        BtnGerarProduto->setText(tr("Gerar Produto"));
        Q_Produto.Insert();
        Q_Produto.FieldByName("especie_volume").SetAsString(" ");
        auto linha = db::newQuery(
            {"SELECT /*PRG# 1733*/ LINHA.CODIGO_LINHA FROM NUVRA_VEN.LINHA, NUVRA_MAT.FAMILIA "
             "WHERE FAMILIA.SEQUENCIAL_LINHA = LINHA.SEQUENCIAL_LINHA AND FAMILIA.CODIGO_FAMILIA = "
             ":CODIGO_FAMILIA"});
        linha->ParamByName("CODIGO_FAMILIA").SetAsString(DBEdit4->text().toStdString());
        linha->Open();
        if (!linha->IsEmpty()) {
            Q_Produto.FieldByName("CODIGO_LINHA")
                .SetValue(linha->FieldByName("CODIGO_LINHA").Value());
            LinhaExit(DBEditLinha);
        } else {
            Q_Produto.FieldByName("CODIGO_LINHA").Clear();
        }
        auto situacao =
            db::newQuery({"SELECT /*PRG# 1733*/ MIN(codigo_situacao_tributaria) CODIGO FROM "
                          "NUVRA_FIS.Situacao_Tributaria "});
        situacao->Open();
        if (!situacao->Fields(0).IsNull()) {
            Q_Produto.FieldByName("codigo_situacao_tributaria")
                .SetValue(situacao->Fields(0).Value());
        }
        auto grupo = db::newQuery(
            {"SELECT MIN(sequencial_grupo_icms) SEQUENCIAL FROM NUVRA_VEN.Grupo_ICMS "});
        grupo->Open();
        if (!grupo->Fields(0).IsNull()) {
            Q_Produto.FieldByName("sequencial_grupo_icms").SetValue(grupo->Fields(0).Value());
        }
    }
}

void TF_SuprimentosDetalhe::voltaFaturamento(int habilita) {
    if (m_material.Active()) {
        if (!editando(m_material)) {
            m_material.Edit();
        }
        m_material.FieldByName("HABILITA_FATURAMENTO").SetAsInteger(habilita);
    }
    EstadoFaturamento();
}

void TF_SuprimentosDetalhe::LinhaExit(QWidget*) {
    editaProduto();
    if (!editando(Q_Produto)) {
        return;
    }
    data::Field& codigo = Q_Produto.FieldByName("Codigo_Linha");
    if (data::isBlank(codigo)) {
        Q_Produto.FieldByName("descricao_linha").Clear();
        codigo.Clear();
        Q_Produto.FieldByName("sequencial_linha").Clear();
        return;
    }
    const engine::Value sequencial =
        db::BuscaValor("NUVRA_VEN.Linha", "Sequencial_Linha", "Codigo_Linha", {}, codigo.Value());
    if (sequencial.isNull()) {
        aviso("Linha incorreta ou não cadastrada, verifique!");
        ui::refocus(DBEditLinha);
        throw SilentAbort();
    }
    Q_Produto.FieldByName("descricao_linha")
        .SetValue(
            db::BuscaValor("NUVRA_VEN.Linha", "Descricao", "Codigo_Linha", {}, codigo.Value()));
    Q_Produto.FieldByName("sequencial_linha").SetValue(sequencial);
}

void TF_SuprimentosDetalhe::GrupoIcmsProdutoExit(QWidget*) {
    if (!editando(Q_Produto)) {
        return;
    }
    data::Field& codigo = Q_Produto.FieldByName("Codigo_Grupo_Icms");
    if (data::isBlank(codigo)) {
        Q_Produto.FieldByName("descricao_grupo_icms").Clear();
        codigo.Clear();
        Q_Produto.FieldByName("sequencial_grupo_icms").Clear();
        return;
    }
    const engine::Value sequencial = db::BuscaValor("NUVRA_VEN.Grupo_Icms", "Sequencial_Grupo_Icms",
                                                    "Codigo_Grupo_Icms", {}, codigo.Value());
    if (sequencial.isNull()) {
        aviso("Grupo ICMS incorreto ou não cadastrado, verifique!");
        ui::refocus(DBEditGrupoIcmsProduto);
        throw SilentAbort();
    }
    Q_Produto.FieldByName("descricao_grupo_icms")
        .SetValue(db::BuscaValor("NUVRA_VEN.Grupo_Icms", "Descricao", "Codigo_Grupo_Icms", {},
                                 codigo.Value()));
    Q_Produto.FieldByName("sequencial_grupo_icms").SetValue(sequencial);
}

void TF_SuprimentosDetalhe::BtnGerarProdutoClick() {
    if (!B_Grava->isEnabled()) {
        return;
    }
    if (!editando(m_material)) {
        m_material.Edit();
    }
    const auto preenchido = [](ui::DBEdit* e) { return !e->text().trimmed().isEmpty(); };
    if (!preenchido(DBEditLinha) || !preenchido(DBEditGrupoIcmsProduto)) {
        aviso("Preencha a \"Linha\" e o \"Grupo de ICMS\" ");
        return;
    }
    const bool atualizar = BtnGerarProduto->property("atualizar").toBool();
    GravacaoIntermediaria(false);
    Tag = 0;
    editaProduto();
    if (data::isBlank(Q_Produto.FieldByName("especie_volume"))) {
        Q_Produto.FieldByName("especie_volume").SetAsString(" ");
    }
    try {
        // The product, what its save hands back to the material and the server's set-up of
        // its further parameters go in together: a refusal of any leaves the product as the
        // user had it, still waiting to be generated or updated.
        emTransacao([this] {
            Q_Produto.Post();
            Q_Produto.ApplyUpdates();
            auto parametros = db::newQuery(
                {"begin begin nuvra_ven.pkg_produto.setar_parametros_inciais(:p_codigo_material); "
                 "end; end;"});
            parametros->ParamByName("p_codigo_material")
                .SetAsString(std::to_string(m_material.FieldByName("CODIGO_MATERIAL").AsInteger()));
            parametros->ExecSQL();
        });
    } catch (...) {
        if (Q_Produto.Active() && !Q_Produto.IsEmpty() && !editando(Q_Produto)) {
            Q_Produto.Edit();
        }
        if (m_material.Active() && !editando(m_material)) {
            m_material.Edit();
        }
        throw;
    }
    Q_Produto.CommitUpdates();
    ui::DialogService::information(atualizar ? QStringLiteral("Produto atualizado! ")
                                             : QStringLiteral("Produto gerado! "));
    if (produtoExiste()) {
        BtnGerarProduto->setProperty("atualizar", true);
        BtnGerarProduto->setText(tr("Atualizar Produto"));
        Q_Produto.Edit();
    }
}

}  // namespace nuvra::materials
