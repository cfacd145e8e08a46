// The shared database routines, one statement each.
#include "shared_routines.h"

#include <stdexcept>

#include "data/field.h"
#include "text/strings.h"

namespace nuvra::db {

std::unique_ptr<data::Query> newQuery(std::vector<std::string> lines) {
    auto q = std::make_unique<data::Query>();
    q->SetSQL(std::move(lines));
    return q;
}

std::string NomeEmpresa(double codigo) {
    if (codigo <= 0) {
        return "<Todas>";
    }
    auto q =
        newQuery({"select RAZAO_SOCIAL NOME from NUVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
    q->ParamByName("empresa").SetAsFloat(codigo);
    q->Open();
    return text::upperAscii(q->IsEmpty() ? std::string() : q->FieldByName("NOME").AsString());
}

std::optional<std::string> LogotipoEmpresa() {
    try {
        auto q = newQuery({"SELECT LOGOTIPO FROM NUVRA_FIS.EMPRESA",
                           " WHERE CODIGO_EMPRESA = NUVRA.PKG_NUVRA.GET_EMPRESA"});
        q->Open();
        if (q->IsEmpty() || q->FieldByName("LOGOTIPO").IsNull()) {
            return std::nullopt;
        }
        return q->FieldByName("LOGOTIPO").Value().asText();
    } catch (const std::exception&) {
        return std::nullopt;  // a missing logo is never worth an error
    }
}

engine::Value BuscaValor(const std::string& Tabela, const std::string& Campo,
                         const std::string& CampoChave, const std::string& Condicao,
                         const engine::Value& Valor) {
    std::vector<std::string> lines{"SELECT " + Campo + " FROM " + Tabela + " WHERE " + CampoChave +
                                   " = :1"};
    if (!Condicao.empty()) {
        lines.push_back("AND (" + Condicao + ")");
    }
    auto q = newQuery(std::move(lines));
    q->ParamByName("1").SetAsString(Valor.isNull() ? std::string() : data::valueText(Valor));
    q->Open();
    return q->IsEmpty() ? engine::Value() : q->Fields(0).Value();
}

std::unique_ptr<data::ParamList> BuscaRegistro(const std::string& Tabela, const std::string& Campos,
                                               const std::string& CampoChave,
                                               const std::string& Condicao,
                                               const engine::Value& Valor) {
    std::vector<std::string> lines{"SELECT " + Campos + " FROM " + Tabela + " WHERE " + CampoChave +
                                   " = :1"};
    if (!Condicao.empty()) {
        lines.push_back("AND (" + Condicao + ")");
    }
    auto q = newQuery(std::move(lines));
    q->ParamByName("1").SetValue(Valor);
    q->Open();
    if (q->IsEmpty()) {
        return nullptr;
    }
    auto list = std::make_unique<data::ParamList>();
    for (std::size_t i = 0; i < q->FieldCount(); ++i) {
        data::Field& f = q->Fields(i);
        list->Add(f.FieldName(), f.DataType())
            .SetValue(f.IsNull() ? engine::Value("") : engine::Value(f.AsString()));
    }
    return list;
}

engine::Value BuscaConfig(const std::string& Campo) {
    auto q = newQuery({"SELECT " + Campo + " FROM NUVRA.CONFIG_NUVRA"});
    q->Open();
    return q->IsEmpty() ? engine::Value() : q->FieldByName(Campo).Value();
}

std::int64_t EmpresaAtual() {
    auto q = newQuery({"select NUVRA.PKG_NUVRA.Get_Empresa EMPRESA from dual"});
    q->Open();
    return q->FieldByName("EMPRESA").AsInteger();
}

double ProximoSequencial(const std::string& nome) {
    const std::string name = text::trim(nome);
    try {
        auto q = newQuery({"SELECT " + name + ".NEXTVAL SEQUENCIAL FROM DUAL"});
        q->Open();
        return q->FieldByName("SEQUENCIAL").AsFloat();
    } catch (const std::exception&) {
        throw std::runtime_error("Sequence " + name + " não existe!");
    }
}

double DataHoraServidor() {
    auto q = newQuery({"SELECT SYSDATE \"Data\" FROM DUAL"});
    q->Open();
    return q->FieldByName("Data").AsDateTime();
}

bool RegistroAlterado(data::Query* query) {
    if (!query || !query->Active() ||
        (query->IsEmpty() && query->State() != data::DataSetState::Insert)) {
        return false;
    }
    for (std::size_t i = 0; i < query->FieldCount(); ++i) {
        data::Field& f = query->Fields(i);
        if (f.DataType() == data::FieldType::Blob) {
            if (f.Modified()) {
                return true;
            }
            continue;
        }
        switch (query->State()) {
            case data::DataSetState::Edit:
                if (data::valueText(f.Value()) != data::valueText(f.OldValue())) {
                    return true;
                }
                break;
            case data::DataSetState::Insert:
                if (!f.IsNull()) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

data::Query& AbreConsulta(std::unique_ptr<data::Query>& variable, const std::string& sql) {
    variable = std::make_unique<data::Query>();
    variable->SQLClear();
    variable->SQLAdd(sql);
    variable->Open();
    return *variable;
}

double LayoutExpAtivo(double id_layout_exp) {
    auto q =
        newQuery({"SELECT ativo FROM nuvra_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"});
    q->ParamByName("id_layout_exp").SetAsFloat(id_layout_exp);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("ATIVO").AsFloat();
}

bool RecursoIntegracaoAtivo(const std::string& NomeApi, const std::string& NomeRecurso) {
    auto q =
        newQuery({"select 1 from nuvra_mat.integracao_api ia, nuvra_mat.integracao_recurso ir",
                  "where upper(ir.nome_recurso) = upper(:NomeRecurso)",
                  "and ir.id_integracao_api = ia.id_integracao_api",
                  "and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')", "and ia.url is not null"});
    q->ParamByName("NomeRecurso").SetAsString(NomeRecurso);
    q->ParamByName("nomeApi").SetAsString(NomeApi);
    q->Open();
    return !q->IsEmpty();
}

std::string LeParametrosConexao() {
    auto q =
        newQuery({"select * from nuvra.nuvra_session where name like '*BDE*%' order by n_value"});
    q->Open();
    std::string lines;
    for (q->First(); !q->Eof(); q->Next()) {
        std::string name = q->FieldByName("NAME").AsString();
        for (auto pos = name.find("*BDE*"); pos != std::string::npos; pos = name.find("*BDE*")) {
            name.erase(pos, 5);
        }
        lines += (lines.empty() ? "" : "\n") + name + "=" + q->FieldByName("C_VALUE").AsString();
    }
    auto del = newQuery({"delete nuvra.nuvra_session where name like '*BDE*%'"});
    del->ExecSQL();
    return lines;
}

bool RelogioDentroDaTolerancia(double servidor, double local) {
    return !(servidor - 0.125 > local || servidor + 0.125 < local);
}

}  // namespace nuvra::db
