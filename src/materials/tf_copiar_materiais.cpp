// The copy screen's handlers. The checks before a copy only read; the copy
// itself and its publication run as one unit of work (copia_materiais.h),
// so that a refusal of the peer or a failing statement leaves no row of the
// new code anywhere.
#include "tf_copiar_materiais.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "framework/pesquisa_services.h"
#include "integration/produtos.h"
#include "materials/copia_materiais.h"
#include "materials/copiar_materiais_statements.h"
#include "text/c_number.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"

namespace nuvra::materials {

namespace {

// The largest code the material's key column holds (ten digits).
constexpr std::int64_t kMaiorCodigo = 9999999999;

// The kinds as the screen is given them; named here so that the catalogs keep them.
[[maybe_unused]] constexpr const char* kTipos[] = {
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Copiar_Materiais", "Material"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Copiar_Materiais", "Serviço"),
    QT_TRANSLATE_NOOP("nuvra::materials::TF_Copiar_Materiais", "Produto"),
};

std::int64_t inteiro(double valor) {
    return static_cast<std::int64_t>(std::llround(valor));
}

std::int64_t inteiro(const engine::Value& valor) {
    return valor.isNull() ? 0 : inteiro(valor.asDouble());
}

QString qs(const std::string& texto) {
    return QString::fromStdString(texto);
}

std::unique_ptr<data::Query> abre(
    std::vector<std::string> sql,
    std::initializer_list<std::pair<const char*, engine::Value>> params) {
    auto q = db::newQuery(std::move(sql));
    for (const auto& [nome, valor] : params) {
        q->ParamByName(nome).SetValue(valor);
    }
    q->Open();
    return q;
}

}  // namespace

void EnviaWebHooksProduto(const std::string& code) {
    if (!db::RecursoIntegracaoAtivo("TalvenorWebhooks", "Produtos")) {
        return;
    }
    auto produtos = std::make_unique<integration::TProdutos>();
    const std::string resultado = produtos->Post_Produto(code, "I", "N");
    produtos.reset();
    if (resultado != "OK") {
        throw std::runtime_error("Erro ao comunicar com o WebHooks \r" + resultado);
    }
}

