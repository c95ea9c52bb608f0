// The journal report hands the sales document behind a line a user double-clicks on to the real
// sales form, which opens loaded on that document; a line of another module opens nothing.
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "reports/contabilidad/frm_asi_diarios.h"
#include "sales/frm_ventas.h"
#include "sales/registro_ventas.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

class PruebaDiarioAbreVenta : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

    // The row of the sheet whose column 4 holds `documento`; 0 when none.
    static int fila_documento(const Hoja& h, const QString& documento) {
        for (int f = 1; f <= h.filas(); ++f)
            if (h.texto(4, f) == documento) return f;
        return 0;
    }

private slots:
    void initTestCase() { registrar_formularios_ventas(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
        cargar_plan_prueba();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void doble_clic_en_una_linea_abre_la_venta() {
        guardar_venta_prueba(QStringLiteral("FV"), {linea(QStringLiteral("A1"), 2, 100, QStringLiteral("A"), 16, d_.almacen)});
        const QString numero = valor(QStringLiteral("SELECT MAX(numero) FROM encventa WHERE tipo_doc = 'FV'")).toString();
        const QString documento = QStringLiteral("FV ") + numero;
        const int venta = asentar(kHoy, {{QStringLiteral("1101"), 232, 0}, {QStringLiteral("4101"), 0, 232}}, QStringLiteral("Ventas"));
        const int otro = asentar(kHoy, {{QStringLiteral("1101"), 5, 0}, {QStringLiteral("5101"), 0, 5}});
        sql(QStringLiteral("UPDATE ren_asiento SET das_documento = ? WHERE das_id = ?"), {documento, venta});
        sql(QStringLiteral("UPDATE ren_asiento SET das_documento = ? WHERE das_id = ?"), {QStringLiteral("XX 1"), otro});

        FrmAsiDiarios diario;
        diario.DTPDesde->setDate(kHoy);
        diario.DTPHasta->setDate(kHoy);
        QCOMPARE(diario.construir(), ResultadoReporte::Hecho);
        const int fila = fila_documento(diario.hoja(), documento);
        QVERIFY(fila > 0);
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto* v = qobject_cast<FrmVentas*>(&d);
                visto = v ? v->cmbtipodoc->currentText() + QLatin1Char('|') + v->txtNrofact->text() + QLatin1Char('|') +
                                v->txtTotal->text()
                          : QStringLiteral("?");
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmVentas"));
        diario.abrir_fila(fila);
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("FV|") + numero + QStringLiteral("|232,00"));
        // a line of an entry of the accounting module opens nothing
        diario.abrir_fila(fila_documento(diario.hoja(), QStringLiteral("XX 1")));
    }
};

MORVEL_TEST_DB(PruebaDiarioAbreVenta)
#include "prueba_diario_abre_venta.moc"
