// The sales form's printout and additional information: an invoice saved through the form,
// loaded back, its JSON built from the form and from the stored document, the printout chosen
// and the terms edited through the caption "Información:".
#include "app/despacho.h"
#include "core/entorno.h"
#include "core/ui/formularios.h"
#include "printing/invoice/frm_fact_sp.h"
#include "printing/registro_impresion.h"
#include "sales/acciones_impresion_venta.h"
#include "sales/documento_json.h"
#include "sales/frm_ventas.h"
#include "sales/info_adicional.h"
#include "sales/modelo_renglones_venta.h"
#include "sales/registro_ventas.h"
#include "sales/registro_ventas_diarias.h"
#include "tests/sales/apoyo_ventas.h"
#include "tests/sales/apoyo_frm_ventas.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <nlohmann/json.hpp>

using namespace morvel;
using namespace morvel::prueba;

namespace {
QString texto(const nlohmann::ordered_json& o, const char* clave) { return QString::fromStdString(o.at(clave).get<std::string>()); }
}  // namespace

class PruebaFormularioImpresionVenta : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        registrar_formularios_ventas();
        registrar_formularios_ventas_diarias();
        registrar_formularios_impresion();
    }
    void init() { guion().reiniciar(); }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void factura_guardada_por_el_formulario() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_ventas();
        empresa().formato_numero = QStringLiteral("###,###.00");
        traspaso().documento_mov = "FI";
        guardar_ajuste("Corvina", "RegDsn", "NroF", QStringLiteral("FV"));
        {
            FrmVentas f;
            QTest::keyClick(&f, Qt::Key_F8);
            f.txtTipo->setText("J");
            f.txtcodcli->setText("301234567");
            f.buscar_cliente();
            ModeloRenglonesVenta* m = f.modelo();
            escribir_articulo(f, 0, "A1");
            QVERIFY(m->setData(m->index(0, col_venta::Cantidad - 1), "3"));
            QCOMPARE(f.txtTotal->text(), QStringLiteral("348,00"));
            guion().responder_pregunta(Respuesta::Si, "¿Confirma guardar el Documento?");
            guion().responder_pregunta(Respuesta::No, "¿Desea Imprimir el Documento FV 1?");
            QTest::keyClick(&f, Qt::Key_F2);
        }
        traspaso().documento_tipo = "FV";
        traspaso().documento_numero = "1";
        FrmVentas f;
        QCOMPARE(f.txtNrofact->text(), QStringLiteral("1"));
        armar_json_formulario_venta(f);
        const nlohmann::ordered_json formulario = json_diccionario();
        QCOMPARE(int(formulario.size()), 35);
        QCOMPARE(QString::fromStdString(formulario.begin().key()), QStringLiteral("id"));
        QCOMPARE(QString::fromStdString((--formulario.end()).key()), QStringLiteral("detalles"));
        QCOMPARE(texto(formulario, "numero"), QStringLiteral("0000000001"));
        QCOMPARE(texto(formulario, "codcli"), QStringLiteral("J-301234567"));
        QCOMPARE(texto(formulario, "nomcli"), QStringLiteral("ACME C.A."));
        QCOMPARE(texto(formulario, "tipodoc"), QStringLiteral("Factura de Venta"));
        QCOMPARE(texto(formulario, "total"), f.txtTotal->text());
        QCOMPARE(formulario.at("credito").get<int>(), 30);
        const auto& linea = formulario.at("detalles").at(0);
        QCOMPARE(texto(linea, "codigo"), QStringLiteral("A1"));
        QCOMPARE(texto(linea, "precio"), QStringLiteral("100,00"));
        QCOMPARE(texto(linea, "subtotal"), QStringLiteral("300,00"));
        QCOMPARE(texto(linea, "iva"), QStringLiteral("48,00"));
        QCOMPARE(texto(linea, "total"), QStringLiteral("348,00"));
        // The stored document gives the same object.
        armar_json_documento_venta(campos_documento_venta("FV", "1"));
        const nlohmann::ordered_json guardado = json_diccionario();
        for (const char* k : {"fecha", "vence", "credito", "numero", "numeroa", "tipodoca", "codcli", "nomcli", "dircli", "exento",
                              "baseiva", "piva", "iva", "total"})
            QVERIFY2(formulario.at(k) == guardado.at(k), k);
        QVERIFY2(guardado.at("detalles").at(0) == linea,
                 (guardado.at("detalles").at(0).dump() + " / " + linea.dump()).c_str());

        // "Imprimir": a fiscal type goes to the invoice printout, which reads the handed-over document.
        QString cliente_impreso;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& factura = static_cast<FrmFactSp&>(d);
                cliente_impreso = factura.hoja().texto(2, 11);
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmFactSp"));
        f.boton("Imprimir")->trigger();
        QCOMPARE(cliente_impreso, QStringLiteral("ACME C.A."));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("1"));

        // "Información:" edits the form's terms; they are saved with the document.
        guion().responder_modal(
            [](QDialog& d) {
                auto& i = static_cast<FrmInfAdic&>(d);
                i.cmbCp->setEditText(QStringLiteral("30 días"));
                i.cmbEnvio->setEditText(QStringLiteral("Galpón 3"));
                i.cmdAdd->click();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmInfAdic"));
        QTest::mouseClick(f.Label5, Qt::LeftButton);
        QCOMPARE(f.info_adicional.condicion, QStringLiteral("30 días"));
        QCOMPARE(f.info_adicional.direnvio, QStringLiteral("Galpón 3"));
        armar_json_formulario_venta(f);
        QCOMPARE(texto(json_diccionario(), "envcli"), QStringLiteral("Galpón 3"));
    }
};

MORVEL_TEST_DB(PruebaFormularioImpresionVenta)

#include "prueba_formulario_impresion_venta.moc"
