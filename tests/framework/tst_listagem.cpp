// The listings of the list windows on a real server installation, offscreen: the factories
// the start-up installs, driven through the list window's print button and on their own;
// the columns placed by the report engine's rule, the turn to landscape and what does not
// fit even then; which columns each kind of grid lends and how they align; empty data
// sets; the pages with every record as the grid shows it, the footer and the page numbers;
// the company's logo read once per listing; the preview window and a real PDF.
#include <QBuffer>
#include <QHeaderView>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <cstring>

#include "framework/list_services.h"
#include "framework/listagem_wiring.h"
#include "framework/tf_entry_grid2.h"
#include "framework/tf_relatorio_default.h"
#include "framework_fixture.h"
#include "report/qt/report_painter.h"
#include "report/qt/report_preview.h"
#include "ui/modal_runner.h"

using nuvra::test::FrameworkEnvironment;
using nuvra::test::RegistroQuery;
namespace ui = nuvra::ui;
namespace fw = nuvra::framework;
namespace rp = nuvra::report;

// Test data columns travel as QVariant, so the enum must be known to Qt's metatype system before
// addColumn and QFETCH use it. The macro specialises a Qt template and therefore stands outside
// the namespaces.
Q_DECLARE_METATYPE(fw::FonteListagem)

namespace {

// The landscape width below is cut down, not rounded: 277 / 25.4 * 96 = 1046.9. The two widths
// differ by 328 units, the distance the footer items move when the page turns.
constexpr int kLarguraRetrato = 718;
constexpr int kLarguraPaisagem = 1046;  // 277 mm at 96 units per inch
// Bound wherever a statement takes the company as a parameter. The query in
// columnsTakenAndTheirAlignment writes the 1 out in its text, so both must change together.
constexpr int kEmpresa = 1;

// A list window over TESTE.REGISTRO whose one grid stands for whichever kind a case prints.
class TF_ListaTeste : public fw::TF_EntryGrid2 {
public:
    // Leaves two things to the case: opening the query, and handing GR_Registro to one of the
    // window's grid slots, which decides the kind of listing that print makes.
    TF_ListaTeste() {
        GR_Registro = new ui::DBGrid(clientArea());
        auto* layout = new QVBoxLayout(clientArea());
        layout->addWidget(GR_Registro);
        GR_Registro->setDataSet(&m_registro.Q_Registro);
        GR_Registro->setColumns({{"ID", QStringLiteral("Código"), 60, "", true},
                                 {"NOME", QStringLiteral("Nome"), 140, "", true},
                                 {"VALOR", QStringLiteral("Valor"), 80, "#,##0.00", true}});
        MainTable = &m_registro.Q_Registro;
        // A disabled button ignores click(), and click() is how the print case starts the listing.
        B_Print->setEnabled(true);
    }
    // Called here because the query member still exists while this body runs; it is destroyed
    // before the base class destructor starts.
    ~TF_ListaTeste() override { FormDestroy(); }

    RegistroQuery m_registro;
    // Parented to the client area, which deletes it; this pointer does not own the grid.
    ui::DBGrid* GR_Registro;
};

// A grid over its own query on the shared connection.
struct Grade {
    // The query opens last, when the grid already has its data set and columns. Rows must
    // therefore be in the table before a Grade is built.
    Grade(const std::string& sql, std::vector<ui::GridColumn> colunas) {
        Q.DatabaseName = "Data_Base";
        Q.SetSQLText(sql);
        grid.setDataSet(&Q);
        grid.setColumns(std::move(colunas));
        Q.Open();
    }
    // Declared before the grid so that it is destroyed after it: the grid never points at a query
    // that is already gone.
    nuvra::data::Query Q{"Q_Listagem"};
    ui::DBGrid grid;
};

// Counts the statements the shared connection runs that read the company's logo.
class LeiturasDoLogotipo {
public:
    // SQLite keeps one trace callback per connection and gets this object's address as context, so
    // the counter must stay in place until its destructor clears the trace. The event fires when a
    // statement starts running, so running one prepared statement twice counts twice.
    explicit LeiturasDoLogotipo(sqlite3* db) : m_db(db) {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &LeiturasDoLogotipo::visto, this);
    }
    ~LeiturasDoLogotipo() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int vezes = 0;

private:
    static int visto(unsigned, void* contexto, void*, void* texto) {
        // A plain, case-sensitive search of the SQL text, so writes count as well as reads. The
        // UPDATE in gravaLogotipo names the column too and has to run before a counter is created.
        if (std::strstr(static_cast<const char*>(texto), "LOGOTIPO")) {
            ++static_cast<LeiturasDoLogotipo*>(contexto)->vezes;
        }
        return 0;
    }
    sqlite3* m_db;
};

// Calls the factories held by the ListServices singleton, so registerListagens must have run
// first; an empty std::function would throw. The listing gets no owner widget, and the returned
// pointer alone keeps it alive.
std::unique_ptr<fw::Listagem> createListing(bool cinco) {
    const fw::ListServices& services = fw::ListServices::instance();
    return cinco ? services.createListing5(nullptr) : services.createListing(nullptr);
}