TF_Copiar_Materiais::TF_Copiar_Materiais(QWidget* parent, const std::string& vNomeTela)
    : framework::TFilter5(parent) {
    if (vNomeTela.empty()) {
        throw std::invalid_argument("vNomeTela: Parâmetro deve ser informado.");
    }
    static const bool catalogo = [] {
        ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_materials"));
        return true;
    }();
    (void)catalogo;
    setObjectName(QStringLiteral("F_Copiar_Materiais"));
    vChamou = vNomeTela;
    geraNumero = true;
    Q_DescricaoMaterial.DatabaseName = "Data_Base";
    Q_DescricaoMaterial.SetSQL(descricaoMaterialStatement());

    auto* grid = new QGridLayout(clientArea());
    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    edt_CodigoOrigem = new components::TNumEdit(clientArea());
    edt_CodigoOrigem->setObjectName(QStringLiteral("edt_CodigoOrigem"));
    edt_CodigoOrigem->SetDecimals(0);
    b_CodigoOrigem = new QToolButton(clientArea());
    b_CodigoOrigem->setObjectName(QStringLiteral("b_CodigoOrigem"));
    b_CodigoOrigem->setText(QStringLiteral("..."));
    b_CodigoOrigem->setFocusPolicy(Qt::NoFocus);
    txt_DescricaoOrigem = new QLabel(clientArea());
    txt_DescricaoOrigem->setObjectName(QStringLiteral("txt_DescricaoOrigem"));
    txt_DescricaoOrigem->setMinimumWidth(320);
    Label2 = new QLabel(clientArea());
    Label2->setObjectName(QStringLiteral("Label2"));
    edt_NovoCodigo = new components::TNumEdit(clientArea());
    edt_NovoCodigo->setObjectName(QStringLiteral("edt_NovoCodigo"));
    edt_NovoCodigo->SetDecimals(0);
    QPalette branco = edt_NovoCodigo->palette();
    branco.setColor(QPalette::Base, Qt::white);
    edt_NovoCodigo->setPalette(branco);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(edt_CodigoOrigem, 0, 1);
    grid->addWidget(b_CodigoOrigem, 0, 2);
    grid->addWidget(txt_DescricaoOrigem, 1, 1, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(edt_NovoCodigo, 2, 1);
    grid->setColumnStretch(1, 1);
    setTabOrder(edt_CodigoOrigem, edt_NovoCodigo);

    edt_CodigoOrigem->OnExit = [this](components::TNumEdit& campo) {
        runExitStep(&campo, [this] { edt_CodigoOrigemExit(); });
    };
    edt_NovoCodigo->OnExit = [this](components::TNumEdit& campo) {
        runExitStep(&campo, [this] { edt_NovoCodigoExit(); });
    };
    edt_CodigoOrigem->OnKeyDown = [this](components::TNumEdit&, int& key,
                                         Qt::KeyboardModifiers shift) {
        ui::EventGuard::run([&] { edt_CodigoOrigemKeyDown(key, shift); });
    };
    connect(b_CodigoOrigem, &QToolButton::clicked, this,
            ui::guarded([this] { b_CodigoOrigemClick(); }));
    OnShow = [this] {
        edt_CodigoOrigem->setFocus(Qt::OtherFocusReason);
        if (edt_CodigoOrigem->Value() > 0) {
            runExitStep(edt_CodigoOrigem, [this] { edt_CodigoOrigemExit(); });
        }
    };
    retranslateUi();
}

void TF_Copiar_Materiais::retranslateUi() {
    TFilter5::retranslateUi();
    setWindowTitle(tr("Copiar %1").arg(tr(vChamou.c_str())));
    Label1->setText(tr("Código Origem"));
    Label2->setText(tr("Novo Código"));
    b_CodigoOrigem->setToolTip(tr("Pesquisar"));
}

void TF_Copiar_Materiais::sugereOrigem(std::int64_t codigo) {
    edt_CodigoOrigem->SetValue(static_cast<double>(codigo));
}

char TF_Copiar_Materiais::letraTipo() const {
    if (vChamou == "Material") {
        return 'M';
    }
    if (vChamou == "Serviço") {
        return 'S';
    }
    return 'P';
}

std::string TF_Copiar_Materiais::palavraTipo() const {
    return vChamou == "Material" || vChamou == "Serviço" ? vChamou : "Produto";
}

void TF_Copiar_Materiais::mensagem(const QString& texto, const QString& titulo) {
    ui::DialogService::messageBox(texto, titulo, ui::MessageIcon::Information, ui::Ok);
}

void TF_Copiar_Materiais::b_CodigoOrigemClick() {
    edt_CodigoOrigem->setFocus(Qt::OtherFocusReason);
    const auto& pesquisa = framework::PesquisaServices::instance().PesquisaGlobal5;
    if (!pesquisa) {
        throw std::runtime_error("A pesquisa não está disponível");
    }
    framework::PedidoPesquisa5 pedido;
    pedido.SQL = pesquisaOrigemStatement(letraTipo());
    pedido.ResultField = 1;
    pedido.DefaultField = 2;
    pedido.DefaultOperator = 2;
    pedido.WordSearch = true;
    pedido.OrderField = 0;
    const engine::Value escolhido = pesquisa(pedido);
    if (!escolhido.isNull()) {
        // The code comes back as text (products' codes are text): only a number goes in.
        const std::string texto = escolhido.asText();
        const char* fim = nullptr;
        const double codigo = text::cStrtod(texto.c_str(), &fim);
        if (fim != texto.c_str()) {
            edt_CodigoOrigem->SetValue(codigo);
        }
    }
    edt_CodigoOrigemExit();
}

void TF_Copiar_Materiais::edt_CodigoOrigemKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) {
        key = 0;
        b_CodigoOrigemClick();
    }
}

bool TF_Copiar_Materiais::faixasAtivas() const {
    return inteiro(db::BuscaConfig("FAIXA_NUMERICA_ATIVAR")) == 1;
}

