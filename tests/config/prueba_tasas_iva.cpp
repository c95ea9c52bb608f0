// IVA rate periods: the rate in force at a date, the IVA window's saves and deletions, and the
// import that leaves the dollar rates alone.

#include "config/frm_iva.h"
#include "config/tasas_iva_config.h"
#include "core/rutinas/tasas.h"
#include "tests/config/empresa_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QTreeWidgetItem* linea(QTreeWidget* lista, const QString& letra, const QString& desde) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = lista->topLevelItem(i);
        if (it->text(0) == letra && it->text(1) == desde) return it;
    }
    return nullptr;
}

}  // namespace

class PruebaTasasIva : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The rate of a letter at dates around a change; "E" is always 0; end dates limit nothing.
    void tasa_vigente_alrededor_de_un_cambio() {
        EmpresaConfig e;
        auto guardar = [](const char* letra, QDate desde, std::optional<QDate> hasta, double valor) {
            TasaIva t;
            t.letra = QString::fromLatin1(letra);
            t.desde = desde;
            t.hasta = hasta;
            t.valor = valor;
            return guardar_tasa_iva(t);
        };
        guardar("A", QDate(2024, 1, 1), QDate(2024, 3, 31), 16);  // its end date is before the next change
        guardar("A", QDate(2024, 7, 1), std::nullopt, 8);
        guardar("E", QDate(2024, 1, 1), std::nullopt, 12);
        guardar("B", QDate(2024, 7, 1), std::nullopt, 9);
        const struct {
            const char* letra;
            QDate fecha;
            double esperado;
        } casos[] = {
            {"A", QDate(2018, 8, 31), 12},   // the company's first rate, from 14/03/2009
            {"A", QDate(2023, 12, 31), 16},  // the company's rate from 01/09/2018
            {"A", QDate(2024, 1, 1), 16},
            {"A", QDate(2024, 6, 30), 16},
            {"A", QDate(2024, 7, 1), 8},
            {"A", QDate(2024, 8, 15), 8},
            {"E", QDate(2024, 8, 15), 0},
            {"B", QDate(2018, 8, 31), 0},  // no rate yet
            {"B", QDate(2024, 6, 30), 8},
            {"B", QDate(2024, 7, 2), 9},
        };
        for (const auto& c : casos)
            QVERIFY2(qFuzzyCompare(1 + porcentaje_iva_vigente(QString::fromLatin1(c.letra), c.fecha), 1 + c.esperado),
                     qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(c.letra), c.fecha.toString(Qt::ISODate))));
    }

    void ventana_iva() {
        EmpresaConfig e;
        e.conexion().ejecutar("INSERT INTO iva (tipoiva, fechad, valor, valor2) VALUES ('$', ?, 36.5, 0)",
                              {QDate(2024, 5, 2)});
        e.conceder("06.008");
        auto f = std::make_unique<FrmIva>();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Entró IVA'"), 1);
        QCOMPARE(f->Lista->topLevelItem(0)->text(0), QStringLiteral("(Nuevo)"));
        QVERIFY(linea(f->Lista, "$", "02/05/2024"));  // the dollar rows are listed

        // nothing chosen yet
        guion().esperar_mensaje("No hay información que procesar");
        f->guardar();

        // a new period whose rate is not a number is saved as 0, and the box shows "0"
        const int filas = e.contar("SELECT COUNT(*) FROM iva");
        f->elegir(f->Lista->topLevelItem(0));
        f->cmbIva->setCurrentText("B");
        f->DtpDesde->setDate(QDate(2024, 8, 1));
        f->txtValor->setText("dieciséis");
        f->cmdGuardar->click();
        QCOMPARE(f->txtValor->text(), QStringLiteral("0"));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM iva WHERE tipoiva = 'B' AND valor = 0 AND fechah IS NULL"), 1);

        f->elegir(f->Lista->topLevelItem(0));
        f->cmbIva->setCurrentText("A");
        f->DtpDesde->setDate(QDate(2024, 9, 1));
        f->txtValor->setText("16,5");
        f->guardar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM iva"), filas + 2);
        QTreeWidgetItem* nueva = linea(f->Lista, "A", "01/09/2024");
        QVERIFY(nueva);
        QCOMPARE(nueva->text(2), QString());  // open-ended
        QCOMPARE(nueva->text(3), QStringLiteral("16,5"));  // in the regional form
        QVERIFY(!f->fraSeleccione->isEnabled());
        // chosen again and saved unchanged, the rate reads back whole
        f->elegir(nueva);
        QCOMPARE(f->txtValor->text(), QStringLiteral("16,5"));
        f->guardar();
        QCOMPARE(e.contar("SELECT COUNT(*) FROM iva WHERE tipoiva = 'A' AND valor = 16.5"), 1);

        // choosing the dollar row and saving does not turn it into an IVA row
        f->elegir(linea(f->Lista, "$", "02/05/2024"));
        QCOMPARE(f->cmbIva->currentIndex(), -1);  // the letter box cannot show "$"
        f->cmbIva->setCurrentText("A");
        f->txtValor->setText("40");
        guion().esperar_mensaje("tasa del dólar");
        f->guardar();
        QCOMPARE(e.texto("SELECT tipoiva FROM iva WHERE valor = 36.5"), QStringLiteral("$"));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM iva WHERE valor = 40"), 0);

        // changing the new period and deleting it, with no audit row
        f->elegir(linea(f->Lista, "A", "01/09/2024"));
        f->chkHasta->setChecked(true);
        f->DtpHasta->setDate(QDate(2024, 8, 1));  // an end before the start is stored as entered
        f->txtValor->setText("15");
        f->guardar();
        QTreeWidgetItem* cambiada = linea(f->Lista, "A", "01/09/2024");
        QCOMPARE(cambiada->text(2), QStringLiteral("01/08/2024"));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM iva WHERE tipoiva = 'A' AND valor = 15"), 1);
        f->elegir(cambiada);
        guion().responder_pregunta(Respuesta::Si, "¿Confirma eliminar el registro seleccionado?");
        f->eliminar();
        QVERIFY(!linea(f->Lista, "A", "01/09/2024"));
        QCOMPARE(e.contar("SELECT COUNT(*) FROM iva WHERE valor = 15"), 0);
        // only the window's entry is audited
        QCOMPARE(e.contar("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE '%IVA%' AND ta_accion <> 'Entró IVA'"), 0);

        // a read-only user cannot save
        e.conceder("06.008", true);
        f->elegir(f->Lista->topLevelItem(0));
        guion().esperar_mensaje("No posee los suficientes permisos para realizar esta operación");
        f->guardar();
    }
};

MORVEL_TEST_DB(PruebaTasasIva)

#include "prueba_tasas_iva.moc"
