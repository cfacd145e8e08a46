// The family list window, the rules of the family row and the completion
// check.
#include "tf_familia.h"

#include <QAbstractItemView>
#include <QVBoxLayout>

#include "data/field.h"
#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "familia_statements.h"
#include "materials/familia_services.h"
#include "tf_familia_detalhe.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"
#include "ui/speed_button.h"

namespace nuvra::families {

namespace {

// The required-data messages are shown through tr(); named here so the catalogs keep them.
[[maybe_unused]] constexpr const char* kMensagensObrigatorias[] = {
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar a Identificação. Por favor verifique!"),
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar a Marca. Por favor verifique!"),
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar a Unidade Medida. Por favor verifique!"),
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar o Almoxarifado. Por favor verifique!"),
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar o Tipo EFD. Por favor verifique!"),
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar a Linha Por favor verifique!"),
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar o Grupo ICMS. Por favor verifique!"),
    QT_TRANSLATE_NOOP("nuvra::families::TF_Familia",
                      "Atenção! É Obrigatório informar a Espécie Volume. Por favor verifique!"),
};

}  // namespace

TF_Familia::TF_Familia(QWidget* parent) : framework::TF_EntryGrid2(parent) {
    static const bool catalogo = [] {
        ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_families"));
        return true;
    }();
    (void)catalogo;
    setObjectName(QStringLiteral("F_Familia"));

    buildUpd_Familia(Upd_Familia);
    Q_Familia.DatabaseName = "Data_Base";
    Q_Familia.CachedUpdates = true;
    Q_Familia.UpdateObject = &Upd_Familia;
    Q_Familia.SetSQLText(SQLFamilia());
    Q_Familia.OnNewRecord = [this](data::Query& q) { Q_FamiliaNewRecord(q); };
    Q_Familia.BeforePost = [this](data::Query& q) { Q_FamiliaBeforePost(q); };

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new ui::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataSet(&Q_Familia);
    layout->addWidget(DBGrid1, 1);
    DBGrid1->OnTitleClick = [](ui::DBGrid& grid, int column) {
        ui::EventGuard::run([&] { framework::OrdenaPorColuna(grid, column); });
    };
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, ui::guarded([this] {
                if (B_Altera->isEnabled()) {
                    B_AlteraClick();
                }
            }));
    // The listing is of this window's grid: the print step names it first.
    disconnect(B_Print, &QToolButton::clicked, this, nullptr);
    connect(B_Print, &QToolButton::clicked, this, ui::guarded([this] { B_PrintClick(); }));
    B_Print->setEnabled(true);

    MainTable = &Q_Familia;
    m_detalhe = std::make_unique<TF_Familia_Detalhe>(Q_Familia, this);
    retranslateUi();
}

TF_Familia::~TF_Familia() {
    FormDestroy();
    m_detalhe.reset();
}

void TF_Familia::retranslateUi() {
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Famílias"));
    DBGrid1->setColumns({
        {"CODIGO_FAMILIA", tr("Código"), 90, {}, true},
        {"NOME", tr("Nome"), 508, {}, true},
    });
}

void TF_Familia::B_NovoClick() {
    m_detalhe->Tipo_Operacao = "I";
    m_detalhe->NovoRegistro(Q_Familia);
}

void TF_Familia::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    if (!Q_Familia.Active() || Q_Familia.IsEmpty()) {
        return;
    }
    m_detalhe->Tipo_Operacao = "U";
    m_detalhe->AlteraRegistro(Q_Familia);
}

void TF_Familia::B_ExcluiClick() {
    TF_EntryGrid2::B_ExcluiClick();
    if (!Q_Familia.Active() || Q_Familia.IsEmpty()) {
        return;
    }
    m_detalhe->ExcluiRegistro(Q_Familia);
}

void TF_Familia::B_PrintClick() {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

void TF_Familia::Q_FamiliaNewRecord(data::Query& q) {
    q.FieldByName("CODIGO_FAMILIA").SetAsFloat(db::ProximoSequencial("nuvra_mat.sq_familia"));
    const std::pair<const char*, engine::Value> padroes[] = {
        {"LEAD_TIME", std::int64_t(0)},
        {"FORMA_COMPRA", std::string("PC")},
        {"CLASSIFICACAO_XYZ", std::string("X")},
        {"APLICACAO_DIRETA", std::int64_t(0)},
        {"IMPRIME_INVENTARIO", std::int64_t(1)},
        {"LOTE_VALIDADE_COMPRA", std::int64_t(0)},
        {"METODO_CONVERSAO_UNIDADE", std::string("E")},
        {"UTILIZA_PRODUTO", std::int64_t(0)},
        {"OBRIGATORIO_CONTROLE_COTA", std::int64_t(0)},
    };
    for (const auto& [campo, valor] : padroes) {
        q.FieldByName(campo).SetValue(valor);
    }
    // A record that starts here is new to the integration peer too, also when the window
    // was opened to change another family and "&Novo" saved that one and went on.
    m_detalhe->Tipo_Operacao = "I";
    m_detalhe->EnviaWebHooks = "S";
}

void TF_Familia::Q_FamiliaBeforePost(data::Query& q) {
    const engine::Value ativa = db::BuscaConfig("ATIVA_CAD_PRODUTO_SUPRIMENTO");
    if (!ativa.isNull() && ativa.asDouble() == 1) {
        for (const CampoObrigatorio& obrigatorio : CamposObrigatorios()) {
            if (!data::isBlank(q.FieldByName(obrigatorio.campo))) {
                continue;
            }
            ui::DialogService::information(tr(obrigatorio.mensagem));
            if (QWidget* campo = m_detalhe->campo(obrigatorio.campo);
                campo && m_detalhe->isVisible()) {
                // Its page first, when the window shows it: a field on a hidden page takes no
                // focus.
                if (m_detalhe->PageControl1->isAncestorOf(campo)) {
                    m_detalhe->PageControl1->setCurrentWidget(m_detalhe->TabInformacoesIniciais);
                }
                ui::refocus(campo);
            }
            throw SilentAbort();
        }
    }
    if (q.FieldByName("NOME").Modified()) {
        m_detalhe->EnviaWebHooks = "S";
    }
}

void TF_Familia::ValidarAbrirModoEdicao(std::int64_t codigoFamilia) {
    try {
        const std::string lista = Q_Familia.SQLText();
        Q_Familia.Close();
        Q_Familia.SetSQLText(SQLUmaFamilia(lista));
        Q_Familia.ParamByName("CODIGO_FAMILIA").SetAsInteger(codigoFamilia);
        Q_Familia.Open();
        if (Q_Familia.IsEmpty()) {
            return;
        }
        bool completa = true;
        for (const CampoObrigatorio& obrigatorio : CamposObrigatorios()) {
            completa = completa && !data::isBlank(Q_Familia.FieldByName(obrigatorio.campo));
        }
        if (completa) {
            return;
        }
        m_detalhe->preparaModoCompletar();
        m_detalhe->AlteraRegistro(Q_Familia);
    } catch (...) {
        // The material goes on whatever became of the family.
    }
}

TF_Familia* AbreFamilia(bool modal) {
    return ui::openApplicationWindow<TF_Familia>(modal);
}

void registerFamilia() {
    materials::FamiliaServices::instance().ValidarAbrirModoEdicao = [](std::int64_t codigo) {
        TF_Familia familias;
        familias.ValidarAbrirModoEdicao(codigo);
    };
}

}  // namespace nuvra::families
