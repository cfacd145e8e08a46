// The family document.
#include "familia.h"

#include <stdexcept>

#include "conexao.h"
#include "data/database.h"
#include "dataset_json.h"
#include "publication.h"

namespace nuvra::integration {

TFamilia::TFamilia(host::InstallationSettings settings)
    : TFamiliaQuery("TFamilia"), m_settings(std::move(settings)) {
    TFamiliaQuery.DatabaseName = kSharedDatabase;
    TFamiliaQuery.SetSQL({"SELECT codigo_familia \"codigo_familia\", nome \"descricao\"",
                          "FROM NUVRA_MAT.FAMILIA", "WHERE codigo_familia = :codigo_familia"});
    TFamiliaQuery.BeforeOpen = [](data::Query&) {
        const data::Database* shared = data::Database::Find(kSharedDatabase);
        if (shared == nullptr || !shared->Connected()) {
            throw std::runtime_error("Data Base Não Conectado");
        }
    };
}

std::string TFamilia::Post_Familia(const std::string& Aid_Familia, const std::string& AOperacao,
                                   const std::string& AJsonRetorno) {
    return publishRecord(m_settings, "Familia", AOperacao, AJsonRetorno, [&] {
        TFamiliaQuery.Close();
        TFamiliaQuery.ParamByName("codigo_familia").SetAsFloat(keyNumber(Aid_Familia));
        TFamiliaQuery.Open();
        if (TFamiliaQuery.IsEmpty()) {
            throw std::runtime_error("Familia não foi encontrada, Verifique.");
        }
        return RecordToPublish{Aid_Familia, currentRecordToJson(TFamiliaQuery)};
    });
}

}  // namespace nuvra::integration
