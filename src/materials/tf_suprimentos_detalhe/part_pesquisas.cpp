// The search buttons of the material's own code fields: each sits beside its
// field, runs with F3 in the field, opens the shared dialog with the field's
// statement and hands the chosen code to the field's exit rule.
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>

#include "db/shared_routines.h"
#include "materials/pesquisa_sub_registro.h"
#include "tf_suprimentos_detalhe.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

// The layout that holds `campo`, searched through the nested layouts of its parent.
QLayout* layoutDe(QLayout* layout, QWidget* campo) {
    // This check ends the recursion. QLayoutItem::layout() gives null for a plain widget or a
    // spacer, and a parent without a layout gives null as well, so both callers pass their pointer
    // on unchecked.
    if (!layout) {
        return nullptr;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == campo) {
            // The answer is the innermost layout, the one that has the field as a direct item. The
            // callers need exactly that, because indexOf and removeWidget look at direct items.
            return layout;
        }
        if (QLayout* achou = layoutDe(item->layout(), campo)) {
            return achou;
        }
    }
    return nullptr;
}

}  // namespace

// The button is a child of the field's parent, so Qt deletes it together with that parent. Where
// it goes depends on the kind of layout found. If none of the three kinds matches, the button gets
// no place in a layout but is still wired and returned.
ui::SpeedButton* TF_SuprimentosDetalhe::botaoPesquisa(ui::DBEdit* campo,
                                                      std::function<engine::Value()> dialogo) {
    auto* botao = new ui::SpeedButton(campo->parentWidget());
    botao->setObjectName(QStringLiteral("btnPesquisa") + campo->objectName());
    botao->setText(QStringLiteral("..."));
    // Without a focus policy a click leaves the keyboard focus in the field, so pressing the
    // button does not by itself count as leaving the field.
    botao->setFocusPolicy(Qt::NoFocus);
    QLayout* onde = layoutDe(campo->parentWidget()->layout(), campo);
    // Called only after the form or the grid has let go of the field, since a widget can sit in
    // just one layout at a time.
    const auto juntos = [&] {
        auto* linha = new QHBoxLayout();
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(campo);
        linha->addWidget(botao);
        return linha;
    };
    if (auto* linha = qobject_cast<QBoxLayout*>(onde)) {
        // A box layout needs no extra row: with the field at index 2 the button goes in at 3 and
        // later items move along.
        linha->insertWidget(linha->indexOf(campo) + 1, botao);
    } else if (auto* form = qobject_cast<QFormLayout*>(onde)) {
        // A field alone on its form row shares the row with its button.
        int linhaForm = -1;
        QFormLayout::ItemRole papel{};
        // The position has to be read before removeWidget, after which the form no longer knows
        // the field. The emptied row stays with its label, so the pair can go back into the same
        // row and role.
        form->getWidgetPosition(campo, &linhaForm, &papel);
        form->removeWidget(campo);
        form->setLayout(linhaForm, papel, juntos());
    } else if (auto* grade = qobject_cast<QGridLayout*>(onde)) {
        int linhaGrade = 0;
        int coluna = 0;
        int linhas = 1;
        int colunas = 1;
        // Position and spans are read before the removal and reused, so a field spanning two
        // columns gives a pair spanning the same two.
        grade->getItemPosition(grade->indexOf(campo), &linhaGrade, &coluna, &linhas, &colunas);
        grade->removeWidget(campo);
        grade->addLayout(juntos(), linhaGrade, coluna, linhas, colunas);
    }
    // The dialog function moves into the handler here, so the parameter must not be used below
    // this line. It runs when the search is made, not when the button is built.
    LigaPesquisa(campo, botao, [campo, dialogo = std::move(dialogo)] { Pesquisa(campo, dialogo); });
    return botao;
}

