// The purchase book hands the purchase a user double-clicks on to the real purchase form,
// which opens loaded on that document of that supplier.
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "purchases/frm_compras.h"
#include "purchases/guardar_compra.h"
#include "purchases/registro_compras.h"
#include "taxes/frm_libro_compras.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace morvel;
using namespace morvel::prueba;

class PruebaLibroAbreCompra : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;
    DatosCompras d_;

private slots:
    void initTestCase() { registrar_formularios_compras(); }
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        d_ = preparar_compras();
        guion().reiniciar();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void doble_clic_en_el_numero_abre_la_compra() {
        OpcionesGuardarCompra op;
        for (const char* numero : {"F-5", "F-6"}) {
            DocumentoCompra d = compra(QStringLiteral("FC"), QString::fromLatin1(numero),
                                       {renglon_compra(QStringLiteral("A1"), numero[2] == '6' ? 3 : 1, 10, QStringLiteral("A"), d_.almacen)});
            QVERIFY(guardar_compra(d, op).guardado);
        }
        FrmLibroCompras libro;
        libro.DTPDesde->setDate(QDate(2025, 3, 1));
        libro.DTPHasta->setDate(QDate(2025, 3, 31));
        libro.chkRetIva->setChecked(false);
        libro.VerReporte();
        const Hoja& h = libro.hoja();
        QCOMPARE(h.texto(5, 11), QStringLiteral("F-6"));
        QCOMPARE(h.texto(3, 11), QStringLiteral("J-301234567"));
        // The purchase form is a window of its own: it is read and closed as soon as it shows.
        QString visto;
        QTimer::singleShot(0, this, [&visto] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* f = qobject_cast<FrmCompras*>(w);
                if (!f || !f->isVisible()) continue;
                visto = f->cmbtipodoc->currentText() + QLatin1Char('|') + f->txtNrofact->text() + QLatin1Char('|') +
                        f->txtcodprov->text() + QLatin1Char('|') + f->txtTotal->text() +
                        (f->documento_cargado() ? QStringLiteral("|cargado") : QString());
                f->deleteLater();
            }
        });
        libro.abrir_documento(5, 11);
        QCOMPARE(visto, QStringLiteral("FC|F-6|P001|34,80|cargado"));
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P001"));
    }
};

MORVEL_TEST_DB(PruebaLibroAbreCompra)
#include "prueba_libro_abre_compra.moc"
