// The observation's two fields and the new observation's key. The memo
// takes no more than the column holds, so that a long text is stopped
// where the user sees it rather than refused by the database on saving.
#include "tf_suprimentos_detalhe_observacao.h"

#include <QFormLayout>
#include <QLabel>
#include <QTextCursor>
#include <algorithm>

#include "db/shared_routines.h"

namespace nuvra::materials {

namespace {

// Edits one observation row through controls bound to the observation query, and fills in the key
// and material of each row that query starts. The constructor binds the controls and hooks the
// query's OnNewRecord and the form's OnShow to the methods below; the destructor takes the query
// hook out again. Both queries are held by reference, so they must outlive the form.
constexpr int kPrograma = 1733;
// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic plane
// uses up two of the 200.
constexpr int kTamanhoObservacao = 200;

}  // namespace

TF_SuprimentosDetalheObservacao::TF_SuprimentosDetalheObservacao(data::Query& Q_Observacao_Material,
                                                                 data::Query& Q_Material,
                                                                 QWidget* parent)
    : framework::TF_DetailGrid2(parent),
      m_observacao(Q_Observacao_Material),
      m_material(Q_Material) {
    setObjectName(QStringLiteral("F_SuprimentosDetalheObservacao"));
    CodigoPrograma = kPrograma;
    QWidget* area = clientArea();
    auto* form = new QFormLayout(area);
    DBEditCodigo = new ui::DBEdit(area);
    DBEditCodigo->setObjectName(QStringLiteral("DBEditCodigo"));
    DBEditCodigo->setDataField(&m_observacao, "ID_OBSERVACAO_MATERIAL");
    DBEditCodigo->setReadOnly(true);
    DBEditCodigo->setFocusPolicy(Qt::NoFocus);
    m_rotuloCodigo = new QLabel(area);
    form->addRow(m_rotuloCodigo, DBEditCodigo);
    DBMemoObservacao = new ui::DBMemo(area);
    DBMemoObservacao->setObjectName(QStringLiteral("DBMemoObservacao"));
    DBMemoObservacao->setDataField(&m_observacao, "OBSERVACAO");
    m_rotuloObservacao = new QLabel(area);
    form->addRow(m_rotuloObservacao, DBMemoObservacao);
    connect(DBMemoObservacao, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = DBMemoObservacao->toPlainText();
        if (texto.size() <= kTamanhoObservacao) {
            return;
        }
        // Typing and pasting beyond the limit both end here.
        QTextCursor cursor = DBMemoObservacao->textCursor();
        // Replacing the text sends the cursor to the start, so its position is taken first and
        // limited to the new length: with 205 characters, a cursor at 203 becomes 200, while one
        // at 50 stays at 50.
        const int posicao = std::min<int>(cursor.position(), kTamanhoObservacao);
        // This emits textChanged again; the nested call finds no more than 200 characters and
        // returns at once.
        DBMemoObservacao->setPlainText(texto.left(kTamanhoObservacao));
        cursor = DBMemoObservacao->textCursor();
        cursor.setPosition(posicao);
        DBMemoObservacao->setTextCursor(cursor);
    });
    m_observacao.OnNewRecord = [this](data::Query&) { Q_Observacao_MaterialNewRecord(); };
    OnShow = [this] { FormShow(); };
    retranslateUi();
}

TF_SuprimentosDetalheObservacao::~TF_SuprimentosDetalheObservacao() {
    // The hook captures this form, so a record started after the form is gone would otherwise call
    // into a destroyed object.
    m_observacao.OnNewRecord = nullptr;
}

void TF_SuprimentosDetalheObservacao::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Material Detalhe Observação"));
    m_rotuloCodigo->setText(tr("Código"));
    m_rotuloObservacao->setText(tr("Observação"));
}

void TF_SuprimentosDetalheObservacao::FormShow() {
    FirstTabField = DBMemoObservacao;
    TF_DetailGrid2::FormShow();
}

void TF_SuprimentosDetalheObservacao::Q_Observacao_MaterialNewRecord() {
    // The number is drawn when the row is started, not when it is posted, so nothing here gives it
    // back if the row is cancelled.
    m_observacao.FieldByName("ID_OBSERVACAO_MATERIAL")
        .SetAsFloat(db::ProximoSequencial("NUVRA_MAT.SQ_OBSERVACAO_MATERIAL"));
    // Taken from the material query's current row at this moment, which must therefore already
    // carry its code.
    m_observacao.FieldByName("CODIGO_MATERIAL")
        .SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
}

}  // namespace nuvra::materials