void TF_Copiar_Materiais::abreDescricao() {
    Q_DescricaoMaterial.Close();
    Q_DescricaoMaterial.ParamByName("TIPO_MATERIAL").SetAsString(std::string(1, vChamou[0]));
    Q_DescricaoMaterial.ParamByName("CODIGO_MATERIAL")
        .SetAsInteger(inteiro(edt_CodigoOrigem->Value()));
    Q_DescricaoMaterial.Open();
    txt_DescricaoOrigem->setText(Q_DescricaoMaterial.IsEmpty()
                                     ? QString()
                                     : qs(Q_DescricaoMaterial.FieldByName("DESCRICAO").AsString()));
}

void TF_Copiar_Materiais::propoeCodigoDaFaixa() {
    auto q = abre(proximoCodigoFaixaStatement(letraTipo()), {});
    vSQ_Material = q->IsEmpty() ? 0 : inteiro(q->FieldByName("CODIGO_MATERIAL").Value());
    edt_NovoCodigo->SetValue(static_cast<double>(vSQ_Material));
}

void TF_Copiar_Materiais::propoeCodigoDaSequencia() {
    std::int64_t codigo = 0;
    do {
        codigo = inteiro(db::ProximoSequencial("NUVRA_MAT.SQ_CODIGO_MATERIAL"));
    } while (inteiro(abre(codigoUsadoStatement(), {{"CODIGO", engine::Value(codigo)}})
                         ->FieldByName("EXISTE")
                         .Value()) > 0);
    vSQ_Material = codigo;
    edt_NovoCodigo->SetValue(static_cast<double>(codigo));
    geraNumero = false;
}

void TF_Copiar_Materiais::edt_CodigoOrigemExit() {
    if (faixasAtivas()) {
        if (vChamou == "Material" || vChamou == "Serviço") {
            propoeCodigoDaFaixa();
        }
        abreDescricao();
        return;
    }
    abreDescricao();
    const std::int64_t origem = inteiro(edt_CodigoOrigem->Value());
    if (!Q_DescricaoMaterial.IsEmpty() || origem <= 0) {
        if (edt_NovoCodigo->Value() <= 0 || geraNumero) {
            propoeCodigoDaSequencia();
        }
        return;
    }
    QString texto;
    if (vChamou == "Serviço") {
        texto = tr("Serviço não cadastrado.");
    } else if (vChamou == "Material") {
        texto = tr("Material não cadastrado.");
    } else {
        texto = tr("Produto não cadastrado.");
    }
    mensagem(texto, ui::DialogService::informationTitle());
    edt_CodigoOrigem->SetValue(0);
    throw SilentAbort();
}

void TF_Copiar_Materiais::edt_NovoCodigoExit() {
    vSQ_Material = inteiro(edt_NovoCodigo->Value());
}

bool TF_Copiar_Materiais::novoCodigoNaFaixa() {
    if (vChamou != "Material" && vChamou != "Serviço") {
        return true;
    }
    auto q = abre(faixasStatement(), {});
    if (q->IsEmpty()) {
        return true;
    }
    const bool servico = vChamou == "Serviço";
    const std::int64_t ini = inteiro(
        q->FieldByName(servico ? "FAIXA_NUMERICA_SERVICO_INI" : "FAIXA_NUMERICA_SUPRIMENTO_INI")
            .Value());
    const std::int64_t fim = inteiro(
        q->FieldByName(servico ? "FAIXA_NUMERICA_SERVICO_FIM" : "FAIXA_NUMERICA_SUPRIMENTO_FIM")
            .Value());
    if (vSQ_Material >= ini && vSQ_Material <= fim) {
        return true;
    }
    const QString texto =
        servico ? tr("ATENÇÃO: Não é permitido gravar este Serviço! O Código: %1 está fora da "
                     "faixa permitida %2 a %3. Verifique nos Parâmetros de Suprimentos.")
                : tr("ATENÇÃO: Não é permitido gravar este Suprimento! O Código: %1 está fora da "
                     "faixa permitida %2 a %3. Verifique nos Parâmetros de Suprimentos.");
    ui::DialogService::error(texto.arg(vSQ_Material).arg(ini).arg(fim));
    return false;
}

void TF_Copiar_Materiais::SpeedButton2Click() {
    // The field being left runs its exit step first (a new code typed there
    // is taken, an origin there proposes its code); a refusal has spoken.
    if (!leaveFocusedControl(true)) {
        return;
    }
    if (faixasAtivas() && !novoCodigoNaFaixa()) {
        return;
    }
    copia();
}

