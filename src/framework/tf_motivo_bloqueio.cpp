// The block-reason prompt's lookups. The reason kind reaches the statements
// as a quoted literal (doubled quotes), and the typed code is always bound.
#include "tf_motivo_bloqueio.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "pesquisa_services.h"
#include "ui/data_controls.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"

namespace nuvra::framework {

namespace {

std::string literal(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c;
        if (c == '\'') {
            quoted += '\'';
        }
    }
    return quoted + "'";
}

}  // namespace

PesquisaServices& PesquisaServices::instance() {
    static PesquisaServices services;
    return services;
}

TF_Motivo_Bloqueio::TF_Motivo_Bloqueio(QWidget* parent) : TFilter(parent) {
    auto* grid = new QGridLayout(clientArea());
    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    edtMotivo = new components::TNumEdit(clientArea());
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    // A reason is a whole code: no decimals, grouped when not being typed.
    edtMotivo->SetDecimals(0);
    btnMotivo = new QToolButton(clientArea());
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setText(QStringLiteral("..."));
    btnMotivo->setFocusPolicy(Qt::NoFocus);
    txtMotivo = new QLabel(clientArea());
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    txtMotivo->setMinimumWidth(260);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(edtMotivo, 0, 1);
    grid->addWidget(btnMotivo, 0, 2);
    grid->addWidget(txtMotivo, 1, 0, 1, 3);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    OK1 = addMenuItem(PopupMenu1, "OK1", QKeySequence(Qt::Key_Return));
    Cancela1 = addMenuItem(PopupMenu1, "Cancela1", QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);

    // The field calls its exit handler straight from the focus change: a
    // refused code is reported here and the focus goes back to the field.
    edtMotivo->OnExit = [this](components::TNumEdit& sender) {
        if (!ui::EventGuard::run([&] { edtMotivoExit(&sender); })) {
            QPointer<QWidget> field(&sender);
            QTimer::singleShot(0, &sender, [field] { ui::refocus(field.data()); });
        }
    };
    connect(btnMotivo, &QToolButton::clicked, this, ui::guarded([this] { btnMotivoClick(); }));
    connect(OK1, &QAction::triggered, this, ui::guarded([this] { OK1Click(); }));
    connect(Cancela1, &QAction::triggered, this, ui::guarded([this] { Cancela1Click(); }));
    OnShow = [this] { FormShow(); };
    retranslateUi();
}

void TF_Motivo_Bloqueio::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Informe o motivo..."));
    Label1->setText(tr("Motivo"));
    OK1->setText(tr("&OK"));
    Cancela1->setText(tr("&Cancela"));
}

void TF_Motivo_Bloqueio::FormShow() {
    edtMotivo->SetValue(0);
    txtMotivo->clear();
    edtMotivo->setFocus(Qt::OtherFocusReason);
}

void TF_Motivo_Bloqueio::Valida(double valor) {
    if (valor == 0) {
        txtMotivo->clear();
        return;
    }
    const engine::Value descricao = db::BuscaValor(
        "NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL", "DESCRICAO", "ID_MOTIVO_BLOQUEIO_MATERIAL",
        "ATIVO = 1 AND TIPO = " + literal(tipoMotivo), engine::Value(valor));
    if (descricao.isNull()) {
        ui::DialogService::warning(tr("Atenção! Motivo não localizado. Por favor verifique!"));
        txtMotivo->clear();
        throw SilentAbort();
    }
    txtMotivo->setText(QString::fromStdString(descricao.asText()));
}

void TF_Motivo_Bloqueio::edtMotivoExit(QWidget*) {
    Valida(edtMotivo->Value());
}

void TF_Motivo_Bloqueio::btnMotivoClick() {
    edtMotivo->setFocus(Qt::OtherFocusReason);
    const auto& pesquisa = PesquisaServices::instance().PesquisaGlobal5;
    if (!pesquisa) {
        throw std::runtime_error("A pesquisa não está disponível");
    }
    PedidoPesquisa5 pedido;
    pedido.SQL =
        "SELECT MBM.ID_MOTIVO_BLOQUEIO_MATERIAL \"Código\",        MBM.DESCRICAO \"Descrição\"   "
        "FROM NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL MBM  WHERE MBM.ATIVO = 1    AND MBM.TIPO = " +
        literal(tipoMotivo);
    pedido.ResultField = 1;
    pedido.DefaultField = 2;
    pedido.DefaultOperator = 3;
    pedido.WordSearch = true;
    pedido.OrderField = 0;
    const engine::Value escolhido = pesquisa(pedido);
    if (!escolhido.isNull()) {
        edtMotivo->SetValue(escolhido.asDouble());
        Valida(edtMotivo->Value());
    }
}

void TF_Motivo_Bloqueio::OK1Click() {
    if (edtMotivo->Value() == 0) {
        ui::DialogService::warning(
            tr("Atenção! É obrigatório informar o motivo. Por favor verifique!"));
        return;
    }
    Valida(edtMotivo->Value());
    done(QDialog::Accepted);
}

void TF_Motivo_Bloqueio::B_OKClick() {
    OK1Click();
}

void TF_Motivo_Bloqueio::Cancela1Click() {
    close();
}

bool TF_Motivo_Bloqueio::previewKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        ui::EventGuard::run([this] { btnMotivoClick(); });
        return true;
    }
    return TFilter::previewKeyPress(event);
}

}  // namespace nuvra::framework
