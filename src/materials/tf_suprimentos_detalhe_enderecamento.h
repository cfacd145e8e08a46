// The sub-form in which one warehouse row of a material is added or
// changed: warehouse, storage address, unit, minimum and maximum stock,
// active flag and identification, plus the material's own XYZ class (the
// material's, not the row's: it is saved with the material). It works on
// the detail window's Q_Enderecamento and owns that data set's rules for a
// new row and for a row about to be posted; the detail window creates it
// once and reuses it.
#pragma once

#include <string>

#include "framework/tf_detail_grid2.h"
#include "ui/data_controls.h"

namespace nuvra::ui {
class SpeedButton;
}

namespace nuvra::materials {

class TF_SuprimentosDetalheEnderecamento : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_SuprimentosDetalheEnderecamento(data::Query& Q_Enderecamento, data::Query& Q_Material,
                                       QWidget* parent = nullptr);
    ~TF_SuprimentosDetalheEnderecamento() override;

    ui::DBEdit* DBEditAlmoxarifado;  // CODIGO_ALMOXARIFADO
    ui::SpeedButton* btnAlmoxarifado;
    ui::DBEdit* DBEditNomeAlmoxarifado;  // NOME
    ui::DBEdit* DBEditEnderecamento;     // ENDERECAMENTO (the address text)
    ui::SpeedButton* btnEnderecamento;
    ui::DBEdit* DBEditUnidade;  // CODIGO_UNIDADE_MEDIDA
    ui::SpeedButton* btnUnidade;
    ui::DBEdit* DBEditDescricaoUnidade;  // DESCRICAO_UNIDADE_MEDIDA
    ui::DBEdit* DBEditEstoqueMinimo;
    ui::DBEdit* DBEditEstoqueMaximo;
    ui::DBCheckBox* DBCheckAtivo;
    ui::DBEdit* DBEditIdentificacao;  // CODIGO_IDENTIFICACAO
    ui::SpeedButton* btnIdentificacao;
    ui::DBEdit* DBEditDescricaoIdentificacao;  // DESCRICAO_IDENTIFICACAO
    ui::DBRadioGroup* rgClassificacao;         // the material's XYZ

    void FormShow() override;

    // Exit rules.
    void AlmoxarifadoExit(QWidget* sender);
    void EnderecamentoExit(QWidget* sender);
    void UnidadeExit(QWidget* sender);
    void IdentificacaoExit(QWidget* sender);
    // Searches (button or F3).
    void btnAlmoxarifadoClick();
    void btnEnderecamentoClick();
    void btnUnidadeClick();
    void btnIdentificacaoClick();

    // Data-set rules of Q_Enderecamento.
    void Q_EnderecamentoNewRecord();
    void Q_EnderecamentoBeforePost();

protected:
    void retranslateUi() override;

private:
    // A storage address of a warehouse found by its text.
    struct Endereco {
        bool encontrado = false;
        bool ativo = true;
        engine::Value id;
    };
    Endereco localizaEndereco(const std::string& texto, const engine::Value& almoxarifado) const;
    void recusaEnderecoInativo(const std::string& texto);
    void descricao(const std::string& tabela, const std::string& campo, const std::string& chave,
                   const std::string& codigoCampo, const std::string& destino);

    data::Query& m_enderecamento;
    data::Query& m_material;
    QWidget* m_rotulos[8] = {};
};

}  // namespace nuvra::materials
