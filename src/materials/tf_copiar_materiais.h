// The copy screen: a new material, service or sales product made as a copy
// of an existing one. The user gives the origin's code (typed, or chosen
// with the search button or F3), the screen proposes the new code (from the
// code sequence, or from the configured code range), and OK copies the
// origin's rows under the new code in one transaction and publishes the
// copy. The window stays open for another copy; the caller reads the codes
// it made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "components/num_edit.h"
#include "data/query.h"
#include "framework/tfilter.h"

class QLabel;
class QToolButton;

namespace nuvra::materials {

class TF_Copiar_Materiais : public framework::TFilter5 {
    Q_OBJECT
public:
    // vNomeTela is the kind: "Material", "Serviço" or "Produto".
    TF_Copiar_Materiais(QWidget* parent, const std::string& vNomeTela);

    std::string vChamou;
    std::int64_t vSQ_Material = 0;
    bool geraNumero = true;

    QLabel* Label1;
    QLabel* Label2;
    components::TNumEdit* edt_CodigoOrigem;
    QToolButton* b_CodigoOrigem;
    QLabel* txt_DescricaoOrigem;
    components::TNumEdit* edt_NovoCodigo;
    data::Query Q_DescricaoMaterial{"Q_DescricaoMaterial"};

    void b_CodigoOrigemClick();
    void edt_CodigoOrigemKeyDown(int& key, Qt::KeyboardModifiers shift);
    void edt_CodigoOrigemExit();
    void edt_NovoCodigoExit();
    // OK: the copy (the window stays open).
    void SpeedButton2Click() override;

    // The origin the screen starts with (the caller's current record): on
    // showing, the screen runs the origin's exit step for it, so that its
    // description and a new code are there for the user to accept.
    void sugereOrigem(std::int64_t codigo);

    // The codes of the copies made since the window opened, in order.
    const std::vector<std::int64_t>& copiasFeitas() const { return m_copias; }

protected:
    void retranslateUi() override;

private:
    char letraTipo() const;
    std::string palavraTipo() const;
    void abreDescricao();
    void propoeCodigoDaFaixa();
    void propoeCodigoDaSequencia();
    bool faixasAtivas() const;
    // The range check of OK; false after its message.
    bool novoCodigoNaFaixa();
    void mensagem(const QString& texto, const QString& titulo);
    void copia();

    std::vector<std::int64_t> m_copias;
};

// Publishes the material `code` to the integration API when its resource is
// configured; fails with the peer's answer otherwise.
void EnviaWebHooksProduto(const std::string& code);

}  // namespace nuvra::materials
