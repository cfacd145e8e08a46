// The data set of the materials register and its rules: the paged list with
// its search, the code and defaults of a new material, the checks on save,
// the writes after save (sales products, the material itself, the default
// warehouse's stock row), the clean-up before delete, and block/unblock
// with its history. The list window owns one and binds its grid and the
// detail form to Q_Material.
#pragma once

#include <cstdint>
#include <string>

#include "data/query.h"
#include "data/update_sql.h"
#include "material_statements.h"
#include "suprimentos_hooks.h"

namespace nuvra::materials {

class SuprimentosData {
public:
    explicit SuprimentosData(SuprimentosHooks& hooks);

    data::Query Q_Material{"Q_Material"};
    data::UpdateSQL Upd_Material;

    // State of the list.
    bool vAtivaCadProdutoSuprimento = false;
    int FPageIndex = 1;
    bool RealizandoConsulta = false;
    std::vector<std::string> SQLMaterial;
    bool existeAlmoxarifadoEstoque = false;
    TipoCadastro Tipo = TipoCadastro::Material;
    std::string Situacao = "Todas";  // "Todas", "Bloqueados", "Desbloqueados"
    // The order of the list from a title click ("ORDER BY \"NOME\" ASC /* ORDER ASC */");
    // empty for none. Kept across paging, searches and reloads.
    std::string Ordem;
    // The list filter's condition ("(criterion) AND (extra)") over the list's columns; empty
    // for none. Kept across paging, searches, the kind switch and reloads.
    std::string FilterCondition;

    // Reads the configuration switch; false when the register is disabled
    // (the message has been shown).
    bool VerificaCadastroAtivo();

    // Runs a search (an empty content reloads the kind's whole list).
    void Pesquisar(const std::string& campo, const std::string& operador,
                   const std::string& conteudo);
    // Loads the next page, keeping the current record.
    void CarregaProximaPagina();
    void RecarregaMantendoPosicao();
    // Re-reads the list in the order of the clause, from its first row.
    void Ordena(const std::string& clausula);
    // Re-reads the list from its first page under the filter's condition and sort list
    // (either empty for none); a list the server refuses to read stays as it was.
    void ApplyFilter(const std::string& condition, const std::string& order);
    // Writes a block or unblock of the current material with the chosen reason.
    void Bloquear(std::int64_t idMotivo);
    // "Des&bloquear" for a blocked current row, else "&Bloquear".
    std::string LegendaBloqueio();

    // Data-set events.
    void Q_MaterialBeforeOpen(data::Query& q);
    void Q_MaterialAfterInsert(data::Query& q);
    void Q_MaterialBeforePost(data::Query& q);
    void Q_MaterialAfterPost(data::Query& q);
    void Q_MaterialBeforeDelete(data::Query& q);
    // The number display of the list and the detail, set each time the list opens.
    static void formataNumeros(data::Query& q);

private:
    struct Faixas {
        std::int64_t suprimentoIni = 0, suprimentoFim = 0, servicoIni = 0, servicoFim = 0;
    };
    Faixas lerFaixas();
    // Whether the configuration puts the code ranges in force.
    bool faixasAtivas();
    // Refuses (message and silent abort) a code outside its kind's range.
    void verificaFaixa(const std::string& tipo, std::int64_t codigo,
                       const std::string& recusaMaterial, const std::string& recusaServico);
    [[noreturn]] void recusa(const std::string& text);
    [[noreturn]] void advertencia(const std::string& text, const std::string& page,
                                  const std::string& field);
    // The save rules, one a rule, in the order Q_MaterialBeforePost runs them.
    void checkLabelLayout();
    void checkCodeRange(data::Query& q);
    void setPisCofinsIds(data::Query& q);
    void checkGroupActive(data::Query& q);
    void checkReturnType(data::Query& q);
    void setFiscalClassificationId(data::Query& q);
    void setIcmsGroup(data::Query& q);
    void checkDefaultWarehouse(data::Query& q);
    void checkAnpCode(data::Query& q);
    void clearRecopiUnlessImmune(data::Query& q);
    void checkWeights(data::Query& q);
    void checkEfdTypeAndNcm(data::Query& q);
    void markForPublication(data::Query& q);
    std::int64_t proximoCodigo();
    void atualizaProdutos(data::Query& q);
    void criaEstoqueAlmoxarifadoPadrao(data::Query& q);

    SuprimentosHooks& m_hooks;
    engine::Value m_conteudo;  // bound value of the current search
    bool m_temPesquisa = false;
};

}  // namespace nuvra::materials