// The fields must already sit in their parent's layout, as botaoPesquisa looks for them there.
// Fixed statements are built once through the two helpers below; those that depend on the family
// or the company are built inside their own lambda at each search.
void TF_SuprimentosDetalhe::montaPesquisas() {
    // The returned function owns its copy of the statement. In the calls below the flag is true
    // exactly where the statement contains :wordsearch.
    const auto global = [](std::string sql, bool palavra) {
        return [sql = std::move(sql), palavra] { return PesquisaGlobal(sql, palavra); };
    };
    // In the statements used here the code is column 1 and the description stands at the position
    // given as padrao: 3 for the fiscal classification, which has the NCM code in between, and 2
    // for the others.
    const auto global2 = [](std::string sql, int padrao) {
        return [sql = std::move(sql), padrao] { return PesquisaGlobal2(sql, 1, padrao); };
    };
    botaoPesquisa(DBEdit4, global("select /*PRG# 1733*/ nome \"Nome\", codigo_familia \"Código\" "
                                  "from nuvra_mat.familia ",
                                  false));
    // The family is the material's number, never typed text.
    botaoPesquisa(DBEdit5, [this] {
        // Built anew at each search, so the list follows the family the material has at that
        // moment and offers active groups only.
        return PesquisaGlobal(
            "select /*PRG# 1733*/ nome \"Nome\", codigo_grupo \"Código\" from nuvra_mat.grupo "
            " where codigo_familia = " +
                std::to_string(m_material.FieldByName("CODIGO_FAMILIA").AsInteger()) +
                "    and ativo          = 1 ",
            false);
    });
    botaoPesquisa(DBEditIdentificacao,
                  global("select /*PRG# 1733*/ descricao \"Descrição\", codigo_identificacao "
                         "\"Código\" from nuvra_mat.identificacao ",
                         false));
    botaoPesquisa(DBEditMarca, global("select /*PRG# 1733*/ descricao \"Nome\", codigo_marca "
                                      "\"Código\" from nuvra_mat.marca  WHERE Descricao like "
                                      ":wordsearch ",
                                      true));
    botaoPesquisa(DBEditUnidade,
                  global("select /*PRG# 1733*/ descricao \"Descrição\", codigo_unidade_medida "
                         "\"Código\" from nuvra_mat.unidade_medida ",
                         false));
    // The company is read when the search runs and is added as a number, while the searched word
    // stays a parameter.
    botaoPesquisa(DBEditAlmoxarifado, [] {
        return PesquisaGlobal(
            "select /*PRG# 1733*/ Nome \"Nome\", codigo_almoxarifado \"Código\" from "
            "nuvra_mat.v_almoxarifado  WHERE Nome like :wordsearch  AND CODIGO_EMPRESA=" +
                std::to_string(db::EmpresaAtual()),
            true);
    });
    botaoPesquisa(DBEditGrupoIcms,
                  global("SELECT /*PRG# 1733*/ descricao \"Descrição\", Codigo_Grupo_Icms "
                         "\"Código\" FROM NUVRA_VEN.Grupo_Icms",
                         false));
    // Calls PesquisaGlobal2 directly because global2 would fix the company number at the time the
    // window is built.
    botaoPesquisa(DBEditTipoDevolucao, [] {
        return PesquisaGlobal2(
            "Select /*PRG# 1733*/ codigo_tipo_devolucao \"Código\", DESCRICAO \"Descrição\", "
            "CODIGO_EMPRESA \"Empresa\" From Nuvra_mat.tipo_devolucao Where CODIGO_EMPRESA= " +
                std::to_string(db::EmpresaAtual()),
            1, 2);
    });
    botaoPesquisa(DBEditClassificacaoFiscal,
                  global2("Select /*PRG# 1733*/ CODIGO_CLASSIFICACAO \"Código\", codigo_ncm "
                          "\"Código NCM\", substr(DESCRICAO,1,255) \"Descrição\" From "
                          "Nuvra_Fis.CLASSIFICACAO_FISCAL",
                          3));
    botaoPesquisa(DBEditTipoEfd, global2("Select /*PRG# 1733*/ codigo_tipo_efd \"Código\", "
                                         "descricao \"Descrição\" From nuvra_fis.tipo_item_efd",
                                         2));
    botaoPesquisa(DBEditGenero, global2("Select /*PRG# 1733*/ codigo \"Código\", "
                                        "substr(descricao,1,150) \"Descrição\" From "
                                        "nuvra_fis.Genero_Item",
                                        2));
    botaoPesquisa(DBEditClassificacaoEfd,
                  global2("Select /*PRG# 1733*/ codigo \"Código\", substr(descricao,1,150) "
                          "\"Descrição\" From nuvra_fis.Classificacao_Item_Nfe",
                          2));
    // The label layout's field is never shown; its search stays with it.
    botaoPesquisa(DBEditLayout,
                  global2("Select /*PRG# 1733*/ ID_LAYOUT_EXP \"Código\", DESCRICAO "
                          "\"Descrição\", CODIGO_EMPRESA \"Empresa\" From Nuvra_Ven.LAYOUT_EXP "
                          "Where ATIVO = 1",
                          2))
        ->setVisible(false);
}

}  // namespace nuvra::materials
