// The sales book hands the invoice a user double-clicks on to the real sales form, which opens
// loaded on that document.
#include "core/hoja/hoja.h"
#include "sales/frm_ventas.h"
#include "sales/registro_ventas.h"
#include "taxes/frm_libro_ventas.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

class PruebaLibroAbreVenta : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosVentas d_;

private slots:
    void initTestCase() { registrar_formularios_ventas(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_ventas();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void doble_clic_en_el_numero_abre_la_factura() {
        guardar_venta_prueba(QStringLiteral("FV"), {linea(QStringLiteral("A1"), 1, 100, QStringLiteral("A"), 16, d_.almacen)});
        const int numero =
            guardar_venta_prueba(QStringLiteral("FV"), {linea(QStringLiteral("A1"), 2, 100, QStringLiteral("A"), 16, d_.almacen)});
        FrmLibroVentas libro;
        libro.DTPDesde->setDate(QDate(2025, 3, 1));
        libro.DTPHasta->setDate(QDate(2025, 3, 31));
        libro.chkRetIva->setChecked(false);
        libro.VerReporte();
        const Hoja& h = libro.hoja();
        QCOMPARE(h.texto(4, 10), QStringLiteral("ACME C.A."));
        QCOMPARE(h.numero(12, 10), 232.0);
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto* v = qobject_cast<FrmVentas*>(&d);
                visto = v ? v->cmbtipodoc->currentText() + QLatin1Char('|') + v->txtNrofact->text() + QLatin1Char('|') +
                                v->txtNomcli->text() + QLatin1Char('|') + v->txtTotal->text()
                          : QStringLiteral("?");
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmVentas"));
        libro.abrir_documento(5, 10);
        guion().verificar();
        // the second invoice, its number as the form shows it
        QCOMPARE(visto, QStringLiteral("FV|") + QString::number(numero).rightJustified(6, QLatin1Char('0')) +
                            QStringLiteral("|ACME C.A.|232,00"));
    }
};

MORVEL_TEST_DB(PruebaLibroAbreVenta)
#include "prueba_libro_abre_venta.moc"
