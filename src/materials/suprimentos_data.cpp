// The materials register's data-set rules. Every refusal shows its message
// once and ends the action with the silent abort; database errors pass
// through to the error window.
#include "suprimentos_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "data/field.h"
#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "engine/date_time.h"
#include "text/c_number.h"
#include "text/strings.h"
#include "text/utf8.h"

namespace nuvra::materials {

namespace {

// A day as the plant writes it ("04/01/2027", "4/1/2027"); none for anything else or for a
// day the calendar does not have (31/02).
std::optional<double> diaDigitado(const std::string& texto) {
    int dia = 0;
    int mes = 0;
    int ano = 0;
    char resto = 0;
    if (std::sscanf(texto.c_str(), "%2d/%2d/%4d%c", &dia, &mes, &ano, &resto) != 3 || ano < 1000) {
        return std::nullopt;
    }
    const engine::CivilDateTime civil{ano, mes, dia, 0, 0, 0};
    if (!engine::isValidCivil(civil)) {
        return std::nullopt;
    }
    return engine::toSerial(civil);
}

std::string inteiro(std::int64_t v) {
    return std::to_string(v);
}

// Sets the material's `idField` to the id the statement finds for its `codeField`, or clears
// it when there is none.
void setIdFromCode(data::Query& q, const std::string& sql, const std::string& param,
                   const std::string& codeField, const std::string& idField) {
    auto c = db::newQuery({sql});
    c->ParamByName(param).SetValue(q.FieldByName(codeField).Value());
    c->Open();
    q.FieldByName(idField).SetValue(c->IsEmpty() ? engine::Value() : c->Fields(0).Value());
}

}  // namespace

SuprimentosData::SuprimentosData(SuprimentosHooks& hooks) : m_hooks(hooks) {
    buildUpd_Material(Upd_Material);
    SQLMaterial = listStatement();
    Q_Material.CachedUpdates = true;
    Q_Material.UpdateObject = &Upd_Material;
    Q_Material.SetSQL(SQLMaterial);
    Q_Material.BeforeOpen = [this](data::Query& q) { Q_MaterialBeforeOpen(q); };
    Q_Material.AfterInsert = [this](data::Query& q) { Q_MaterialAfterInsert(q); };
    Q_Material.BeforePost = [this](data::Query& q) { Q_MaterialBeforePost(q); };
    Q_Material.AfterPost = [this](data::Query& q) { Q_MaterialAfterPost(q); };
    Q_Material.BeforeDelete = [this](data::Query& q) { Q_MaterialBeforeDelete(q); };
    Q_Material.AfterOpen = [](data::Query& q) { formataNumeros(q); };
}

void SuprimentosData::formataNumeros(data::Query& q) {
    const std::pair<const char*, const char*> formatos[] = {{"ESTOQUE_MINIMO", "##,###,##0.00"},
                                                            {"ESTOQUE_MAXIMO", "##,###,##0.00"},
                                                            {"REDUCAO_ICMS", "##0.00 %"},
                                                            {"PRECO_VISTA", ",0.00"},
                                                            {"PRECO_PRAZO", ",0.00"},
                                                            {"PRECO_ATACADO", ",0.00"},
                                                            {"LARGURA", ",0.00"},
                                                            {"CUSTO_MERCADO", ",0.00000"},
                                                            {"PESO_BRUTO", "#0.000"},
                                                            {"PESO_LIQUIDO", "#0.000"}};
    for (const auto& [campo, formato] : formatos) {
        if (data::Field* f = q.FindField(campo)) {
            f->DisplayFormat = formato;
        }
    }
}

bool SuprimentosData::VerificaCadastroAtivo() {
    const engine::Value ativa = db::BuscaConfig("ATIVA_CAD_PRODUTO_SUPRIMENTO");
    vAtivaCadProdutoSuprimento = !ativa.isNull() && ativa.asDouble() == 1;
    if (!vAtivaCadProdutoSuprimento) {
        m_hooks.ErrorBox(
            "É necessário configurar o sistema para ativar a utilização deste cadastro! Ative o "
            "parâmetro "
            "\"Ativa Cadastro Produto/Suprimento\" nas Configurações do Sistema!\" ");
    }
    return vAtivaCadProdutoSuprimento;
}

void SuprimentosData::recusa(const std::string& text) {
    m_hooks.ErrorBox(text);
    throw SilentAbort();
}

void SuprimentosData::advertencia(const std::string& text, const std::string& page,
                                  const std::string& field) {
    m_hooks.WarningBox(text);
    if (m_hooks.DetailShowing()) {
        m_hooks.FocusDetail(page, field);
    }
    throw SilentAbort();
}

// The list's own order, as the columns come out of the wrapped list.
constexpr const char* kChavesDaLista = "CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_MATERIAL";

void SuprimentosData::Q_MaterialBeforeOpen(data::Query& q) {
    if (FPageIndex == 0) {
        FPageIndex = 1;
    }
    std::vector<std::string> lines{"SELECT TMP.* FROM ("};
    // Filtered and sorted inside, limited outside: the rows of the page are
    // the first ones of the order, not the first ones read then sorted. The
    // filter's columns are those of the list (X), as the filter dialog tested them.
    const bool envolve = !Ordem.empty() || !FilterCondition.empty();
    if (envolve) {
        lines.push_back("SELECT * FROM (");
    }
    lines.insert(lines.end(), SQLMaterial.begin(), SQLMaterial.end());
    // Without an order of its own the list would come as the engine reads it, and the
    // server writes an updated row elsewhere in its table: a material just saved or
    // blocked would leave the pages loaded. Family, group and code are the order the
    // user's groups walk the material's index in; they also break the ties of the
    // user's order, for the same reason.
    if (envolve) {
        lines.push_back(") X");
        if (!FilterCondition.empty()) {
            lines.push_back(" where " + FilterCondition);
        }
        if (!Ordem.empty()) {
            lines.push_back("/* Clausula ORDER BY */");
            lines.push_back(Ordem);
            lines.push_back(std::string(" , ") + kChavesDaLista);
        } else {
            lines.push_back(std::string(" ORDER BY ") + kChavesDaLista);
        }
    } else {
        lines.push_back(" ORDER BY GU.CODIGO_FAMILIA, GU.CODIGO_GRUPO, M.CODIGO_MATERIAL");
    }
    lines.push_back(") TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)");
    q.SetSQL(std::move(lines));
    q.ParamByName("TIPO_MATERIAL").SetAsString(Tipo == TipoCadastro::Material ? "M" : "S");
    q.ParamByName("SITUACAO")
        .SetAsString(Situacao == "Bloqueados"      ? "B"
                     : Situacao == "Desbloqueados" ? "D"
                                                   : "T");
    q.ParamByName("PAGINA_INDEX").SetAsInteger(FPageIndex);
    if (m_temPesquisa) {
        q.ParamByName("CONTEUDO").SetValue(m_conteudo);
    }
}

void SuprimentosData::Pesquisar(const std::string& campo, const std::string& operador,
                                const std::string& conteudo) {
    RealizandoConsulta = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{RealizandoConsulta};
    SQLMaterial = listStatement();
    m_temPesquisa = false;
    const std::string texto = text::trim(conteudo);
    if (text::utf8Length(texto) == 1 && (campo == "Data Criação" || campo == "Data Alteração")) {
        m_hooks.ErrorBox("Conteúdo muito pequeno para pesquisa por Data. Por favor, verifique!");
        return;
    }
    if (!texto.empty()) {
        const Predicado p = predicado(operador, text::upper(texto));
        std::string coluna = NomeCampo(campo, Tipo);
        engine::Value valor(p.valor);
        if (campo == "Data Criação" || campo == "Data Alteração") {
            // The stamps are dates: a pattern is matched against the date as the list shows
            // it, a comparison is made by day with the day typed.
            if (p.condicao.rfind("LIKE", 0) == 0) {
                coluna = "TO_CHAR(" + coluna + ", 'DD/MM/YYYY HH24:MI:SS')";
            } else {
                const std::optional<double> dia = diaDigitado(texto);
                if (!dia) {
                    m_hooks.ErrorBox("Data inválida para pesquisa: \"" + texto +
                                     "\". Informe a data como DD/MM/AAAA.");
                    return;
                }
                coluna = "TRUNC(" + coluna + ")";
                valor = engine::Value(engine::DateValue{*dia});
            }
        }
        SQLMaterial.push_back(" AND " + coluna + " " + p.condicao);
        m_conteudo = valor;
        m_temPesquisa = true;
    }
    Q_Material.Close();
    Q_Material.Open();
    FPageIndex = static_cast<int>(std::ceil(Q_Material.RecordCount() / 100.0));
}

void SuprimentosData::CarregaProximaPagina() {
    if (RealizandoConsulta || !vAtivaCadProdutoSuprimento) {
        return;
    }
    const engine::Value codigo =
        Q_Material.IsEmpty() ? engine::Value() : Q_Material.FieldByName("CODIGO_MATERIAL").Value();
    ++FPageIndex;
    Q_Material.Close();
    Q_Material.Open();
    if (!codigo.isNull()) {
        Q_Material.Locate("CODIGO_MATERIAL", codigo);
    }
    if (!Q_Material.IsEmpty()) {
        FPageIndex = static_cast<int>(std::ceil(Q_Material.RecordCount() / 100.0));
    }
}

void SuprimentosData::Ordena(const std::string& clausula) {
    RealizandoConsulta = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{RealizandoConsulta};
    const std::string anterior = Ordem;
    Ordem = clausula;
    try {
        Q_Material.Close();
        Q_Material.Open();
    } catch (...) {
        // A column the statement cannot sort by leaves the list as it was;
        // the user sees the sort's own error, not one of this re-read.
        Ordem = anterior;
        try {
            Q_Material.Close();
            Q_Material.Open();
        } catch (...) {
        }
        throw;
    }
}

void SuprimentosData::ApplyFilter(const std::string& condition, const std::string& order) {
    RealizandoConsulta = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{RealizandoConsulta};
    const std::string condicaoAnterior = FilterCondition;
    const std::string ordemAnterior = Ordem;
    const int paginaAnterior = FPageIndex;
    FilterCondition = condition;
    Ordem = order.empty() ? std::string() : "order by " + order;
    FPageIndex = 1;
    try {
        Q_Material.Close();
        Q_Material.Open();
    } catch (...) {
        FilterCondition = condicaoAnterior;
        Ordem = ordemAnterior;
        FPageIndex = paginaAnterior;
        try {
            Q_Material.Close();
            Q_Material.Open();
        } catch (...) {
        }
        throw;
    }
    FPageIndex = std::max(1, static_cast<int>(std::ceil(Q_Material.RecordCount() / 100.0)));
}

void SuprimentosData::RecarregaMantendoPosicao() {
    const engine::Value codigo =
        Q_Material.IsEmpty() ? engine::Value() : Q_Material.FieldByName("CODIGO_MATERIAL").Value();
    Q_Material.Close();
    Q_Material.Open();
    if (!codigo.isNull()) {
        Q_Material.Locate("CODIGO_MATERIAL", codigo);
    }
}

std::string SuprimentosData::LegendaBloqueio() {
    if (!Q_Material.Active() || Q_Material.IsEmpty()) {
        return "&Bloquear";
    }
    return Q_Material.FieldByName("TIPO").AsString() == "B" ? "Des&bloquear" : "&Bloquear";
}

SuprimentosData::Faixas SuprimentosData::lerFaixas() {
    auto q = db::newQuery(
        {"select c.FAIXA_NUMERICA_SUPRIMENTO_INI, c.FAIXA_NUMERICA_SUPRIMENTO_FIM, "
         "c.FAIXA_NUMERICA_SERVICO_INI, c.FAIXA_NUMERICA_SERVICO_FIM from NUVRA.CONFIG_NUVRA c"});
    q->Open();
    Faixas f;
    if (!q->IsEmpty()) {
        f.suprimentoIni = q->Fields(0).AsInteger();
        f.suprimentoFim = q->Fields(1).AsInteger();
        f.servicoIni = q->Fields(2).AsInteger();
        f.servicoFim = q->Fields(3).AsInteger();
    }
    return f;
}

bool SuprimentosData::faixasAtivas() {
    const engine::Value faixa = db::BuscaConfig("FAIXA_NUMERICA_ATIVAR");
    return !faixa.isNull() && faixa.asDouble() == 1;
}

void SuprimentosData::verificaFaixa(const std::string& tipo, std::int64_t codigo,
                                    const std::string& recusaMaterial,
                                    const std::string& recusaServico) {
    const Faixas f = lerFaixas();
    const auto fora = [&](const std::string& inicio, std::int64_t ini, std::int64_t fim) {
        recusa(inicio + inteiro(codigo) + " está fora da faixa permitida " + inteiro(ini) + " a " +
               inteiro(fim) + ". Verifique nos Parâmetros de Suprimentos.");
    };
    if (tipo == "M" && (codigo < f.suprimentoIni || codigo > f.suprimentoFim)) {
        fora(recusaMaterial, f.suprimentoIni, f.suprimentoFim);
    }
    if (tipo == "S" && (codigo < f.servicoIni || codigo > f.servicoFim)) {
        fora(recusaServico, f.servicoIni, f.servicoFim);
    }
}

void SuprimentosData::Bloquear(std::int64_t idMotivo) {
    const bool desbloqueio = LegendaBloqueio() == "Des&bloquear";
    const std::int64_t codigo = Q_Material.FieldByName("CODIGO_MATERIAL").AsInteger();
    if (desbloqueio && faixasAtivas()) {
        verificaFaixa(Q_Material.FieldByName("TIPO_MATERIAL").AsString(), codigo,
                      "Atenção: Não é permitido desbloquear este Material! O Código: ",
                      "Atenção: Não é permitido desbloquear este Serviço! O Código: ");
    }
    data::Query Q_Bloquear("Q_Bloquear");
    Q_Bloquear.SetSQL(
        {"INSERT INTO NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL(ID_HISTORICO_BLOQUEIO_MATERIAL, "
         "CODIGO_MATERIAL, "
         "DATA, MOTIVO, TIPO, USUARIO, ID_MOTIVO_BLOQUEIO_MATERIAL) (SELECT "
         "NUVRA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL ,:CODIGO_MATERIAL CODIGO_MATERIAL "
         ",SYSDATE DATA "
         ",M.DESCRICAO ,M.TIPO ,USER USUARIO ,M.ID_MOTIVO_BLOQUEIO_MATERIAL FROM "
         "NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL M WHERE M.ID_MOTIVO_BLOQUEIO_MATERIAL = "
         ":ID_MOTIVO_BLOQUEIO_MATERIAL)"});
    Q_Bloquear.ParamByName("CODIGO_MATERIAL").SetAsInteger(codigo);
    Q_Bloquear.ParamByName("ID_MOTIVO_BLOQUEIO_MATERIAL").SetAsInteger(idMotivo);
    Q_Bloquear.ExecSQL();
    RecarregaMantendoPosicao();
}

std::int64_t SuprimentosData::proximoCodigo() {
    if (!faixasAtivas()) {
        return static_cast<std::int64_t>(db::ProximoSequencial("NUVRA_MAT.SQ_CODIGO_MATERIAL"));
    }
    const bool material = Tipo == TipoCadastro::Material;
    const std::string fim =
        material ? "FAIXA_NUMERICA_SUPRIMENTO_FIM" : "FAIXA_NUMERICA_SERVICO_FIM";
    const std::string ini =
        material ? "FAIXA_NUMERICA_SUPRIMENTO_INI" : "FAIXA_NUMERICA_SERVICO_INI";
    auto q = db::newQuery(
        {"select max(p.CODIGO_MATERIAL)+1 as CODIGO_MATERIAL from NUVRA_MAT.V_MATERIAL p "
         "where p.CODIGO_MATERIAL <= (select a." +
         fim +
         " from nuvra.config_nuvra a) "
         "and p.CODIGO_MATERIAL >= (select a." +
         ini + " from nuvra.config_nuvra a)"});
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("CODIGO_MATERIAL").AsInteger();
}

void SuprimentosData::Q_MaterialAfterInsert(data::Query& q) {
    q.FieldByName("CODIGO_MATERIAL").SetAsInteger(proximoCodigo());
    const bool material = Tipo == TipoCadastro::Material;
    const std::pair<const char*, engine::Value> defaults[] = {
        {"periodo_utilizacao", "C"},
        {"xyz", "X"},
        {"tipo_material", material ? "M" : "S"},
        {"aplicacao_direta", material ? 0 : 1},
        {"permitir_alteracao_Compra", "N"},
        {"forma_compra", "PC"},
        {"minimo_participante", 3},
        {"estoque_minimo", 0},
        {"estoque_maximo", 0},
        {"preco_vista", 0},
        {"preco_prazo", 0},
        {"preco_atacado", 0},
        {"custo_mercado", 0},
        {"utiliza_lote_validade", "N"},
        {"durabilidade_epi", 0},
        {"tipo_validacao_durabilidade", "M"},
        {"lote_economico", 1},
        {"HABILITA_FATURAMENTO", 0},
        {"DESTACA_IPI_BASE_CALCULO_ICMS", 0},
        {"PAPEL_IMUNE", 0},
    };
    for (const auto& [field, value] : defaults) {
        q.FieldByName(field).SetValue(value);
    }
    if (material) {
        q.FieldByName("padrao_codigo_barra").SetAsString("UI");
    }
    m_hooks.EnviaWebHooks = "N";
}

void SuprimentosData::Q_MaterialBeforePost(data::Query& q) {
    // The rules in the order the user meets them: the first that refuses ends the save.
    checkLabelLayout();
    checkCodeRange(q);
    setPisCofinsIds(q);
    checkGroupActive(q);
    checkReturnType(q);
    setFiscalClassificationId(q);
    setIcmsGroup(q);
    checkDefaultWarehouse(q);
    checkAnpCode(q);
    clearRecopiUnlessImmune(q);
    checkWeights(q);
    checkEfdTypeAndNcm(q);
    markForPublication(q);
}

void SuprimentosData::checkLabelLayout() {
    const std::string layout = text::trim(m_hooks.LayoutFieldText());
    if (!layout.empty() && db::LayoutExpAtivo(text::cStrtod(layout.c_str())) == 0) {
        m_hooks.ErrorBox("O Layout (" + layout + ") encontra-se inativo! Por favor, verifique! ");
        m_hooks.FocusDetail("", "ID_LAYOUT_EXP");
        throw SilentAbort();
    }
}

void SuprimentosData::checkCodeRange(data::Query& q) {
    if (faixasAtivas()) {
        verificaFaixa(q.FieldByName("TIPO_MATERIAL").AsString(),
                      q.FieldByName("CODIGO_MATERIAL").AsInteger(),
                      "ATENÇÃO: Não é permitido gravar este Suprimento! O Código: ",
                      "ATENÇÃO: Não é permitido gravar este Serviço! O Código: ");
    }
}

void SuprimentosData::setPisCofinsIds(data::Query& q) {
    setIdFromCode(
        q,
        "Select /*PRG# 1731*/ id_classificacao_pis_cofins from nuvra_fis.classificacao_pis_cofins "
        "where codigo_pis_cofins = :cod_pis_cofins",
        "cod_pis_cofins", "codigo_pis_cofins", "id_classif_pis_cofins");
    setIdFromCode(
        q,
        "Select /*PRG# 1731*/ id_classificacao_cofins from nuvra_fis.classificacao_cofins where "
        "codigo = :cod_cofins",
        "cod_cofins", "codigo_cofins", "id_classificacao_cofins");
}

void SuprimentosData::checkGroupActive(data::Query& q) {
    auto g = db::newQuery(
        {"select /*PRG# 1731*/ ativo from nuvra_mat.grupo g where codigo_familia = :familia "
         "and codigo_grupo = :grupo"});
    g->ParamByName("familia").SetValue(q.FieldByName("CODIGO_FAMILIA").Value());
    g->ParamByName("grupo").SetValue(q.FieldByName("CODIGO_GRUPO").Value());
    g->Open();
    if (!g->IsEmpty() && g->Fields(0).AsInteger() == 0) {
        recusa("ATENÇÃO: O grupo informado não está ativo !");
    }
}

void SuprimentosData::checkReturnType(data::Query& q) {
    if (data::isBlank(q.FieldByName("codigo_tipo_devolucao"))) {
        q.FieldByName("TIPO_DEVOLUCAO_DEFAULT").Clear();
        return;
    }
    auto t =
        db::newQuery({"SELECT /*PRG# 1731*/ id_tipo_devolucao FROM nuvra_mat.tipo_devolucao WHERE "
                      "codigo_empresa = :EMPRESA AND codigo_tipo_devolucao = :CODIGO"});
    t->ParamByName("EMPRESA").SetAsInteger(db::EmpresaAtual());
    t->ParamByName("CODIGO").SetValue(q.FieldByName("codigo_tipo_devolucao").Value());
    t->Open();
    if (t->IsEmpty()) {
        recusa("ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !");
    }
    q.FieldByName("TIPO_DEVOLUCAO_DEFAULT").SetValue(t->Fields(0).Value());
}

void SuprimentosData::setFiscalClassificationId(data::Query& q) {
    setIdFromCode(
        q,
        "Select /*PRG# 1731*/ id_classificacao_fiscal from nuvra_fis.classificacao_fiscal where "
        "codigo_classificacao = :cod_classificacao",
        "cod_classificacao", "codigo_classificacao_fiscal", "id_classificacao_fiscal");
}

void SuprimentosData::setIcmsGroup(data::Query& q) {
    if (data::isBlank(q.FieldByName("codigo_grupo_icms"))) {
        q.FieldByName("SEQUENCIAL_GRUPO_ICMS").Clear();
    } else {
        q.FieldByName("SEQUENCIAL_GRUPO_ICMS")
            .SetValue(db::BuscaValor("NUVRA_VEN.Grupo_Icms", "sequencial_grupo_icms",
                                     "Codigo_Grupo_Icms", "",
                                     q.FieldByName("codigo_grupo_icms").Value()));
    }
}

void SuprimentosData::checkDefaultWarehouse(data::Query& q) {
    if (data::isBlank(q.FieldByName("CODIGO_ALMOXARIFADO"))) {
        advertencia("É obrigatório informar o Almoxarifado Padrão!", "Estoque",
                    "CODIGO_ALMOXARIFADO");
    }
}

void SuprimentosData::checkAnpCode(data::Query& q) {
    data::Field& anp = q.FieldByName("CODIGO_PRODUTO_ANP");
    if (!data::isBlank(anp) && text::utf8Length(anp.AsString()) != 9) {
        m_hooks.ErrorBox("O código de produto ANP deve ter 9 posições! Por favor, verifique!");
        m_hooks.FocusDetail("", "CODIGO_PRODUTO_ANP");
        throw SilentAbort();
    }
    if (data::isBlank(anp)) {
        q.FieldByName("ANP_PERCENTUAL_MIXGN").Clear();
        q.FieldByName("DESCRICAO_PRODUTO_ANP").Clear();
    }
}

void SuprimentosData::clearRecopiUnlessImmune(data::Query& q) {
    if (q.FieldByName("PAPEL_IMUNE").AsInteger() == 0) {
        q.FieldByName("NUMERO_RECOPI").Clear();
    }
}

void SuprimentosData::checkWeights(data::Query& q) {
    if (q.FieldByName("TIPO_MATERIAL").AsString() == "S") {
        return;
    }
    const double liquido = q.FieldByName("PESO_LIQUIDO").AsFloat();
    const double bruto = q.FieldByName("PESO_BRUTO").AsFloat();
    if (q.FieldByName("PESO_LIQUIDO").IsNull() || q.FieldByName("PESO_BRUTO").IsNull() ||
        liquido <= 0 || bruto <= 0) {
        advertencia(
            "O \"Peso Líquido/Peso Bruto\" do produto deve ser preenchido e maior que zero!",
            "Geral", liquido <= 0 ? "PESO_LIQUIDO" : "PESO_BRUTO");
    }
}

void SuprimentosData::checkEfdTypeAndNcm(data::Query& q) {
    if (q.FieldByName("TIPO_MATERIAL").AsString() != "M") {
        return;
    }
    const std::string efd = text::trim(q.FieldByName("CODIGO_TIPO_EFD").AsString());
    if (efd.empty()) {
        recusa("É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!");
    }
    const engine::Value obrigatorio = db::BuscaConfig("obrigatorio_ncm");
    const std::string regra = obrigatorio.isNull() ? std::string() : obrigatorio.asText();
    const bool semNcm = data::isBlank(q.FieldByName("CODIGO_NCM"));
    if (regra == "T" && semNcm) {
        recusa(
            "Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal na "
            "Aba Geral. "
            "Por favor, verifique!");
    }
    const bool isento = efd == "07" || efd == "08" || efd == "09" || efd == "10" || efd == "99";
    if (regra == "O" && !isento && semNcm) {
        recusa(
            "Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do "
            "Campo NCM é "
            "obrigatório! Por favor, informe a Classificação Fiscal na Aba Geral!");
    }
}

void SuprimentosData::markForPublication(data::Query& q) {
    if (q.FieldByName("TIPO_MATERIAL").AsString() == "S") {
        return;
    }
    bool mudou = false;
    for (const char* f : {"NOME", "CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_ALMOXARIFADO",
                          "CODIGO_UNIDADE_MEDIDA", "TIPO_MATERIAL"}) {
        data::Field& field = q.FieldByName(f);
        mudou = mudou || data::valueText(field.Value()) != data::valueText(field.OldValue());
    }
    if (mudou) {
        // The peer learns of a material once: a new one whose first save was refused is
        // back in edit, and is still new to the peer until its row is stored.
        auto gravado =
            db::newQuery({"select /*PRG# 1733*/ 1 from nuvra_mat.material where "
                          "codigo_material = :codigo_material"});
        gravado->ParamByName("codigo_material").SetValue(q.FieldByName("CODIGO_MATERIAL").Value());
        gravado->Open();
        m_hooks.Tipo_Operacao = gravado->IsEmpty() ? "I" : "U";
        m_hooks.EnviaWebHooks = "S";
    }
}

void SuprimentosData::Q_MaterialAfterPost(data::Query& q) {
    // 1. The EFD type, for services too.
    if (data::isBlank(q.FieldByName("CODIGO_TIPO_EFD"))) {
        m_hooks.ErrorBox("O campo \"TIPO\" da aba EFD precisa ser informado, verifique !");
        if (m_hooks.DetailShowing()) {
            m_hooks.FocusDetail("Fiscal", "CODIGO_TIPO_EFD");
        }
        throw SilentAbort();
    }
    // 2. Sales products of a billing-enabled material whose name changed.
    const std::string tipo = q.FieldByName("TIPO_MATERIAL").AsString();
    const bool fatura =
        tipo == "P" || (tipo == "M" && q.FieldByName("HABILITA_FATURAMENTO").AsInteger() == 1);
    if (fatura && data::valueText(q.FieldByName("NOME").Value()) !=
                      data::valueText(q.FieldByName("NOME").OldValue())) {
        atualizaProdutos(q);
    }
    // 3. The material itself, inside the caller's transaction.
    q.ApplyUpdates();
    q.CommitUpdates();
    // 4. The default warehouse's stock row.
    if (!data::isBlank(q.FieldByName("codigo_almoxarifado"))) {
        criaEstoqueAlmoxarifadoPadrao(q);
    }
}

void SuprimentosData::atualizaProdutos(data::Query& q) {
    const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
    auto produto = db::newQuery(
        {"select * from nuvra_ven.produto where codigo_material = " + inteiro(codigo)});
    produto->Open();
    if (!produto->IsEmpty()) {
        for (const char* f : {"ID_TIPO_ITEM_EFD", "ID_GENERO_ITEM", "ID_CLASSIFICACAO_ITEM_NFE"}) {
            if (q.FieldByName(f).IsNull() || q.FieldByName(f).AsFloat() <= 0) {
                m_hooks.ErrorBox(
                    "Verificar os campos TIPO, GÊNERO e CLASSIFICAÇÃO da aba EFD!\r\rEstes campos "
                    "devem "
                    "ser preenchidos corretamente.");
                if (m_hooks.DetailShowing()) {
                    m_hooks.FocusDetail("Fiscal", "");
                }
                throw SilentAbort();
            }
        }
    }
    auto upd = db::newQuery(
        {"UPDATE NUVRA_VEN.PRODUTO SET DESCRICAO = :DESCRICAO, DESCRICAO_FATURAMENTO = "
         ":FATURAMENTO, "
         "CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO, CODIGO_MARCA = :CODIGO_MARCA, "
         "CODIGO_FAMILIA = "
         ":CODIGO_FAMILIA, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO = "
         ":CODIGO_ALMOXARIFADO, PESO_LIQUIDO = :PESO_LIQUIDO, PESO_BRUTO = :PESO_BRUTO, "
         "ID_TIPO_ITEM_EFD = "
         ":ID_TIPO_ITEM_EFD, CODIGO_EX_IPI = :CODIGO_EX_IPI, ID_CLASSIFICACAO_ITEM_NFE = "
         ":ID_CLASSIFICACAO_ITEM_NFE, CODIGO_LST = :CODIGO_LST, ALIQUOTA_ICMS_INTERNO = "
         ":ALIQUOTA_ICMS_INTERNO, "
         "CODIGO_PRODUTO_ANP = :CODIGO_PRODUTO_ANP, DESCRICAO_PRODUTO_ANP = "
         ":DESCRICAO_PRODUTO_ANP, "
         "ANP_PERCENTUAL_MIXGN = :ANP_PERCENTUAL_MIXGN, ID_CLASSIFICACAO_FISCAL = "
         ":ID_CLASSIFICACAO_FISCAL, "
         "FORMA_COMPRA = :FORMA_COMPRA, ID_GENERO_ITEM = :ID_GENERO_ITEM WHERE CODIGO_MATERIAL = "
         ":MATERIAL"});
    const std::string nome = q.FieldByName("NOME").AsString();
    upd->ParamByName("DESCRICAO").SetAsString(nome);
    const std::string faturamento(text::utf8Substr(nome, 0, 60));
    upd->ParamByName("FATURAMENTO").SetAsString(faturamento);
    for (const char* f :
         {"CODIGO_UNIDADE_MEDIDA", "CODIGO_EX_IPI", "DESCRICAO_PRODUTO_ANP", "FORMA_COMPRA"}) {
        upd->ParamByName(f).SetAsString(q.FieldByName(f).AsString());
    }
    for (const char* f :
         {"CODIGO_IDENTIFICACAO", "CODIGO_MARCA", "CODIGO_FAMILIA", "CODIGO_ALMOXARIFADO",
          "PESO_LIQUIDO", "PESO_BRUTO", "ID_TIPO_ITEM_EFD", "ID_CLASSIFICACAO_ITEM_NFE",
          "CODIGO_LST", "ALIQUOTA_ICMS_INTERNO", "CODIGO_PRODUTO_ANP", "ANP_PERCENTUAL_MIXGN",
          "ID_CLASSIFICACAO_FISCAL", "ID_GENERO_ITEM"}) {
        // An empty number goes as 0.
        upd->ParamByName(f).SetAsFloat(q.FieldByName(f).IsNull() ? 0.0
                                                                 : q.FieldByName(f).AsFloat());
    }
    upd->ParamByName("MATERIAL").SetAsInteger(codigo);
    upd->ExecSQL();
}

void SuprimentosData::criaEstoqueAlmoxarifadoPadrao(data::Query& q) {
    data::Query Q_VerificaEstoqueAlmoxarifado("Q_VerificaEstoqueAlmoxarifado");
    Q_VerificaEstoqueAlmoxarifado.SetSQL(
        {"Select /*PRG# 1731*/ * from nuvra_mat.estoque where codigo_material = "
         ":codigo_material and codigo_almoxarifado = :codigo_almoxarifado"});
    Q_VerificaEstoqueAlmoxarifado.ParamByName("codigo_material")
        .SetValue(q.FieldByName("CODIGO_MATERIAL").Value());
    Q_VerificaEstoqueAlmoxarifado.ParamByName("codigo_almoxarifado")
        .SetValue(q.FieldByName("CODIGO_ALMOXARIFADO").Value());
    Q_VerificaEstoqueAlmoxarifado.Open();
    existeAlmoxarifadoEstoque = !Q_VerificaEstoqueAlmoxarifado.IsEmpty();
    if (existeAlmoxarifadoEstoque) {
        return;
    }
    auto ins = db::newQuery(
        {"INSERT /*PRG# 1731*/ INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
         "CODIGO_UNIDADE_MEDIDA, CODIGO_IDENTIFICACAO, XYZ) VALUES(:CODIGO_MATERIAL, "
         ":CODIGO_ALMOXARIFADO, :CODIGO_UNIDADE_MEDIDA, :CODIGO_IDENTIFICACAO, :XYZ)"});
    for (const char* f : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "CODIGO_UNIDADE_MEDIDA",
                          "CODIGO_IDENTIFICACAO", "XYZ"}) {
        ins->ParamByName(f).SetValue(q.FieldByName(f).Value());
    }
    ins->ExecSQL();
    if (m_hooks.DetailShowing()) {
        m_hooks.ReopenWarehouses();
    }
}

void SuprimentosData::Q_MaterialBeforeDelete(data::Query& q) {
    // The first stock row of the material goes first; its failure does not
    // stop the delete (the server decides whether the material may go).
    try {
        auto estoque =
            db::newQuery({"SELECT /*PRG# 1733*/ CODIGO_ALMOXARIFADO FROM NUVRA_MAT.ESTOQUE WHERE "
                          "CODIGO_MATERIAL = :CODIGO_MATERIAL"});
        estoque->ParamByName("CODIGO_MATERIAL").SetValue(q.FieldByName("CODIGO_MATERIAL").Value());
        estoque->Open();
        if (!estoque->IsEmpty()) {
            auto del =
                db::newQuery({"DELETE /*PRG# 1733*/ FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = "
                              ":CODIGO_MATERIAL "
                              "AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"});
            del->ParamByName("CODIGO_MATERIAL").SetValue(q.FieldByName("CODIGO_MATERIAL").Value());
            del->ParamByName("CODIGO_ALMOXARIFADO").SetValue(estoque->Fields(0).Value());
            del->ExecSQL();
        }
    } catch (const std::exception&) {
    }
    if (m_hooks.DetailShowing()) {
        m_hooks.ReopenWarehouses();
    }
}

}  // namespace nuvra::materials
