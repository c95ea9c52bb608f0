// The users' template records and the template list: records saved, changed and deleted by kind,
// the editor's checks and questions, the list of a kind, the user's values asked and kept, and a
// template printed with the client's values.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/combinar_documento.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "lines/plantillas/documentos_plantilla.h"
#include "lines/plantillas/frm_documentos.h"
#include "lines/plantillas/frm_lst_doc.h"
#include "lines/plantillas/variables_plantilla.h"
#include "lines/registro_lineas.h"
#include "masters/frm_cli.h"
#include "tests/masters/empresa_busqueda.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QStringList titulos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

int cuenta(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(sql, v);
    return rs.campo(0).toInt();
}

}  // namespace

class PruebaDocumentosPlantilla : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        usar_empresa_iniciada();
        if (!formulario_registrado(QStringLiteral("FrmlstDoc")))
            registrar_formularios_lineas();
    }
    void init()
    {
        guion().reiniciar();
        traspaso().plantilla_tipo = kPlantillaCliente;
        traspaso_plantilla() = {};
        for (const char* k : {"vv", "v01", "v02"})
            borrar_ajuste("Tornesk", "Registro", k);
    }
    void cleanup()
    {
        guion().verificar();
        qunsetenv("MORVEL_LIBREOFFICE");
    }

    // The rules: a title and a path are required, a new record takes its kind, a change keeps id
    // and kind, a record deleted meanwhile is not written again, a path with back-slashes stays.
    void registros_por_tipo()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        DocumentoPlantilla d;
        d.referencia = "  ";
        d.ruta = "c:\\plantillas\\carta.odt";
        QCOMPARE(guardar_documento_plantilla(d), ResultadoDocumento::SinTitulo);
        d.referencia = "Carta";
        d.ruta = " ";
        QCOMPARE(guardar_documento_plantilla(d), ResultadoDocumento::SinRuta);
        d.ruta = "c:\\plantillas\\carta.odt";
        d.tipo = kPlantillaCliente;
        QCOMPARE(guardar_documento_plantilla(d), ResultadoDocumento::Guardado);
        QVERIFY(d.id > 0);
        DocumentoPlantilla contrato{0, "Contrato", "/p/contrato.docx", "", kPlantillaContrato};
        QCOMPARE(guardar_documento_plantilla(contrato), ResultadoDocumento::Guardado);

        d.referencia = "Carta de cobro";
        d.tipo = kPlantillaContrato;  // the kind of a saved record never changes
        QCOMPARE(guardar_documento_plantilla(d), ResultadoDocumento::Guardado);
        const std::vector<DocumentoPlantilla> clientes = leer_documentos_plantilla(kPlantillaCliente);
        QCOMPARE(clientes.size(), size_t(1));
        QCOMPARE(clientes[0].id, d.id);
        QCOMPARE(clientes[0].referencia, QString("Carta de cobro"));
        QCOMPARE(clientes[0].ruta, QString("c:\\plantillas\\carta.odt"));
        QCOMPARE(leer_documentos_plantilla(kPlantillaContrato).size(), size_t(1));

        QVERIFY(eliminar_documento_plantilla(contrato.id));
        QVERIFY(!eliminar_documento_plantilla(contrato.id));
        QCOMPARE(guardar_documento_plantilla(contrato), ResultadoDocumento::NoExiste);
        QCOMPARE(cuenta("SELECT COUNT(*) FROM doc_personalizado"), 1);
    }

    // The list shows its kind after "(Nuevo)"; a double click opens the editor, which saves after
    // the question, and the list shows the new title with the user's date emptied again; the
    // editor's checks and its delete.
    void lista_y_editor()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        e.conexion().ejecutar("INSERT INTO doc_personalizado (referencia, ruta, observacion, tipo_doc) VALUES "
                              "('Carta', '/p/carta.odt', '', 2), ('Contrato', '/p/ctto.odt', '', 0)");
        FrmlstDoc l;
        QCOMPARE(titulos(l.Lista), (QStringList{"(Nuevo)", "Carta"}));
        QCOMPARE(plantilla_variables().size(), size_t(7));  // the client catalogue, for "Variable"
        l.chkFecha->setChecked(true);

        guion()
            .responder_modal(
                [](QDialog& d) {
                    auto& f = static_cast<FrmDocumentos&>(d);
                    if (f.txtId->text() != "0")
                        return int(QDialog::Rejected);
                    f.cmdAdd->click();  // no title
                    f.txtReferencia->setText("Constancia");
                    f.cmdAdd->click();  // no path
                    f.cmdBuscar->click();
                    f.cmdEliminar->click();  // a new record: nothing
                    f.cmdAdd->click();       // answered No: stays open
                    f.cmdAdd->click();
                    return f.result();
                },
                "FrmDocumentos")
            .esperar_mensaje("Debe especificar un título")
            .esperar_mensaje("Debe ubicar el archivo a imprimir")
            .responder_archivo("c:\\docs\\constancia.docx")
            .responder_pregunta(Respuesta::No, "¿Confirma guardar los datos seleccionados?")
            .responder_pregunta(Respuesta::Si, "¿Confirma guardar los datos seleccionados?");
        // the picture is the templates' only; the file dialog carries no title of its own
        QVERIFY(l.Lista->item(0)->icon().isNull());
        QVERIFY(!l.Lista->item(1)->icon().isNull());
        emit l.Lista->itemDoubleClicked(l.Lista->item(0));
        QString titulo_archivo = QStringLiteral("?");
        for (const Caja& c : guion().cajas())
            if (c.clase == QLatin1String("archivo"))
                titulo_archivo = c.titulo;
        QCOMPARE(titulo_archivo, QString());
        guion().verificar();
        QCOMPARE(titulos(l.Lista), (QStringList{"(Nuevo)", "Carta", "Constancia"}));
        QVERIFY(!l.chkFecha->isChecked());
        QCOMPARE(cuenta("SELECT COUNT(*) FROM doc_personalizado WHERE tipo_doc = 2 AND ruta = ?", {"c:\\docs\\constancia.docx"}), 1);

        // an existing record: delete answered No keeps it and closes; Yes deletes it
        for (Respuesta r : {Respuesta::No, Respuesta::Si}) {
            guion()
                .responder_modal(
                    [](QDialog& d) {
                        auto& f = static_cast<FrmDocumentos&>(d);
                        if (f.txtReferencia->text() != "Carta")
                            return -1;
                        f.cmdEliminar->click();
                        return f.result();
                    },
                    "FrmDocumentos")
                .responder_pregunta(r, "¿Confirma eliminar el documento?");
            emit l.Lista->itemDoubleClicked(l.Lista->item(1));
            guion().verificar();
        }
        QCOMPARE(titulos(l.Lista), (QStringList{"(Nuevo)", "Constancia"}));
    }

    // Printing a client template: the client's values and, with "Cargar Variables
    // Personalizadas", the two values asked with the last ones as defaults (kept for the next
    // time with the box's state); "(Nuevo)" asks them and then prints nothing.
    void imprimir_con_valores_del_usuario()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        e.conexion().ejecutar("INSERT INTO clientes (tipo, codigo, razonsocial, nombre) VALUES ('J', '301234567', 'Tornasol', 'Ana')");
        QTemporaryDir dir;
        const QString plantilla = dir.filePath("carta.odt");
        {
            QFile f(plantilla);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        DocumentoPlantilla d{0, "Carta", plantilla, "", kPlantillaCliente};
        QCOMPARE(guardar_documento_plantilla(d), ResultadoDocumento::Guardado);
        traspaso().busqueda_valor2 = "J";
        traspaso().busqueda_codigo = "301234567";
        fijar_reloj(QDateTime(QDate(2024, 2, 28), QTime(9, 0)));

        FrmlstDoc l;
        QVERIFY(!l.chkPer->isChecked());
        l.chkPer->click();
        QCOMPARE(leer_ajuste("Tornesk", "Registro", "vv").toString(), QString("1"));
        l.Lista->setCurrentRow(0);
        guion()
            .responder_entrada(QString("Primero"), "Introduzca el valor de la variable 01")
            .responder_entrada(std::nullopt, "Introduzca el valor de la variable 02")
            .esperar_mensaje("Debe seleccionar un documento para continuar");
        l.cmdImprimir->click();
        guion().verificar();
        QCOMPARE(leer_ajuste("Tornesk", "Registro", "v01").toString(), QString("Primero"));

        // the template itself: the merge needs LibreOffice, which this run does not have
        qputenv("MORVEL_LIBREOFFICE", dir.filePath("no_hay_soffice").toUtf8());
        FrmlstDoc otra;
        QVERIFY(otra.chkPer->isChecked());
        otra.Lista->setCurrentRow(1);
        guion()
            .responder_entrada(QString("Uno"), "variable 01")
            .responder_entrada(QString("Dos"), "variable 02")
            .esperar_mensaje("LibreOffice no está instalado");
        otra.cmdImprimir->click();
        QCOMPARE(guion().cajas()[0].texto, QString("Introduzca el valor de la variable 01"));
        guion().verificar();
        QStringList valores;
        for (const VariablePlantilla& v : plantilla_variables())
            valores << v.valor;
        QCOMPARE(valores, (QStringList{"J 301234567", "Tornasol", "Ana", "Uno", "Dos", "28 - febrero - 2024", "Febrero 2024"}));
        fijar_reloj(std::nullopt);

        // "Fideicomiso" hands the path over and closes without printing
        otra.cmdFideicomiso->click();
        QCOMPARE(traspaso().campo_presupuesto, plantilla);
        QCOMPARE(otra.result(), int(QDialog::Accepted));
    }

    // "Variable" lists the placeholders of the table the list holds.
    void variables_del_sistema()
    {
        cargar_variables_plantilla_contrato();
        FrmVariables v;
        QCOMPARE(v.hoja().filas(), 103);
        QCOMPARE(v.hoja().texto(1, 1), QString("Nombre del Titular"));
        QCOMPARE(v.hoja().texto(2, 103), QString("PARE09_BEF"));
        QCOMPARE(v.hoja().texto(2, 61), QString("EDA01_BEF"));
    }

    // The client form's "Doc" opens the real template list for the client in hand: only client
    // templates, and the client catalogue ready for "Variable".
    void abierta_desde_el_cliente()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        e.conexion().ejecutar("INSERT INTO doc_personalizado (referencia, ruta, observacion, tipo_doc) VALUES "
                              "('Carta', '/p/carta.odt', '', 2), ('Contrato', '/p/ctto.odt', '', 0)");
        traspaso().plantilla_tipo = kPlantillaContrato;
        plantilla_variables().clear();
        FrmCli cliente;
        cliente.cmbTipo->setCurrentIndex(cliente.cmbTipo->findText("J"));
        cliente.txtCodigo->setText("301234567");
        QString visto;
        guion().responder_modal(
            [&visto](QDialog& d) {
                auto* l = qobject_cast<FrmlstDoc*>(&d);
                visto = l ? titulos(l->Lista).join(u';') + u'|' + QString::number(plantilla_variables().size()) + u'|' +
                                traspaso().busqueda_valor2 + u' ' + traspaso().busqueda_codigo
                          : QStringLiteral("?");
                return int(QDialog::Rejected);
            },
            "FrmlstDoc");
        cliente.boton("Doc")->trigger();
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("(Nuevo);Carta|7|J 301234567"));
    }
};

MORVEL_TEST_DB(PruebaDocumentosPlantilla)

#include "prueba_documentos_plantilla.moc"