void TF_Copiar_Materiais::copia() {
    const QString advertencia = tr(".:: Adivertência ::.");
    const QString informacao = ui::DialogService::informationTitle();
    const std::int64_t origem = inteiro(edt_CodigoOrigem->Value());
    if (origem <= 0) {
        mensagem(tr("Operação não realizada!\rCadastro de origem deve ser informado."),
                 advertencia);
        return;
    }
    if (vSQ_Material <= 0 || vSQ_Material > kMaiorCodigo) {
        mensagem(tr("Operação não realizada!\rNovo Código deve ser um número de 1 a %1.")
                     .arg(kMaiorCodigo),
                 advertencia);
        return;
    }
    if (inteiro(abre(codigoUsadoStatement(), {{"CODIGO", engine::Value(vSQ_Material)}})
                    ->FieldByName("EXISTE")
                    .Value()) > 0) {
        throw std::runtime_error(tr("Código digitado já existe.").toStdString());
    }
    if (inteiro(abre(origemValidaStatement(), {{"CODIGO", engine::Value(origem)}})
                    ->FieldByName("QUANTIDADE")
                    .Value()) == 0) {
        mensagem(tr("O código de origem informado não é %1 válido.").arg(tr(palavraTipo().c_str())),
                 informacao);
        return;
    }

    PedidoCopia pedido;
    pedido.novoCodigo = vSQ_Material;
    if (letraTipo() == 'P') {
        // The product chosen is the one copied, with its material.
        auto produto = abre(produtoPorCodigoStatement(),
                            {{"CODIGO_PRODUTO", engine::Value(std::to_string(origem))}});
        if (produto->IsEmpty()) {
            mensagem(tr("Material não localizado !"), informacao);
            return;
        }
        pedido.materialOrigem = produto->FieldByName("CODIGO_MATERIAL").AsInteger();
        pedido.produtoOrigem = produto->FieldByName("SEQUENCIAL_PRODUTO").AsInteger();
        auto layout = abre(layoutProdutoStatement(),
                           {{"CODIGO_PRODUTO", engine::Value(std::to_string(origem))}});
        if (!layout->IsEmpty() && inteiro(layout->FieldByName("ATIVO").Value()) == 0) {
            ui::DialogService::error(
                tr("ATENÇÃO: O Layout (%1) parametrizado nos Parâmetros Materiais, encontra-se "
                   "\"Inativo\", alterar o Layout no cadastro de Parâmetros! ")
                    .arg(qs(layout->FieldByName("ID_LAYOUT_EXP").AsString())));
            edt_CodigoOrigem->setFocus(Qt::OtherFocusReason);
            throw SilentAbort();
        }
    } else {
        pedido.materialOrigem = origem;
        auto produto =
            abre(produtoDoMaterialStatement(), {{"CODIGO_MATERIAL", engine::Value(origem)}});
        if (!produto->IsEmpty()) {
            pedido.produtoOrigem = produto->FieldByName("SEQUENCIAL_PRODUTO").AsInteger();
        }
    }

    try {
        copiaMaterial(pedido, [this](const CopiaFeita& feita) {
            if (vChamou != "Serviço") {
                EnviaWebHooksProduto(std::to_string(feita.novoCodigo));
            }
        });
    } catch (const SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        ui::DialogService::messageBox(tr("Problemas ao Copiar %1").arg(tr(vChamou.c_str())) +
                                          QChar('\r') + QString::fromUtf8(e.what()),
                                      ui::DialogService::errorTitle(), ui::MessageIcon::Error,
                                      ui::Ok);
        return;
    }
    geraNumero = true;
    m_copias.push_back(vSQ_Material);
    QString sucesso;
    if (vChamou == "Serviço") {
        sucesso = tr("Operação concluída com sucesso! \rNovo Serviço cadastrado.");
    } else if (vChamou == "Material") {
        sucesso = tr("Operação concluída com sucesso! \rNovo Material cadastrado.");
    } else {
        sucesso = tr("Operação concluída com sucesso! \rNovo Produto cadastrado.");
    }
    mensagem(sucesso, informacao);
}

}  // namespace nuvra::materials