// Gives access to the bands and named items behind the Listagem interface. The reference is
// borrowed and lasts as long as the listing passed in.
fw::TF_Relatorio_Default& relatorio(fw::Listagem& listagem) {
    return *dynamic_cast<fw::TF_Relatorio_Default*>(&listagem);
}

// The pointers lead into the page, which must outlive the result. Page order is kept, and
// pagesCarryEveryRecordAsTheGridShowsIt relies on it to read the data fields three by three.
std::vector<const rp::PlacedItem*> itensDe(const rp::PreparedPage& pagina, rp::ItemKind tipo) {
    std::vector<const rp::PlacedItem*> itens;
    for (const rp::PlacedItem& i : pagina.items) {
        if (i.kind == tipo) {
            itens.push_back(&i);
        }
    }
    return itens;
}

// Gives the first item with that name, or null. Cases that dereference the result at once rely on
// the item being on every page they look at.
const rp::PlacedItem* itemChamado(const rp::PreparedPage& pagina, const std::string& nome) {
    for (const rp::PlacedItem& i : pagina.items) {
        if (i.name == nome) {
            return &i;
        }
    }
    return nullptr;
}

// "RCL": one letter per column, right, centre or left.
QString letras(const std::vector<rp::Alignment>& alinhamentos) {
    // Whatever is neither right nor centre comes out as L. Strings also make a failed comparison
    // readable, since QCOMPARE prints both of them.
    QString s;
    for (rp::Alignment a : alinhamentos) {
        s += a == rp::Alignment::Right ? 'R' : a == rp::Alignment::Center ? 'C' : 'L';
    }
    return s;
}

// Reads the PDF as text: Latin-1 turns each byte into one character, so binary streams cannot
// break the decoding. The first MediaBox decides the orientation, landscape when its width exceeds
// its height. If the file cannot be opened the result is -1 and *paisagem keeps the caller's
// value.
int paginasDoPdf(const QString& caminho, bool* paisagem) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString texto = QString::fromLatin1(arquivo.readAll());
    const QRegularExpressionMatch caixa =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
            .match(texto);
    *paisagem = caixa.hasMatch() && caixa.captured(1).toDouble() > caixa.captured(2).toDouble();
    // The lookahead skips the page tree node, "/Type /Pages", which would otherwise add one to the
    // count: three pages and their tree node give 3.
    return static_cast<int>(texto.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The caption carries the column's position counted from 1, so a case can get back from "C3" to
// index 2 even when the listing left columns out. Field names repeat after the fourth column.
std::vector<ui::GridColumn> colunasDeLarguras(const QList<int>& larguras) {
    static const char* campos[] = {"ID", "NOME", "VALOR", "OBS"};
    std::vector<ui::GridColumn> colunas;
    for (int i = 0; i < larguras.size(); ++i) {
        colunas.push_back({campos[i % 4], QStringLiteral("C%1").arg(i + 1), larguras[i], "", true});
    }
    return colunas;
}

}  // namespace

class TestListagem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ui::ModalRunner::setRefuseRealLoops(true);
        m_env = std::make_unique<FrameworkEnvironment>();
        // Fills the factories that createListing and the window's print button call, so it comes
        // before any case.
        fw::registerListagens();
        auto& c = m_env->connection();
        // The row goes in without a logo. It must exist before the first init(), because
        // gravaLogotipo only updates and insists on changing exactly one row.
        c.execute("INSERT INTO NUVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:e, :r)",
                  nuvra::engine::Params{{"e", kEmpresa}, {"r", "FRIGORIFICO DE TESTE"}});
        c.execute("COMMIT");
        c.execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:e); END;",
                  nuvra::engine::Params{{"e", kEmpresa}});
        // A bitmap, as the suite keeps logos: red, wider than tall.
        QImage logotipo(60, 30, QImage::Format_RGB32);
        // A solid red tells the drawn logo apart from white paper when logoIsReadOncePerListing
        // samples a single pixel.
        logotipo.fill(Qt::red);
        // The buffer writes straight into m_logotipo, which later serves both as the value stored
        // in the table and as the bytes expected back on the page.
        QBuffer buffer(&m_logotipo);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(logotipo.save(&buffer, "BMP"));
    }
    void cleanupTestCase() { m_env.reset(); }
    void init() {
        ui::ModalRunner::resetCounters();
        m_env->errors.clear();
        m_env->resetRegistros();
        // Puts the logo back after a row that ran without one, so cases do not depend on their
        // order.
        gravaLogotipo(true);
    }
    // Runs after a failed case as well. A driver still pending means a window that a case waited
    // for never opened; the other two counters cover windows no case expected and windows not
    // closed.
    void cleanup() {
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    // The list window's print: the listing the start-up installed for the grid's kind,
    // titled after the window, shown in a maximised preview zoomed to the whole page.
    void printPreviewsTheListingOfTheWindow_data() {
        QTest::addColumn<fw::FonteListagem>("fonte");
        QTest::addColumn<QString>("legendaPreview");
        QTest::addColumn<QString>("rodape");
        QTest::newRow("grade") << fw::FonteListagem::Grid << "Visualização de impressão"
                               << "NUVRA - Sistemas Corporativos";
        // The leading space in the footer text is part of the expectation, as QCOMPARE matches the
        // whole string. Only the listings made by createListing5 have it.
        QTest::newRow("visão de tabela") << fw::FonteListagem::TableView << "Visualização"
                                         << " NUVRA - Sistemas Corporativos";
        QTest::newRow("visão em bandas") << fw::FonteListagem::BandedView << "Visualização"
                                         << " NUVRA - Sistemas Corporativos";
    }
    void printPreviewsTheListingOfTheWindow() {
        QFETCH(fw::FonteListagem, fonte);
        QFETCH(QString, legendaPreview);
        QFETCH(QString, rodape);
        TF_ListaTeste lista;
        lista.setWindowTitle(QStringLiteral("Famílias"));
        // The conditional below yields an lvalue, so the grid lands in exactly one of the window's
        // three slots and the other two are left as they were.
        lista.m_registro.Q_Registro.Open();
        (fonte == fw::FonteListagem::Grid        ? lista.Grid
         : fonte == fw::FonteListagem::TableView ? lista.cxGridTV
                                                 : lista.cxGridBandTV) = lista.GR_Registro;

        // Watches the listing the installed factory makes, while it lives.
        fw::ListServices& services = fw::ListServices::instance();
        // A reference, not a copy: assigning to it replaces the factory inside the singleton,
        // which is where the print button finds it.
        auto& fabrica =
            fonte == fw::FonteListagem::Grid ? services.createListing : services.createListing5;
        // The copy is what the wrapper calls. Calling through the reference instead would reach
        // the wrapper itself and recurse without end.
        const auto instalada = fabrica;
        fw::TF_Relatorio_Default* criada = nullptr;
        // The wrapper passes the listing on untouched and keeps only a raw pointer to it. That
        // pointer is good while the print call still holds the listing, so criada is used inside
        // the driver and nowhere after it.
        fabrica = [&](QWidget* dono) {
            auto l = instalada(dono);
            criada = dynamic_cast<fw::TF_Relatorio_Default*>(l.get());
            return l;
        };
        // Puts the installed factory back on every way out, including the early return of a failed
        // QVERIFY. Otherwise the singleton would keep a lambda that refers to this case's dead
        // locals.
        struct Restaura {
            std::function<std::unique_ptr<fw::Listagem>(QWidget*)>& f;
            std::function<std::unique_ptr<fw::Listagem>(QWidget*)> original;
            ~Restaura() { f = original; }
        } restaura{fabrica, instalada};

        bool visto = false;
        // Runs while click() below is still inside the modal preview. A failed check in here
        // returns from the lambda only, so visto is set first and tells the case that the window
        // did appear.
        ui::ModalRunner::queueDriver([&](QDialog& janela) {
            visto = true;
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&janela);
            QVERIFY(preview);
            QVERIFY(criada);
            QCOMPARE(janela.windowTitle(), legendaPreview);
            QVERIFY(janela.windowState() & Qt::WindowMaximized);
            // The cast gives both sides the same type, which QCOMPARE requires.
            QCOMPARE(janela.parentWidget(), static_cast<QWidget*>(&lista));
            QPrintPreviewWidget* paginas = rp::qt::ReportPreview::pageView(*preview);
            QVERIFY(paginas);
            QCOMPARE(paginas->pageCount(), 1);
            QCOMPARE(paginas->zoomMode(), QPrintPreviewWidget::FitInView);
            QCOMPARE(preview->printer()->pageLayout().orientation(), QPageLayout::Portrait);

            // The texts are checked on a fresh layout of the same listing, because the preview
            // widget offers page counts and zoom but not the items on a page.
            const rp::PreparedReport preparado = criada->prepara();
            QCOMPARE(preparado.pages.size(), std::size_t(1));
            const rp::PreparedPage& pagina = preparado.pages[0];
            QCOMPARE(QString::fromStdString(itemChamado(pagina, "QRLabel1")->text),
                     QStringLiteral("Listagem Famílias"));
            QCOMPARE(QString::fromStdString(itemChamado(pagina, "QRLabel4")->text), rodape);
            // Three columns for each of three records: 3 * 3 = 9.
            QCOMPARE(itensDe(pagina, rp::ItemKind::DataField).size(), std::size_t(9));
            // Ends the modal loop, which lets click() return.
            janela.reject();
        });
        // Returns only after the driver has closed the preview, so visto can be read on the next
        // line.
        lista.B_Print->click();
        QVERIFY(visto);
        QCOMPARE(m_env->errors, QStringList{});
    }

    // Each column goes 10 units right of the right-most one before it (the first at 1);
    // the first that overruns 718 units turns the page to landscape and takes the footer's
    // date and page number 328 units along; a column that overruns even the landscape page
    // is left out, while a narrower one after it may still fit.
    void columnsArePlacedByTheEngineRule_data() {
        QTest::addColumn<bool>("cinco");
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QList<int>>("esquerdas");
        QTest::addColumn<bool>("paisagem");
        // The widths are the input. The captions and left edges are what must be placed, in order,
        // so a column left out is missing from both lists.
        struct Caso {
            const char* nome;
            QList<int> larguras;
            QStringList titulos;
            QList<int> esquerdas;
            bool paisagem;
        };
        // Left edge plus width must not pass the page. Widths 60, 120, 80 start at 1, 1+60+10 = 71
        // and 71+120+10 = 201. 311+407 = 718 just fits and 311+408 = 719 turns the page. In
        // landscape, 931+200 = 1131 passes 1046 and is dropped. After 400 and 400 the third would
        // end at 1221, so the fourth takes its place at 821. A first column of 1100 is dropped,
        // yet the page stays landscape and the next column starts at 1.
        const Caso casos[] = {
            {"três colunas", {60, 120, 80}, {"C1", "C2", "C3"}, {1, 71, 201}, false},
            {"até a margem", {300, 407}, {"C1", "C2"}, {1, 311}, false},
            {"uma unidade além", {300, 408}, {"C1", "C2"}, {1, 311}, true},
            {"a primeira já larga", {800}, {"C1"}, {1}, true},
            {"além da paisagem", {300, 300, 300, 200}, {"C1", "C2", "C3"}, {1, 311, 621}, true},
            {"estreita depois da que sobrou",
             {400, 400, 400, 100},
             {"C1", "C2", "C4"},
             {1, 411, 821},
             true},
            {"nem a primeira cabe", {1100, 50}, {"C2"}, {1}, true},
        };
        // Both listings must place columns alike, so the seven cases run for each, giving 14 rows.
        for (bool cinco : {false, true}) {
            for (const Caso& c : casos) {
                QTest::addRow("%s, %s", cinco ? "TF_Listagem5" : "TF_Listagem", c.nome)
                    << cinco << c.larguras << c.titulos << c.esquerdas << c.paisagem;
            }
        }
    }
    void columnsArePlacedByTheEngineRule() {
        QFETCH(bool, cinco);
        QFETCH(QList<int>, larguras);
        QFETCH(QStringList, titulos);
        QFETCH(QList<int>, esquerdas);
        QFETCH(bool, paisagem);
        Grade grade("SELECT ID, NOME, VALOR, OBS FROM TESTE.REGISTRO ORDER BY ID",
                    colunasDeLarguras(larguras));
        // Never given a grid, so its footer items stay where the design puts them; the shift of
        // the other listing is measured against it.
        const auto projeto = createListing(cinco);
        const auto listagem = createListing(cinco);
        listagem->CriaRelatorio(grade.grid,
                                cinco ? fw::FonteListagem::TableView : fw::FonteListagem::Grid);
        fw::TF_Relatorio_Default& r = relatorio(*listagem);

        rp::ReportBand& cabecalho = *r.Relatorio.band(rp::BandType::ColumnHeader);
        rp::ReportBand& detalhe = *r.Relatorio.band(rp::BandType::Detail);
        QStringList titulosPostos;
        QList<int> esquerdasPostas;
        // The loop walks both bands with one index, so a title must have its field at the same
        // position.
        QCOMPARE(detalhe.itemCount(), cabecalho.itemCount());
        for (int i = 0; i < cabecalho.itemCount(); ++i) {
            const rp::ReportItem& t = *cabecalho.items()[static_cast<std::size_t>(i)];
            const rp::ReportItem& d = *detalhe.items()[static_cast<std::size_t>(i)];
            titulosPostos << QString::fromStdString(t.caption);
            esquerdasPostas << t.left;
            // The band index is no use for finding the grid column once one was left out: with
            // widths 400, 400, 400, 100 the third title is "C4", grid column 3. The caption gives
            // the right one.
            const int coluna = titulosPostos.last().mid(1).toInt() - 1;
            QCOMPARE(t.width, larguras[coluna]);
            QVERIFY(t.bold);
            QCOMPARE(d.left, t.left);
            QCOMPARE(d.width, t.width);
            QCOMPARE(d.dataField, grade.grid.columns()[static_cast<std::size_t>(coluna)].FieldName);
            // Checked against the width after any turn, so columns placed before the page became
            // landscape are measured by the final page too.
            QVERIFY(d.right() <= r.Relatorio.bandWidth());
        }
        QCOMPARE(titulosPostos, titulos);
        QCOMPARE(esquerdasPostas, esquerdas);
        QCOMPARE(r.Relatorio.page.orientation,
                 paisagem ? rp::Orientation::Landscape : rp::Orientation::Portrait);
        QCOMPARE(r.Relatorio.bandWidth(), paisagem ? kLarguraPaisagem : kLarguraRetrato);

        const fw::TF_Relatorio_Default& p = relatorio(*projeto);
        // The footer text on the left stays put in both orientations; the four items after it move
        // together.
        QCOMPARE(r.QRLabel4->left, p.QRLabel4->left);
        // The same 328 by which the page grows (1046 - 718), so the moved items keep their
        // distance from the right edge.
        const int deslocamento = paisagem ? 328 : 0;
        QCOMPARE(r.QRLabel5->left, p.QRLabel5->left + deslocamento);
        QCOMPARE(r.QRSysData1->left, p.QRSysData1->left + deslocamento);
        QCOMPARE(r.QRLabel6->left, p.QRLabel6->left + deslocamento);
        QCOMPARE(r.QRSysData2->left, p.QRSysData2->left + deslocamento);

        // On the page: the title keeps to the right edge, and the footer stays inside it.
        const rp::PreparedReport preparado = r.prepara();
        QCOMPARE(preparado.page.orientation, r.Relatorio.page.orientation);
        const rp::PreparedPage& pagina = preparado.pages.at(0);
        const rp::PlacedItem& titulo = *itemChamado(pagina, "QRLabel1");
        QCOMPARE(titulo.left + titulo.width, r.Relatorio.bandWidth());
        const rp::PlacedItem& numero = *itemChamado(pagina, "QRSysData2");
        QVERIFY(numero.left + numero.width <= r.Relatorio.bandWidth());
        // Beyond 718 in landscape and not in portrait, which shows that the shift reaches the
        // laid-out page and not just the design.
        QCOMPARE(numero.left + numero.width > kLarguraRetrato, paisagem);
    }

    // Which columns each kind of grid lends and how their titles and cells align; a hidden
    // column keeps the width it was given.
    void columnsTakenAndTheirAlignment_data() {
        QTest::addColumn<bool>("cinco");
        QTest::addColumn<fw::FonteListagem>("fonte");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<QString>("alinhamentoTitulos");
        QTest::addColumn<QString>("alinhamentoCampos");
        const QStringList visiveis{"Código", "Valor", "Emissão", "Logo"};
        const QStringList todas{"Código", "Nome", "Valor", "Emissão", "Logo"};
        const QList<int> largurasVisiveis{80, 80, 110, 70};
        const QList<int> largurasTodas{80, 140, 80, 110, 70};
        // The grid's titles are centred (the view's own default); its number cells to the right.
        QTest::newRow("TF_Listagem, grade")
            << false << fw::FonteListagem::Grid << visiveis << largurasVisiveis << "CCCC"
            << "RRLL";
        QTest::newRow("TF_Listagem5, grade")
            << true << fw::FonteListagem::Grid << todas << largurasTodas << "RLRLL"
            << "RLRLL";
        QTest::newRow("TF_Listagem5, visão de tabela")
            << true << fw::FonteListagem::TableView << todas << largurasTodas << "RRRRL"
            << "RRRRL";
        QTest::newRow("TF_Listagem5, visão em bandas")
            << true << fw::FonteListagem::BandedView << visiveis << largurasVisiveis << "RRRL"
            << "RRRL";
    }
    void columnsTakenAndTheirAlignment() {
        QFETCH(bool, cinco);
        QFETCH(fw::FonteListagem, fonte);
        QFETCH(QStringList, titulos);
        QFETCH(QList<int>, larguras);
        QFETCH(QString, alinhamentoTitulos);
        QFETCH(QString, alinhamentoCampos);
        // Number, text, number, date and picture fields.
        Grade grade(
            "SELECT R.ID, R.NOME, R.VALOR, SYSDATE EMISSAO, E.LOGOTIPO"
            " FROM TESTE.REGISTRO R, NUVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = 1 ORDER BY R.ID",
            {{"ID", QStringLiteral("Código"), 80, "", true},
             {"NOME", QStringLiteral("Nome"), 140, "", true},
             {"VALOR", QStringLiteral("Valor"), 80, "#,##0.00", true},
             {"EMISSAO", QStringLiteral("Emissão"), 110, "", true},
             {"LOGOTIPO", QStringLiteral("Logo"), 70, "", true}});
        grade.grid.setColumnHidden(1, true);
        QCOMPARE(grade.Q.FieldByName("EMISSAO").DataType(), nuvra::data::FieldType::DateTime);
        QCOMPARE(grade.Q.FieldByName("LOGOTIPO").DataType(), nuvra::data::FieldType::Blob);

        const auto listagem = createListing(cinco);
        listagem->CriaRelatorio(grade.grid, fonte);
        fw::TF_Relatorio_Default& r = relatorio(*listagem);
        QStringList titulosPostos;
        QList<int> largurasPostas;
        std::vector<rp::Alignment> deTitulos, deCampos;
        for (const rp::ReportItem* t : r.Relatorio.band(rp::BandType::ColumnHeader)->items()) {
            titulosPostos << QString::fromStdString(t->caption);
            largurasPostas << t->width;
            deTitulos.push_back(t->alignment);
        }
        for (const rp::ReportItem* d : r.Relatorio.band(rp::BandType::Detail)->items()) {
            deCampos.push_back(d->alignment);
        }
        QCOMPARE(titulosPostos, titulos);
        QCOMPARE(largurasPostas, larguras);
        QCOMPARE(letras(deTitulos), alinhamentoTitulos);
        QCOMPARE(letras(deCampos), alinhamentoCampos);
    }

    // Without records the plain listing prints nothing and shows no preview; the toolkit's
    // prints its headers and footer. A grid without a data set lends no columns at all.
    void listingsWithoutRecords_data() {
        // Two different kinds of nothing: an open query with no rows still lends its three
        // columns, while a grid without a data set lends none. The page count depends only on the
        // listing.
        QTest::addColumn<bool>("cinco");
        QTest::addColumn<bool>("comDados");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("colunas");
        QTest::newRow("TF_Listagem, consulta vazia") << false << true << 0 << 3;
        QTest::newRow("TF_Listagem, grade sem dados") << false << false << 0 << 0;
        QTest::newRow("TF_Listagem5, consulta vazia") << true << true << 1 << 3;
        QTest::newRow("TF_Listagem5, grade sem dados") << true << false << 1 << 0;
    }
    void listingsWithoutRecords() {
        QFETCH(bool, cinco);
        QFETCH(bool, comDados);
        QFETCH(int, paginas);
        QFETCH(int, colunas);
        // The condition is never true, so the query opens with its fields but no records.
        Grade grade("SELECT ID, NOME, VALOR FROM TESTE.REGISTRO WHERE 1 = 0",
                    colunasDeLarguras({60, 140, 80}));
        // Detached after the columns were set, so the expected count of 0 shows that columns
        // defined on the grid are not enough.
        if (!comDados) {
            grade.grid.setDataSet(nullptr);
        }
        const auto listagem = createListing(cinco);
        listagem->CriaRelatorio(grade.grid, fw::FonteListagem::TableView);
        listagem->setTitulo(QStringLiteral("Listagem Vazia"));
        fw::TF_Relatorio_Default& r = relatorio(*listagem);
        QCOMPARE(r.Relatorio.band(rp::BandType::ColumnHeader)->itemCount(), colunas);

        const rp::PreparedReport preparado = r.prepara();
        QCOMPARE(static_cast<int>(preparado.pages.size()), paginas);
        int vistas = 0;
        if (paginas > 0) {
            const rp::PreparedPage& pagina = preparado.pages[0];
            QCOMPARE(itensDe(pagina, rp::ItemKind::DataField).size(), std::size_t(0));
            QCOMPARE(static_cast<int>(itensDe(pagina, rp::ItemKind::Label).size()),
                     colunas + 4);  // title, suite, "Emissão:", "Página:"
            QCOMPARE(QString::fromStdString(itemChamado(pagina, "QRSysData2")->text),
                     QStringLiteral("1"));
            // Queued only when a page is expected, as cleanup() fails on a driver left over. In
            // the rows without pages, a preview that opened anyway would have no driver, and
            // vistas would stay 0; the counters in cleanup() are the check for that.
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                ++vistas;
                // A cast to a reference throws if the window is of another type, so no null check
                // is needed.
                auto& preview = dynamic_cast<QPrintPreviewDialog&>(janela);
                QCOMPARE(rp::qt::ReportPreview::pageView(preview)->pageCount(), paginas);
                janela.reject();
            });
        }
        listagem->Preview();
        QCOMPARE(vistas, paginas > 0 ? 1 : 0);
    }

    // Every record once, in the grid's order and with the grid's texts, between the column
    // titles and the footer of its page; the footer on each page's bottom edge with the
    // suite's name, the time of printing and the page's number; the PDF has the same pages.
    void pagesCarryEveryRecordAsTheGridShowsIt_data() {
        QTest::addColumn<bool>("cinco");
        QTest::addColumn<int>("registros");
        QTest::addColumn<bool>("paisagem");
        // Three rows for each listing: one page, several pages, and several landscape pages.
        for (bool cinco : {false, true}) {
            const char* nome = cinco ? "TF_Listagem5" : "TF_Listagem";
            QTest::addRow("%s, 3 registros", nome) << cinco << 3 << false;
            QTest::addRow("%s, 130 registros", nome) << cinco << 130 << false;
            QTest::addRow("%s, 130 registros em paisagem", nome) << cinco << 130 << true;
        }
    }
    void pagesCarryEveryRecordAsTheGridShowsIt() {
        QFETCH(bool, cinco);
        QFETCH(int, registros);
        QFETCH(bool, paisagem);
        // Must come before the Grade, whose constructor opens the query.
        preencheRegistros(registros);
        // The width of "Nome" decides the orientation. With 300 the columns end at 371 and 471.
        // With 700 it ends at 71+700 = 771, past 718, so the page turns, and "Valor" ends at
        // 781+90 = 871, inside 1046.
        Grade grade("SELECT ID, NOME, VALOR, OBS FROM TESTE.REGISTRO ORDER BY ID",
                    {{"ID", QStringLiteral("Código"), 60, "", true},
                     {"NOME", QStringLiteral("Nome"), paisagem ? 700 : 300, "", true},
                     {"VALOR", QStringLiteral("Valor"), 90, "#,##0.00", true}});
        const auto listagem = createListing(cinco);
        listagem->CriaRelatorio(grade.grid, fw::FonteListagem::TableView);
        fw::TF_Relatorio_Default& r = relatorio(*listagem);
        QCOMPARE(r.Relatorio.page.orientation,
                 paisagem ? rp::Orientation::Landscape : rp::Orientation::Portrait);

        const rp::PreparedReport preparado = r.prepara();
        const int altura = preparado.page.printableHeight();
        // The footer band takes the last strip of the printable height; records must end above
        // this line and the page number must lie below it.
        const int topoRodape = altura - r.PageFooterBand1->height();
        const QRegularExpression dataHora(
            QStringLiteral("^\\d\\d/\\d\\d/\\d\\d\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
        const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        // The expected texts come from the grid's own model, so number formats and the like are
        // compared without being written out again here.
        const ui::QueryTableModel& modelo = grade.grid.tableModel();
        // Index of the record being checked, counted from 0 across all pages and not reset between
        // them, so a record lost or repeated at a page break upsets every comparison after it.
        int registro = 0;
        for (std::size_t p = 0; p < preparado.pages.size(); ++p) {
            const rp::PreparedPage& pagina = preparado.pages[p];
            int baseTitulos = 0;
            for (const rp::PlacedItem* t : itensDe(pagina, rp::ItemKind::Label)) {
                // Column titles carry their field's name. Finding one on each page also shows that
                // the titles are repeated there, since baseTitulos would otherwise stay 0.
                if (t->name == "NOME") {
                    baseTitulos = t->top + t->height;
                }
            }
            QVERIFY(baseTitulos > 0);
            const auto campos = itensDe(pagina, rp::ItemKind::DataField);
            QVERIFY(!campos.empty());
            // Three fields per record, so a remainder would mean a record split between two pages.
            QCOMPARE(campos.size() % 3, std::size_t(0));
            for (std::size_t i = 0; i < campos.size(); ++i) {
                const int coluna = static_cast<int>(i % 3);
                // The first field of a page already belongs to the current record, so the step is
                // taken only from the second record on. The increment after the loop passes the
                // page's last one: nine fields step at i = 3 and 6, then once more, giving 3
                // records.
                if (coluna == 0 && i > 0) {
                    ++registro;
                }
                QCOMPARE(QString::fromStdString(campos[i]->text),
                         modelo.displayText(registro, coluna));
                QVERIFY(campos[i]->top >= baseTitulos);
                QVERIFY(campos[i]->top + campos[i]->height <= topoRodape);
            }
            ++registro;
            const rp::PlacedItem& numero = *itemChamado(pagina, "QRSysData2");
            QCOMPARE(QString::fromStdString(numero.text), QString::number(p + 1));
            QVERIFY(numero.top >= topoRodape && numero.top + numero.height <= altura);
            const QString emissao = QString::fromStdString(itemChamado(pagina, "QRSysData1")->text);
            QVERIFY2(dataHora.match(emissao).hasMatch(), qPrintable(emissao));
            QVERIFY(emissao.startsWith(hoje));
            QCOMPARE(QString::fromStdString(itemChamado(pagina, "QRLabel5")->text),
                     QStringLiteral("Emissão:"));
            QCOMPARE(QString::fromStdString(itemChamado(pagina, "QRLabel6")->text),
                     QStringLiteral("Página:"));
        }
        QCOMPARE(registro, registros);
        // Shows that the rows really cover both situations: 3 records stay on one page and 130
        // need more.
        QCOMPARE(preparado.pages.size() > 1, registros > 100);

        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("listagem.pdf"));
        r.salvaPdf(caminho);
        // Starts as false because paginasDoPdf leaves it alone when the file cannot be opened; the
        // page count of -1 fails first in that case.
        bool pdfEmPaisagem = false;
        QCOMPARE(paginasDoPdf(caminho, &pdfEmPaisagem), static_cast<int>(preparado.pages.size()));
        QCOMPARE(pdfEmPaisagem, paisagem);
    }

    // The logo is read once per listing however many pages it has and however often they are
    // laid out (preview, PDF); it is drawn at the page header's left on every page. A company
    // without a logo leaves the place blank and is asked only once too.
    void logoIsReadOncePerListing_data() {
        QTest::addColumn<bool>("cinco");
        QTest::addColumn<bool>("comLogotipo");
        QTest::newRow("TF_Listagem") << false << true;
        QTest::newRow("TF_Listagem5") << true << true;
        QTest::newRow("TF_Listagem, sem logotipo") << false << false;
        QTest::newRow("TF_Listagem5, sem logotipo") << true << false;
    }
    void logoIsReadOncePerListing() {
        QFETCH(bool, cinco);
        QFETCH(bool, comLogotipo);
        // Replaces the logo that init() stored, before the counter exists, as this UPDATE would be
        // counted too.
        gravaLogotipo(comLogotipo);
        preencheRegistros(130);
        Grade grade("SELECT ID, NOME, VALOR FROM TESTE.REGISTRO ORDER BY ID",
                    colunasDeLarguras({60, 200, 80}));
        // Started after all preparation and before the listing is made, so a read at any moment of
        // the listing's life is seen. The grid's own query does not name the logo column and adds
        // nothing.
        LeiturasDoLogotipo leituras(m_env->connection().handle());

        const auto listagem = createListing(cinco);
        listagem->CriaRelatorio(grade.grid, fw::FonteListagem::TableView);
        fw::TF_Relatorio_Default& r = relatorio(*listagem);
        const rp::PreparedReport preparado = r.prepara();
        // With several pages, a read for each page would show as a count of 3 or more instead of
        // 1.
        QVERIFY(preparado.pages.size() >= 3);
        QCOMPARE(leituras.vezes, 1);
        for (const rp::PreparedPage& pagina : preparado.pages) {
            const rp::PlacedItem* logo = itemChamado(pagina, "QRImage1");
            QVERIFY(logo);
            // The image item is on every page either way; without a logo only its picture is null.
            QCOMPARE(logo->picture != nullptr, comLogotipo);
            if (comLogotipo) {
                QCOMPARE(QByteArray::fromStdString(*logo->picture), m_logotipo);
            }
        }
        // Index 1 is the second page, which shows that the drawing is not limited to the first. At
        // 96 dots per inch one report unit is one pixel, so item positions serve directly as pixel
        // positions.
        const QImage imagem = rp::qt::renderPageImage(preparado, 1, 96);
        const rp::PlacedItem& logo = *itemChamado(preparado.pages[1], "QRImage1");
        // Ten units inside the corner, away from the picture's edge.
        const QColor cor = imagem.pixelColor(logo.left + 10, logo.top + 10);
        QCOMPARE(cor, comLogotipo ? QColor(Qt::red) : QColor(Qt::white));

        ui::ModalRunner::queueDriver([&](QDialog& janela) {
            auto& preview = dynamic_cast<QPrintPreviewDialog&>(janela);
            QCOMPARE(rp::qt::ReportPreview::pageView(preview)->pageCount(),
                     static_cast<int>(preparado.pages.size()));
            janela.reject();
        });
        listagem->Preview();
        QTemporaryDir pasta;
        r.salvaPdf(pasta.filePath(QStringLiteral("logo.pdf")));
        // Still 1 after the layout above, the preview and the PDF.
        QCOMPARE(leituras.vezes, 1);

        // A second listing over the same grid reads again: the logo is kept by the listing and not
        // shared between them, so a logo changed in the meantime would reach the next listing.
        const auto outra = createListing(cinco);
        outra->CriaRelatorio(grade.grid, fw::FonteListagem::TableView);
        relatorio(*outra).prepara();
        QCOMPARE(leituras.vezes, 2);
    }

private:
    // Replaces whatever rows init() left with IDs 1 to quantos, so the order by ID is also the
    // order of insertion. The values run from 1234.5 up to 160485 for the 130th, which gives the
    // "#,##0.00" format both grouping and decimals to do.
    void preencheRegistros(int quantos) {
        auto& c = m_env->connection();
        c.execute("DELETE TESTE.REGISTRO");
        for (int i = 1; i <= quantos; ++i) {
            c.execute("INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR) VALUES (:i, :n, :v)",
                      nuvra::engine::Params{
                          {"i", i}, {"n", "Item " + std::to_string(i)}, {"v", i * 1234.5}});
        }
        c.execute("COMMIT");
    }

    void gravaLogotipo(bool comLogotipo) {
        sqlite3* db = m_env->connection().handle();
        sqlite3_stmt* st = nullptr;
        // Goes to SQLite directly, past the engine's own SQL. There the schema is part of the
        // table's name; without the quotes SQLite would take NUVRA_FIS for an attached database.
        QCOMPARE(sqlite3_prepare_v2(
                     db, "UPDATE \"NUVRA_FIS.EMPRESA\" SET LOGOTIPO = ?1 WHERE CODIGO_EMPRESA = ?2",
                     -1, &st, nullptr),
                 SQLITE_OK);
        if (comLogotipo) {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes during the call.
            sqlite3_bind_blob(st, 1, m_logotipo.constData(), static_cast<int>(m_logotipo.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(st, 1);
        }
        sqlite3_bind_int(st, 2, kEmpresa);
        // The result is kept and the statement finalised before any check, because a failing
        // QCOMPARE returns at once and would leave the statement open.
        const int passo = sqlite3_step(st);
        sqlite3_finalize(st);
        QCOMPARE(passo, SQLITE_DONE);
        // An UPDATE that matches no row still ends with SQLITE_DONE, so only the count shows that
        // the company's row was there.
        QCOMPARE(sqlite3_changes(db), 1);
    }

    // Held by pointer so that it is built in initTestCase and destroyed in cleanupTestCase, not
    // together with the test object.
    std::unique_ptr<FrameworkEnvironment> m_env;
    QByteArray m_logotipo;
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below, after the definition.
QTEST_MAIN(TestListagem)
#include "tst_listagem.moc"
