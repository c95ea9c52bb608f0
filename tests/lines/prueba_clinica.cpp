// The clinic: the policy days and their report, the doctors with their consulting rooms made
// client and supplier and their taxpayer lookup, the surgery from the planner through its quote,
// detail lines and invoice, the schedule, and the sales reports per doctor and of the clinic.
#include "core/contexto_menu.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "lines/clinica/cirugias.h"
#include "lines/clinica/detalle_cirugia.h"
#include "lines/clinica/frm_cir_det.h"
#include "lines/clinica/frm_cirugia.h"
#include "lines/clinica/frm_lista_med.h"
#include "lines/clinica/frm_r_medicos.h"
#include "lines/clinica/frm_res_vd.h"
#include "lines/clinica/frm_med.h"
#include "lines/clinica/frm_pla_cir.h"
#include "lines/clinica/frm_poliza.h"
#include "lines/clinica/frm_rpoliza.h"
#include "lines/clinica/medicos.h"
#include "lines/clinica/polizas.h"
#include "lines/clinica/reportes_clinica.h"
#include "lines/clinica/traspaso_clinica.h"
#include "lines/registro_lineas.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/formularios.h"
#include "core/valores.h"
#include "masters/clientes_rif.h"
#include "sales/frm_ventas.h"
#include "masters/frmb_art.h"
#include "masters/registro_maestros.h"
#include "sales/frm_ventas.h"
#include "sales/modelo_renglones_venta.h"
#include "tests/masters/servidor_rif.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QComboBox>
#include <QCoreApplication>
#include <QColor>
#include <QDialog>
#include <QPalette>
#include <QDateEdit>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

void clientes_y_estudios()
{
    cliente(QStringLiteral("V"), QStringLiteral("11111111"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
    cliente(QStringLiteral("V"), QStringLiteral("22222222"), QStringLiteral("Luis Mora"), QStringLiteral("00000002"));
    articulo(QStringLiteral("RX"), QStringLiteral("Rayos X de tórax"), QStringLiteral("1"), 50);
    articulo(QStringLiteral("ECO"), QStringLiteral("Ecografía abdominal"), QStringLiteral("1"), 80);
    conexion().ejecutar(QStringLiteral("INSERT INTO profesion (pro_id, pro_des) VALUES (1, 'Seguros Horizonte'), (2, 'Salud Total')"));
}

FilaPoliza fila_poliza(const QString& cliente, const QString& estudio, double monto, const QString& poliza)
{
    FilaPoliza f;
    f.tipo = QStringLiteral("V");
    f.cliente = cliente;
    f.estudio = estudio;
    f.descripcion = estudio + QStringLiteral(" estudio");
    f.monto = monto;
    f.poliza = poliza;
    return f;
}

double monto_poliza(const QString& cliente, const QString& estudio, const QDate& dia)
{
    return a_doble(valor(QStringLiteral("SELECT monto FROM poliza WHERE tipo = 'V' AND codcli = ? AND codart = ? AND fecha = ?"),
                         {cliente, estudio, dia}));
}

// Rights of the current menu entry for the test user: neither read-only nor barred from adding.
void derechos_menu(const QString& menu)
{
    menu_codigo_actual() = menu;
    conexion().ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                       "VALUES (?, 'V', '000000000', 0, -1, -1, -1)"),
                        {menu});
}

void datos_cirugia()
{
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("UPDATE iva SET valor = 16 WHERE Tipoiva = 'A'"));
    cliente(QStringLiteral("V"), QStringLiteral("11111111"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
    cliente(QStringLiteral("E"), QStringLiteral("11111111"), QStringLiteral("Ana Rojas Extranjera"), QStringLiteral("00000002"));
    c.ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, med_dir, med_pro) "
                              "VALUES (1, 'V', '009876543', 'Dra. Rosa Pérez', '', '', '', 'Maracay', 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) "
                              "VALUES ('00000001', 'J', '301', 'Suministros Médicos', 'Valencia')"));
    articulo(QStringLiteral("A1"), QStringLiteral("Cirugía menor"), QStringLiteral("1"), 100);
    articulo(QStringLiteral("A2"), QStringLiteral("Habitación"), QStringLiteral("1"), 50);
    articulo(QStringLiteral("M1"), QStringLiteral("Sutura"), QStringLiteral("1"), 10);
    articulo(QStringLiteral("M2"), QStringLiteral("Anestesia"), QStringLiteral("1"), 40);
    // the quote PS 5 of the patient: 2 × 100 at 16 % and 1 × 50 at 0 %
    Venta q;
    q.tipo = QStringLiteral("PS");
    q.numero = 5;
    q.cliente = QStringLiteral("11111111");
    q.emision = QDate(2026, 3, 2);
    venta(q);
    c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_pac = 'V', cod_pac = '11111111' WHERE tipo_doc = 'PS' AND numero = 5"));
    renglon(QStringLiteral("PS"), 5, QStringLiteral("A1"), QStringLiteral("Cirugía menor"), 2, 100, 16);
    renglon(QStringLiteral("PS"), 5, QStringLiteral("A2"), QStringLiteral("Habitación"), 1, 50, 0);
}

// The detail of the quote PS 5's line A1, as its openers hand it over.
Traspaso& detalle_de_a1()
{
    Traspaso& t = traspaso();
    t.documento_tipo = QStringLiteral("PS");
    t.documento_numero = QStringLiteral("5");
    t.articulo_codigo = QStringLiteral("A1");
    cargar_detalle_cirugia_documento();
    return t;
}

RenglonVenta linea(const QString& codigo, const QString& letra, double cantidad, double precio, double porc)
{
    RenglonVenta r;
    r.codigo = codigo;
    r.tipo_iva = letra;
    r.tipo_iva2 = letra;
    r.cantidad = cantidad;
    r.precio = precio;
    r.porc_iva = porc;
    calcular_renglon(r, false);
    return r;
}

}  // namespace

class PruebaPolizas : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }

    // A day saved, reloaded, corrected (a row moved to another client by its stored key), a row
    // deleted by its stored key although its cells were edited, and an empty first row skipped.
    void dia_guardado_corregido_y_borrado()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        clientes_y_estudios();
        const QDate dia(2026, 3, 10);
        std::vector<FilaPoliza> filas{FilaPoliza{}, fila_poliza("11111111", "RX", 50, "Seguros Horizonte"),
                                      fila_poliza("22222222", "ECO", 80, "Póliza inexistente")};
        guardar_polizas_dia(filas, dia);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM poliza")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT poliza FROM poliza WHERE codart = 'RX'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM poliza WHERE codart = 'ECO' AND poliza = 0")), 1);

        FrmPoliza f;
        f.DTPHasta->setDate(dia);
        f.VerReporte();
        QCOMPARE(f.fpPoliza->rowCount(), 3);  // two records and the entry row
        int rx = f.fila(0).estudio == QLatin1String("RX") ? 0 : 1;
        QCOMPARE(f.fila(rx).poliza, QStringLiteral("Seguros Horizonte"));
        QCOMPARE(f.fila(rx).nombre, QStringLiteral("Ana Rojas"));
        // correction: the RX row now names the other client and a new amount
        FilaPoliza cambio = f.fila(rx);
        cambio.cliente = QStringLiteral("22222222");
        cambio.monto = 55;
        f.escribir_fila(rx, cambio);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la relación?"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM poliza")), 2);
        QCOMPARE(monto_poliza("22222222", "RX", dia), 55.0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM poliza WHERE codcli = '11111111'")), 0);

        // deleting a row whose visible client was edited removes its own record
        rx = f.fila(0).estudio == QLatin1String("RX") ? 0 : 1;
        FilaPoliza editada = f.fila(rx);
        editada.cliente = QStringLiteral("11111111");
        f.escribir_fila(rx, editada);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar la póliza?"));
        f.eliminar_fila(rx);
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM poliza")), 1);
        QCOMPARE(monto_poliza("22222222", "ECO", dia), 80.0);
        QCOMPARE(f.fpPoliza->rowCount(), 2);
    }

    // A policy whose name another policy shares keeps its own id when its day is loaded and saved
    // again; a policy chosen from the list is stored by the entry's id.
    void poliza_de_nombre_repetido()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        clientes_y_estudios();
        conexion().ejecutar(QStringLiteral("INSERT INTO profesion (pro_id, pro_des) VALUES (3, 'Salud Total')"));
        const QDate dia(2026, 3, 10);
        conexion().ejecutar(QStringLiteral("INSERT INTO poliza (tipo, codcli, codart, desart, poliza, fecha, monto) "
                                           "VALUES ('V', '11111111', 'RX', 'Rayos', 3, ?, 50)"),
                            {dia});
        FrmPoliza f;
        f.DTPHasta->setDate(dia);
        f.VerReporte();
        QCOMPARE(f.fila(0).poliza_id, 3);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la relación?"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT poliza FROM poliza WHERE codart = 'RX'")), 3);
    }

    // Enter in the client and study cells: the one client and article the text names; the study's
    // price only fills an amount of 0, and the stored key columns of a new row take the values.
    void busquedas_de_la_fila()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        clientes_y_estudios();
        FrmPoliza f;
        f.fpPoliza->item(0, FrmPoliza::Cliente)->setText(QStringLiteral("Rojas"));
        f.buscar_cliente_fila(0);
        QCOMPARE(f.fila(0).tipo, QStringLiteral("V"));
        QCOMPARE(f.fila(0).cliente, QStringLiteral("11111111"));
        QCOMPARE(f.fila(0).nombre, QStringLiteral("Ana Rojas"));
        QCOMPARE(f.fila(0).clave_cliente, QStringLiteral("V 11111111"));
        f.fpPoliza->item(0, FrmPoliza::Estudio)->setText(QStringLiteral("RX"));
        f.buscar_estudio_fila(0);
        QCOMPARE(f.fila(0).descripcion, QStringLiteral("Rayos X de tórax"));
        QCOMPARE(f.fila(0).monto, 50.0);
        f.fpPoliza->item(0, FrmPoliza::Monto)->setText(QStringLiteral("12,50"));
        f.fpPoliza->item(0, FrmPoliza::Estudio)->setText(QStringLiteral("ECO"));
        f.buscar_estudio_fila(0);
        QCOMPARE(f.fila(0).monto, 12.5);
        QCOMPARE(f.fila(0).clave_estudio, QStringLiteral("RX"));
        guion().verificar();
    }

    // Enter in the grid: the client cell's lookup, then the next cell; Enter on the amount of the
    // last row adds the entry row and goes to its first cell.
    void enter_en_la_grilla()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        clientes_y_estudios();
        FrmPoliza f;
        f.fpPoliza->item(0, FrmPoliza::Cliente)->setText(QStringLiteral("Rojas"));
        f.fpPoliza->setCurrentCell(0, FrmPoliza::Cliente);
        QTest::keyClick(f.fpPoliza, Qt::Key_Return);
        QCOMPARE(f.fila(0).nombre, QStringLiteral("Ana Rojas"));
        QCOMPARE(f.fpPoliza->currentColumn(), int(FrmPoliza::Nombre));
        f.fpPoliza->setCurrentCell(0, FrmPoliza::Monto);
        QTest::keyClick(f.fpPoliza, Qt::Key_Return);
        QCOMPARE(f.fpPoliza->rowCount(), 2);
        QCOMPARE(f.fpPoliza->currentRow(), 1);
        QCOMPARE(f.fpPoliza->currentColumn(), int(FrmPoliza::Tipo));
        // a move or a modifier in the amount of the last row adds nothing
        for (Qt::Key tecla : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_F3}) {
            f.fpPoliza->setCurrentCell(1, FrmPoliza::Monto);
            QTest::keyClick(f.fpPoliza, tecla);
            QCOMPARE(f.fpPoliza->rowCount(), 2);
        }
        // a key typed into the amount of the last row adds a row and leaves the cell where it is
        f.fpPoliza->setCurrentCell(1, FrmPoliza::Monto);
        QTest::keyClick(f.fpPoliza, Qt::Key_5);
        QCOMPARE(f.fpPoliza->rowCount(), 3);
        QCOMPARE(f.fpPoliza->currentRow(), 1);
        guion().verificar();
    }

    // A study text that names no single article opens the article search (frmbArt), whose code
    // fills the row; a save the database refuses says why (a blank and the error's description).
    void estudio_por_busqueda_y_falla_explicada()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        clientes_y_estudios();
        registrar_formularios_maestros();
        FrmPoliza f;
        f.DTPHasta->setDate(QDate(2026, 3, 10));
        f.fpPoliza->item(0, FrmPoliza::Estudio)->setText(QStringLiteral("zz"));
        int tipo = 0;
        guion().responder_modal(
            [&tipo](QDialog&) {
                tipo = traspaso().busqueda_tipo;
                traspaso().busqueda_codigo = QStringLiteral("ECO");
                return int(QDialog::Accepted);
            },
            QStringLiteral("frmbArt"));
        f.buscar_estudio_fila(0);
        guion().verificar();
        QCOMPARE(tipo, 1);
        QCOMPARE(f.fila(0).descripcion, QStringLiteral("Ecografía abdominal"));

        // a save the database refuses (its table gone)
        f.escribir_fila(0, fila_poliza("11111111", "RX", 50, QString()));
        conexion().ejecutar(QStringLiteral("ALTER TABLE poliza RENAME TO poliza_x"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar la relación?"));
        guion().esperar_mensaje(QStringLiteral("poliza"));
        f.cmdAdd->click();
        const QString texto = guion().cajas().last().texto;
        guion().verificar();
        conexion().ejecutar(QStringLiteral("ALTER TABLE poliza_x RENAME TO poliza"));
        QVERIFY(texto.startsWith(QLatin1Char(' ')));
        QVERIFY2(texto.trimmed().size() > 3, qPrintable(texto));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM poliza")), 0);
    }

    // A list that fails at one row is not written at all: the rows before it stay as they were.
    void lista_fallida_no_deja_nada()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        clientes_y_estudios();
        const QDate dia(2026, 3, 10);
        std::vector<FilaPoliza> filas{fila_poliza("11111111", "RX", 50, QString()), fila_poliza("22222222", "ECO", 80, QString())};
        guardar_polizas_dia(filas, dia);
        std::vector<FilaPoliza> cargadas = cargar_polizas_dia(dia);
        QCOMPARE(cargadas.size(), size_t(2));
        if (cargadas[0].estudio != QLatin1String("RX"))
            std::swap(cargadas[0], cargadas[1]);
        cargadas[0].monto = 99;
        // the second row moves onto the first one's key: the database refuses it
        cargadas[1].cliente = QStringLiteral("11111111");
        cargadas[1].estudio = QStringLiteral("RX");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_polizas_dia(cargadas, dia));
        QCOMPARE(monto_poliza("11111111", "RX", dia), 50.0);
        QCOMPARE(monto_poliza("22222222", "ECO", dia), 80.0);
    }

    // The report over two days: ordered by date, the policy's name, and the grand total formula.
    void reporte_de_dos_dias()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        clientes_y_estudios();
        std::vector<FilaPoliza> d2{fila_poliza("22222222", "ECO", 80.5, "Salud Total")};
        guardar_polizas_dia(d2, QDate(2026, 3, 11));
        std::vector<FilaPoliza> d1{fila_poliza("11111111", "RX", 50, "Seguros Horizonte")};
        guardar_polizas_dia(d1, QDate(2026, 3, 10));
        std::vector<FilaPoliza> fuera{fila_poliza("11111111", "ECO", 1000, QString())};
        guardar_polizas_dia(fuera, QDate(2026, 3, 12));
        Hoja h;
        QCOMPARE(llenar_reporte_polizas(h, QDate(2026, 3, 10), QDate(2026, 3, 11)), 130.5);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Reporte de Pólizas período 10/03/2026 Al 11/03/2026"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("10/03/2026"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("V 11111111"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Seguros Horizonte"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("11/03/2026"));
        QCOMPARE(h.texto(5, 9), QStringLiteral("Total General:"));
        QCOMPARE(h.formula(6, 9), QStringLiteral("=SUM(F6:F8)"));
        QCOMPARE(h.numero(6, 9), 130.5);
        // an empty period: the total row right after the titles, summing nothing
        Hoja vacia;
        QCOMPARE(llenar_reporte_polizas(vacia, QDate(2026, 4, 1), QDate(2026, 4, 2)), 0.0);
        QCOMPARE(vacia.texto(5, 7), QStringLiteral("Total General:"));
        QCOMPARE(vacia.numero(6, 7), 0.0);

        // the list window's "Imprimir" opens the report built at once for its day; from the menu
        // the window shows its heading and the silver titles row, with no lines, until it is built
        registrar_formularios_lineas();
        FrmPoliza lista;
        lista.DTPHasta->setDate(QDate(2026, 3, 10));
        lista.imprimir();
        auto* desde_lista = qobject_cast<FrmRpoliza*>(formulario_si_cargado(QStringLiteral("FrmRpoliza")));
        QVERIFY(desde_lista);
        QCOMPARE(desde_lista->hoja().texto(2, 7), QStringLiteral("V 11111111"));
        QCOMPARE(desde_lista->hoja().texto(5, 8), QStringLiteral("Total General:"));
        delete desde_lista;
        contexto_menu().fecha_desde = contexto_menu().fecha_hasta = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        contexto_menu().tabla_codigos_modo = 0;
        FrmRpoliza menu;
        QCOMPARE(menu.hoja().filas(), 6);
        QCOMPARE(menu.hoja().texto(1, 4), QStringLiteral("Reporte de Pólizas período 10/03/2026 Al 10/03/2026"));
        QCOMPARE(menu.hoja().texto(6, 6), QStringLiteral("Total"));
        QCOMPARE(menu.hoja().estilo(1, 6).color_fondo, QColor(192, 192, 192));
        // the window holds the dates and the sheet only: no company label above it
        menu.show();
        menu.resize(900, 600);
        QCoreApplication::processEvents();
        QVERIFY(!menu.findChild<QLabel*>(QStringLiteral("lblDinamic")));
        menu.hide();
    }
};

class PruebaMedicos : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }

    // A new doctor with two rooms, saved again unchanged (no room twice), then made a client and
    // a supplier once each.
    void medico_con_consultorios_cliente_y_proveedor()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        conexion().ejecutar(QStringLiteral("INSERT INTO profesion (pro_id, pro_des) VALUES (3, 'Cardiología')"));
        traspaso().medico_id = 0;
        {
            FrmMed f;
            QCOMPARE(f.txtcodcli->text(), QStringLiteral("(Nuevo)"));
            f.txtCodigo->setText(QStringLiteral("1234567"));
            f.salir_codigo();
            QCOMPARE(f.txtCodigo->text(), QStringLiteral("001234567"));
            f.txtNombre->setText(QStringLiteral("Dr. Pedro Salas"));
            f.txtDir->setText(QStringLiteral("Av. Las Delicias"));
            f.mskTel1->setText(QStringLiteral("0243-5551111"));
            f.cmbProf->setCurrentIndex(f.cmbProf->findText(QStringLiteral("Cardiología")));
            guion().esperar_mensaje(QStringLiteral("Debe especificar horario de consulta"));
            f.cargar_lista(QStringLiteral("Clínica Norte"), QString(), QString());
            f.cargar_lista(QStringLiteral("Clínica Norte"), QStringLiteral("0243111"), QStringLiteral("Lunes 8-12"));
            f.cargar_lista(QStringLiteral("Centro Sur"), QString(), QStringLiteral("Martes 14-18"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma guardar los datos del médico?"));
            f.cmdAdd->click();
            guion().verificar();
        }
        QCOMPARE(traspaso().medico_id, 1);
        QCOMPARE(valor(QStringLiteral("SELECT med_cod FROM medico WHERE med_id = 1")).toString(), QStringLiteral("001234567"));
        QCOMPARE(contar(QStringLiteral("SELECT med_pro FROM medico WHERE med_id = 1")), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM med_cli WHERE cli_med = 1")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Actualizó la consulta de la clinica %'")), 2);
        {
            FrmMed f;
            QCOMPARE(f.txtcodcli->text(), QStringLiteral("1"));
            QCOMPARE(f.ListAutorizados->topLevelItemCount(), 3);
            f.editar_consultorio(1);
            f.cargar_lista(f.txtNombreC->text(), QStringLiteral("0243999"), f.txtHora->text());
            guion().responder_pregunta(Respuesta::Si);
            f.cmdAdd->click();
            guion().verificar();
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM med_cli WHERE cli_med = 1")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM med_cli WHERE cli_tel = '0243999'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM medico")), 1);
        {
            // the Delete key on a room asks under the information title and removes it at once
            FrmMed f;
            f.ListAutorizados->setCurrentItem(f.ListAutorizados->topLevelItem(2));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el Registro Seleccionado?"));
            QTest::keyClick(f.ListAutorizados, Qt::Key_Delete);
            QCOMPARE(guion().cajas().size(), 1);
            QCOMPARE(guion().cajas().first().titulo, sesion().titulo_informacion);
            guion().verificar();
            QCOMPARE(f.ListAutorizados->topLevelItemCount(), 2);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM med_cli WHERE cli_med = 1")), 1);
        }
        {
            // a doctor that cannot be read: the load ends at its warning, the rooms shown stay
            FrmMed f;
            QCOMPARE(f.ListAutorizados->topLevelItemCount(), 2);
            conexion().ejecutar(QStringLiteral("DELETE FROM med_cli"));
            conexion().ejecutar(QStringLiteral("ALTER TABLE medico RENAME TO medico_x"));
            guion().esperar_mensaje();
            f.salir_codigo();
            guion().verificar();
            conexion().ejecutar(QStringLiteral("ALTER TABLE medico_x RENAME TO medico"));
            QCOMPARE(f.ListAutorizados->topLevelItemCount(), 2);
            QCOMPARE(f.ListAutorizados->topLevelItem(1)->text(0), QStringLiteral("Clínica Norte"));
        }

        FrmMed f;
        guion().esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!!"));
        f.registrar_cliente();
        guion().esperar_mensaje(QStringLiteral("Ya existe el cliente!!"));
        f.registrar_cliente();
        guion().esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito!!!"));
        f.registrar_proveedor();
        guion().esperar_mensaje(QStringLiteral("Ya existe el proveedor!!"));
        f.registrar_proveedor();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT razonsocial FROM clientes WHERE tipo = 'V' AND codigo = '001234567'")).toString(),
                 QStringLiteral("Dr. Pedro Salas"));
        QCOMPARE(valor(QStringLiteral("SELECT codcli FROM clientes WHERE codigo = '001234567'")).toString().size(), 8);
        QCOMPARE(contar(QStringLiteral("SELECT credito FROM proveedor WHERE codigo = '001234567'")), 15);
    }

    // The doctor and its rooms are one save: a room that cannot be written leaves no doctor; the
    // next doctor's id follows the highest.
    void guardado_en_una_transaccion()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Medico m;
        m.codigo = QStringLiteral("000000001");
        m.nombre = QStringLiteral("Dra. Uno");
        m.direccion = QStringLiteral("Maracay");
        std::vector<Consultorio> salas{{0, QStringLiteral("Norte"), QString(), QStringLiteral("L-V")}};
        guardar_medico(m, salas);
        QCOMPARE(m.id, 1);
        QVERIFY(salas[0].id > 0);
        conexion().ejecutar(QStringLiteral("DROP TABLE med_cli"));
        Medico otro = m;
        otro.id = 0;
        otro.codigo = QStringLiteral("000000002");
        std::vector<Consultorio> mas{{0, QStringLiteral("Sur"), QString(), QStringLiteral("L-V")}};
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_medico(otro, mas));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM medico")), 1);
        QCOMPARE(siguiente_medico(), QStringLiteral("2"));
    }

    // The doctors' list: the search, a doctor's documents with their last payment and balance net
    // of withholdings and collections, and the articles sold on them.
    void lista_de_medicos()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = conexion();
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        c.ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, med_dir, med_pro) "
                                  "VALUES (1, 'V', '1', 'Dra. Alfa', '', '', '', 'x', 0), (2, 'V', '2', 'Dr. Beta', '', '', '', 'x', 0)"));
        articulo(QStringLiteral("A1"), QStringLiteral("Consulta"), QStringLiteral("1"), 50);
        for (int n : {1, 2}) {
            Venta v;
            v.numero = n;
            v.emision = QDate(2026, 3, n);
            v.subtotal = 100;
            v.tiva = 16;
            v.total = 116;
            venta(v);
            renglon(QStringLiteral("FV"), n, QStringLiteral("A1"), QStringLiteral("Consulta"), n, 50, 16, {}, 0, v.emision);
        }
        c.ejecutar(QStringLiteral("UPDATE encventa SET medico = 1, porc_ret_iva = 75"));
        // the VAT withheld is a share of the VAT and the additional VAT
        c.ejecutar(QStringLiteral("UPDATE encventa SET tiva_adi = 4 WHERE numero = 2"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, tipo_mov, nro_mov, anticipo) "
                                  "VALUES (1, 'V', '12345678', '2026-03-20', 'TR', 'X1', 0)"));
        c.ejecutar(QStringLiteral("INSERT INTO ren_cxc (tipo_doc, numero, monto, id_mov) VALUES ('FV', 1, 50, 1)"));

        FrmListaMed f;
        f.txtBuscar->setText(QStringLiteral("Alfa"));
        f.cargar_medicos();
        QCOMPARE(f.fpLista->rowCount(), 2);
        f.txtBuscar->clear();
        f.VerReporte();
        QCOMPARE(f.fpLista->rowCount(), 3);
        const int alfa = f.fpLista->item(1, 1)->text() == QLatin1String("Dra. Alfa") ? 1 : 2;
        f.fpLista->setCurrentCell(alfa, 0);
        f.cmdVer->click();
        QCOMPARE(f.fpFactura->rowCount(), 2);
        QCOMPARE(f.fpFactura->item(0, 1)->text(), QStringLiteral("FV 2"));  // newest first
        QCOMPARE(f.fpFactura->item(0, 3)->text(), QStringLiteral("-"));
        QCOMPARE(f.fpFactura->item(0, 5)->text(), formatear_numero(101, empresa().formato_numero));
        QCOMPARE(f.fpFactura->item(1, 3)->text(), QStringLiteral("20/03/2026"));
        QCOMPARE(f.fpFactura->item(1, 5)->text(), formatear_numero(54, empresa().formato_numero));
        // the series are the sales types: FV chosen lists the doctor's invoices, no purchase type
        QVERIFY(f.cmbSerie->findText(QStringLiteral("FC")) < 0);
        f.cmbSerie->setCurrentIndex(f.cmbSerie->findText(QStringLiteral("FV")));
        QVERIFY(f.cmbSerie->currentIndex() > 0);
        f.cmdVer->click();
        QCOMPARE(f.fpFactura->rowCount(), 2);
        f.fpLista->setCurrentCell(alfa, 0);
        f.cmdArt->click();
        const Hoja& h = f.fpReporte->hoja();
        QCOMPARE(h.texto(1, 6), QStringLiteral("A1 Consulta"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("FV 2"));
        QCOMPARE(h.numero(7, 8), 116.0);
        QCOMPARE(h.numero(7, 9), 58.0);
        // "(Nuevo)" names no doctor: the heading alone
        f.fpLista->setCurrentCell(0, 0);
        f.cmdArt->click();
        QCOMPARE(h.filas(), 5);
        QVERIFY(h.texto(1, 4).startsWith(QStringLiteral("Información General")));

        // a last payment that cannot be read: its warning for each document, the cell left empty,
        // the documents listed all the same with their balances
        c.ejecutar(QStringLiteral("ALTER TABLE enc_cxc RENAME COLUMN fecha TO fecha_x"));
        guion().esperar_mensaje();
        guion().esperar_mensaje();
        f.fpLista->setCurrentCell(alfa, 0);
        f.cmdVer->click();
        guion().verificar();
        c.ejecutar(QStringLiteral("ALTER TABLE enc_cxc RENAME COLUMN fecha_x TO fecha"));
        QCOMPARE(f.fpFactura->rowCount(), 2);
        QVERIFY(f.fpFactura->item(0, 3)->text().isEmpty());
        QVERIFY(f.fpFactura->item(1, 3)->text().isEmpty());
        QCOMPARE(f.fpFactura->item(1, 5)->text(), formatear_numero(54, empresa().formato_numero));
    }

    // The taxpayer lookup against the local server: found (RIF digits and name, "&" restored),
    // not found (nothing changes), unreachable.
    void consulta_rif_del_medico()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        traspaso().medico_id = 0;
        const auto captcha = [] {
            guion().responder_modal(
                [](QDialog& d) {
                    d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("k9"));
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmCaptcha"));
        };
        QByteArray pagina = pagina_contribuyente("V012345678", "PEDRO &amp; ASOCIADOS");
        QString cedula;
        ServidorRif servidor([&](const QUrlQuery& q) {
            cedula = q.queryItemValue(QStringLiteral("p_cedula"));
            return pagina;
        });
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"), servidor.direccion());
        FrmMed f;
        f.txtCodigo->setText(QStringLiteral("01234567"));
        captcha();
        f.cmdConsultar->click();
        guion().verificar();
        QCOMPARE(cedula, QStringLiteral("1234567"));
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("012345678"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("PEDRO & ASOCIADOS"));

        pagina = "<html><body><b>V1&nbsp;NO EXISTE EL CONTRIBUYENTE SOLICITADO</b></body></html>";
        f.txtCodigo->setText(QStringLiteral("1"));
        captcha();
        guion().esperar_mensaje(QStringLiteral("NO EXISTE EL CONTRIBUYENTE SOLICITADO"));
        f.cmdConsultar->click();
        guion().verificar();
        QCOMPARE(f.txtNombre->text(), QStringLiteral("PEDRO & ASOCIADOS"));

        // an answer too short to hold the number before the name: the click fails, nothing taken
        pagina = "<html><body><b>V1;JUAN PEREZ</b></body></html>";
        captcha();
        guion().esperar_mensaje(QStringLiteral("NO SE REALIZO LA OPERACIÓN"));
        f.cmdConsultar->click();
        guion().verificar();
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("1"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("PEDRO & ASOCIADOS"));

        // a validation image that does not arrive: the dialog's own warning with the failure,
        // then the dialog without a picture; cancelled it asks for the code, a typed code still
        // goes on with the search
        servidor.negar_imagen(true);
        guion().esperar_mensaje(QStringLiteral("respondió con el error 403"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmCaptcha"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar el código de validación"));
        f.cmdConsultar->click();
        guion().verificar();
        QCOMPARE(f.txtNombre->text(), QStringLiteral("PEDRO & ASOCIADOS"));
        pagina = pagina_contribuyente("V012345678", "MARIA LOPEZ");
        f.txtCodigo->setText(QStringLiteral("01234567"));
        f.txtNombre->clear();
        guion().esperar_mensaje(QStringLiteral("respondió con el error 403"));
        captcha();
        f.cmdConsultar->click();
        guion().verificar();
        servidor.negar_imagen(false);
        QCOMPARE(f.txtNombre->text(), QStringLiteral("MARIA LOPEZ"));

        QString cerrado;
        {
            ServidorRif s([](const QUrlQuery&) { return QByteArray(); });
            cerrado = s.direccion();
        }
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"), cerrado);
        guion().esperar_mensaje(QStringLiteral("NO SE REALIZO LA OPERACIÓN"));
        f.cmdConsultar->click();
        guion().verificar();
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"));
        QCOMPARE(f.txtNombre->text(), QStringLiteral("MARIA LOPEZ"));
    }
};

class PruebaCirugias : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
        traspaso_clinica() = TraspasoClinica{};
    }

    // The totals of the detail, the worked example: exempt 100 and taxable 200, 10 % discount, 16 %.
    void totales_del_detalle()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        conexion().ejecutar(QStringLiteral("UPDATE iva SET valor = 16 WHERE Tipoiva = 'A'"));
        const std::vector<RenglonVenta> r{linea("X", "E", 1, 100, 0), linea("Y", "A", 2, 100, 16)};
        struct Caso {
            double porcentaje, descuento, exento, base, iva, total;
        };
        for (const Caso& c : {Caso{10, 30, 90, 180, 28.8, 298.8}, Caso{-10, -30, 90, 180, 28.8, 298.8},
                              Caso{0, 0, 100, 200, 32, 332}}) {
            const TotalesDetalle t = totalizar_detalle(r, c.porcentaje, QDate(2026, 3, 1));
            QCOMPARE(t.subtotal, 300.0);
            QCOMPARE(t.descuento, c.descuento);
            QCOMPARE(t.exento, c.exento);
            QCOMPARE(t.base, c.base);
            QCOMPARE(t.iva, c.iva);
            QCOMPARE(t.total, c.total);
        }
        // the sub total rounds the lines' sum once, not each line
        const std::vector<RenglonVenta> tres(3, linea("X", "E", 1, 0.125, 0));
        QCOMPARE(totalizar_detalle(tres, 0, QDate(2026, 3, 1)).subtotal, 0.38);
        // and the base adds the lines' amounts as the grid shows them (0,34 each: 1,02), the IVA
        // following that base
        const std::vector<RenglonVenta> gravadas(3, linea("Y", "A", 1, 0.335, 16));
        const TotalesDetalle g = totalizar_detalle(gravadas, 0, QDate(2026, 3, 1));
        QCOMPARE(g.base, 1.02);
        QCOMPARE(g.iva, 0.16);
    }

    // From the planner: a new surgery refused without a quote, saved with it, listed, its quote's
    // lines and invoice, its detail lines saved (note kept, deleted line gone from the array),
    // then refused once invoiced; processed with a valid time only.
    void cirugia_presupuesto_detalle_y_factura()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        derechos_menu(QStringLiteral("99.001"));
        FrmCirugia f;
        QVERIFY(!f.fraDatos->isEnabled());
        f.nueva_cirugia();
        f.fijar_fecha(QDate(2026, 3, 4));
        QCOMPARE(f.lbldia->text(), QStringLiteral("Miercoles"));
        f.DtpHora->setTime(QTime(7, 30));
        f.txtPac->setText(QStringLiteral("11111111"));
        f.completar_paciente();  // two clients share the number: not taken by number alone
        QVERIFY(f.txtdesPac->text().isEmpty());
        // chosen in the search with its type: the patient and her treating doctor
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET cod_med = 1 WHERE tipo = 'V' AND codigo = '11111111'"));
        f.completar_paciente(QStringLiteral("V"), QStringLiteral("11111111"));
        QCOMPARE(f.txtPac->text(), QStringLiteral("V 11111111"));
        QCOMPARE(f.txtdesPac->text(), QStringLiteral("Ana Rojas"));
        QCOMPARE(f.txtMedId->text(), QStringLiteral("1"));
        QCOMPARE(f.txtMedDes->text(), QStringLiteral("Dra. Rosa Pérez"));
        // leaving the completed box again names no client code: the doctor typed since stays
        f.txtMedId->setText(QStringLiteral("7"));
        f.completar_paciente();
        QCOMPARE(f.txtPac->text(), QStringLiteral("V 11111111"));
        QCOMPARE(f.txtMedId->text(), QStringLiteral("7"));
        f.cmbCirugia->setCurrentText(QStringLiteral("Apendicectomía"));
        f.cmbLugar->setCurrentText(QStringLiteral("Quirófano 2"));
        f.txtMedId->setText(QStringLiteral("1"));
        f.txtcodprov->setText(QStringLiteral("00000001"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar el presupuesto de la cirugía"));
        f.boton(2)->trigger();
        guion().verificar();
        f.txtPresupuesto->setText(QStringLiteral("PS 5"));
        guion().esperar_mensaje(QStringLiteral("Proceso realizado con Éxito!!"));
        f.boton(2)->trigger();
        guion().verificar();
        QVERIFY(!f.fraDatos->isEnabled());
        const int id = contar(QStringLiteral("SELECT cir_id FROM cirugia"));
        QVERIFY(id > 0);

        // the planner lists it under "(Seleccione)" for a period that holds its date
        FrmPlaCir p;
        p.DTPDesde->setDate(QDate(2026, 3, 1));
        p.DTPHasta->setDate(QDate(2026, 3, 31));
        p.VerReporte();
        QCOMPARE(p.Lista->topLevelItemCount(), 2);
        QCOMPARE(p.Lista->topLevelItem(1)->text(1), QStringLiteral("Miercoles"));
        QCOMPARE(p.Lista->topLevelItem(1)->text(9), QStringLiteral("Dra. Rosa Pérez"));
        QCOMPARE(p.Lista->topLevelItem(1)->text(7).toInt(), id);
        // the double-click opens the surgery form on that surgery
        if (!formulario_registrado(QStringLiteral("FrmCirugia")))
            registrar_formularios_lineas();
        QString paciente;
        guion().responder_modal(
            [&](QDialog& d) {
                paciente = d.findChild<QLineEdit*>(QStringLiteral("txtPac"))->text();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmCirugia"));
        p.elegir_cirugia(1);
        guion().verificar();
        QCOMPARE(paciente, QStringLiteral("V 11111111"));

        traspaso_clinica().cirugia_id = id;
        FrmCirugia g;
        QCOMPARE(g.txtPac->text(), QStringLiteral("V 11111111"));
        QCOMPARE(g.txtTotalBs->text(), formatear_numero(282, empresa().formato_numero));
        QCOMPARE(g.txtFactura->text(), QStringLiteral("N/A"));
        QVERIFY(!g.txtPresupuesto->isEnabled());

        // a key released on a quote line without an article code empties its description
        Hoja& lineas = g.fpReporte->hoja();
        lineas.escribir_texto(1, 2, QString());
        g.fpReporte->setCurrentIndex(g.fpReporte->model()->index(1, 0));
        QTest::keyRelease(g.fpReporte, Qt::Key_Shift);
        QVERIFY(lineas.texto(2, 2).isEmpty());
        QCOMPARE(lineas.texto(2, 1), QStringLiteral("Cirugía menor"));

        // F2 on a quote line attaches a note to its description
        g.fpReporte->setCurrentIndex(g.fpReporte->model()->index(0, 0));
        guion().responder_entrada(QStringLiteral("urgente"), QStringLiteral("Especifique la nota"));
        QTest::keyClick(g.fpReporte, Qt::Key_F2);
        guion().verificar();
        QCOMPARE(g.fpReporte->hoja().nota(2, 1), QStringLiteral("urgente"));

        // the detail of the quote line A1: two materials, 10 % off
        guion().responder_modal(
            [](QDialog& d) {
                auto& det = static_cast<FrmCirDet&>(d);
                ModeloRenglonesVenta* m = det.modelo();
                m->setData(m->index(0, 0), QStringLiteral("M1"));
                m->setData(m->index(0, col_venta::Cantidad - 1), 3);
                m->agregar_renglon();
                m->setData(m->index(1, 0), QStringLiteral("M2"));
                det.txtpdcto->setText(QStringLiteral("10"));
                det.totalizar_detalle();
                // 3 × 10 + 40 = 70 taxed at 16 %, less 10 %
                const QString mascara = empresa().formato_numero;
                if (det.txtSubtotal->text() != formatear_numero(63, mascara) || det.txtTotal->text() != formatear_numero(73.08, mascara))
                    return int(QDialog::Rejected);
                det.guardar();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmCirDet"));
        g.abrir_detalle(0);
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cir WHERE tipo_doc = 'PS' AND numero = 5 AND codpri = 'A1'")), 2);
        QCOMPARE(valor(QStringLiteral("SELECT cantidad FROM ren_cir WHERE codart = 'M1'")).toDouble(), 3.0);
        QCOMPARE(g.fpAdicionales->model()->rowCount(), 2);
        QCOMPARE(traspaso().renglones_documento.size(), size_t(3));

        // a stored note survives a save that did not touch it; a deleted line leaves the array
        conexion().ejecutar(QStringLiteral("UPDATE ren_cir SET nota = 'estéril' WHERE codart = 'M1'"));
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QStringLiteral("5");
        traspaso().articulo_codigo = QStringLiteral("A1");
        cargar_detalle_cirugia_documento();
        {
            FrmCirDet d;
            QCOMPARE(d.modelo()->rowCount(), 2);
            const int m2 = d.modelo()->renglon(0).codigo == QLatin1String("M2") ? 0 : 1;
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma eliminar el registro ?"));
            d.eliminar_renglon(m2);
            guion().verificar();
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cir WHERE codart = 'M2'")), 0);
            for (size_t i = 0; i + 1 < traspaso().renglones_documento.size(); ++i)
                QVERIFY(traspaso().renglones_documento[i].articulo.toString() != QLatin1String("M2"));
            d.guardar();
        }
        QCOMPARE(valor(QStringLiteral("SELECT nota FROM ren_cir WHERE codart = 'M1'")).toString(), QStringLiteral("estéril"));
        cargar_detalle_cirugia_documento();
        {
            FrmCirDet d;
            QCOMPARE(d.modelo()->rowCount(), 1);
            guion().responder_entrada(QStringLiteral("lavada"), QStringLiteral("Especifique la nota"));
            d.tecla_renglon(Qt::Key_F2, 0);
            guion().verificar();
            d.guardar();
        }
        QCOMPARE(valor(QStringLiteral("SELECT nota FROM ren_cir WHERE codart = 'M1'")).toString(), QStringLiteral("lavada"));

        // F1 on the quote's line in the sales form of a clinic: the detail form shows the stored
        // materials of that line, whatever the shared array held, and names patient and quote.
        empresa().empresa_medico = 1;
        empresa().empresa_clinica = 1;
        if (!formulario_registrado(QStringLiteral("FrmCirDet")))
            registrar_formularios_lineas();
        traspaso().renglones_documento.assign(1, RenglonDocumento{});
        traspaso().documento_tipo = QStringLiteral("PS");
        traspaso().documento_numero = QStringLiteral("5");
        traspaso().documento_mov = QStringLiteral("PS");
        {
            FrmVentas v;
            QCOMPARE(v.txtNrofact->text(), QStringLiteral("5"));
            const int fila = v.modelo()->renglon(0).codigo == QLatin1String("A1") ? 0 : 1;
            QStringList visto;
            guion().responder_modal(
                [&](QDialog& d) {
                    auto& det = static_cast<FrmCirDet&>(d);
                    visto << det.lblPaciente->text();
                    for (const RenglonVenta& r : det.modelo()->renglones())
                        if (!r.codigo.isEmpty()) visto << r.codigo;
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmCirDet"));
            v.detalle_avanzado_renglon(fila);
            guion().verificar();
            QCOMPARE(visto, (QStringList{v.txtdesPac->text() + QStringLiteral(" Presupuesto: 5"), QStringLiteral("M1")}));
        }

        // once invoiced the detail is refused; an annulled invoice does not count
        Venta fv;
        fv.numero = 9;
        fv.cliente = QStringLiteral("11111111");
        fv.emision = QDate(2026, 3, 5);
        fv.total = 300;
        fv.status = QStringLiteral("ANULADO");
        venta(fv);
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = 'PS', numeroa = 5 WHERE tipo_doc = 'FV'"));
        g.buscar_factura_presupuesto(QStringLiteral("PS"), 5);
        QCOMPARE(g.txtFactura->text(), QStringLiteral("N/A"));
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET status = 'PROCESADO' WHERE tipo_doc = 'FV'"));
        g.buscar_factura_presupuesto(QStringLiteral("PS"), 5);
        QCOMPARE(g.txtFactura->text(), QStringLiteral("FV 9"));
        guion().esperar_mensaje(QStringLiteral("Este movimiento ya fue facturado no puede ser modificado"));
        g.abrir_detalle(0);
        guion().verificar();

        // processing: an unreadable time is refused, a valid one stored
        guion().responder_entrada(QStringLiteral("25:99"), QStringLiteral("Introduzca la hora de la cirugía"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar la hora de la cirugía"));
        g.procesar_cirugia();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT cir_status FROM cirugia")).toString(), QStringLiteral("PENDIENTE"));
        traspaso_clinica().cirugia_id = id;
        FrmCirugia h;
        guion().responder_entrada(QStringLiteral("10:30"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirmar procesar la cirugía?"));
        guion().esperar_mensaje(QStringLiteral("Proceso completado con Éxito!!"));
        h.procesar_cirugia();
        guion().verificar();
        QCOMPARE(valor(QStringLiteral("SELECT cir_status FROM cirugia")).toString(), QStringLiteral("REALIZADA"));
        QCOMPARE(leer_hora_cirugia(valor(QStringLiteral("SELECT cir_hora2 FROM cirugia")).toString().right(8).trimmed()), QTime(10, 30));
        // the form is cleared; the quote's total stays with its lines
        QVERIFY(h.txtPac->text().isEmpty());
        QCOMPARE(h.txtTotalBs->text(), formatear_numero(282, empresa().formato_numero));
        QCOMPARE(h.fpReporte->model()->rowCount(), 2);

        // lines and materials that cannot be read: the load passes over them without a box and
        // goes on (the invoice, the time); the quote box's own fill says what failed
        conexion().ejecutar(QStringLiteral("ALTER TABLE renventa RENAME TO renventa_x"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE ren_cir RENAME TO ren_cir_x"));
        {
            traspaso_clinica().cirugia_id = id;
            FrmCirugia k;
            QCOMPARE(k.txtPac->text(), QStringLiteral("V 11111111"));
            QCOMPARE(k.txtFactura->text(), QStringLiteral("FV 9"));
            QCOMPARE(k.txtHora->text(), QStringLiteral("Hora10:30"));
            QCOMPARE(k.fpAdicionales->model()->rowCount(), 0);
            guion().verificar();
            guion().esperar_mensaje();
            k.cargar_renglones_presupuesto(QStringLiteral("PS"), 5);
            guion().verificar();
        }
        conexion().ejecutar(QStringLiteral("ALTER TABLE renventa_x RENAME TO renventa"));
        conexion().ejecutar(QStringLiteral("ALTER TABLE ren_cir_x RENAME TO ren_cir"));
    }

    // F4 in the patient and supplier boxes: a choice fills the box and moves the focus on (to the
    // surgery combo, to the quote box); a search closed without a choice after an earlier one
    // leaves the patient box as it was.
    void busquedas_f4_de_la_cirugia()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        derechos_menu(QStringLiteral("99.001"));
        FrmCirugia f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.nueva_cirugia();
        const auto eleccion = [](const QString& codigo, const QString& tipo) {
            guion().responder_modal(
                [codigo, tipo](QDialog&) {
                    traspaso().busqueda_codigo = codigo;
                    traspaso().busqueda_valor2 = tipo;
                    return int(codigo.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
        };
        f.txtPac->setFocus();
        f.txtPac->setText(QStringLiteral("Rojas"));
        eleccion(QStringLiteral("11111111"), QStringLiteral("E"));
        QTest::keyClick(f.txtPac, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtPac->text(), QStringLiteral("E 11111111"));
        QCOMPARE(f.txtdesPac->text(), QStringLiteral("Ana Rojas Extranjera"));
        QCOMPARE(QApplication::focusWidget(), f.cmbCirugia);
        // an earlier search left a type behind: closing this one without a choice changes nothing
        traspaso().busqueda_valor2 = QStringLiteral("PS");
        f.txtPac->setFocus();
        eleccion(QString(), QString());
        QTest::keyClick(f.txtPac, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtPac->text(), QStringLiteral("E 11111111"));
        QCOMPARE(QApplication::focusWidget(), f.txtPac);

        f.txtcodprov->setFocus();
        f.txtcodprov->setText(QStringLiteral("Sumi"));
        eleccion(QStringLiteral("00000001"), QStringLiteral("J"));
        QTest::keyClick(f.txtcodprov, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f.txtcodprov->text(), QStringLiteral("00000001"));
        QCOMPARE(f.txtNomcli->text(), QStringLiteral("Suministros Médicos"));
        QCOMPARE(QApplication::focusWidget(), f.txtPresupuesto);
    }

    // The detail's warehouse and cost-centre cells: lists of the branch's sales warehouses and of
    // the line's sales account, the cost centre (never the article's unit) stored and shown again,
    // and the article search for an article with stock but no default warehouse.
    void almacen_y_centro_costo_del_detalle()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        Conexion& c = conexion();
        const int farmacia = almacen(QStringLiteral("Farmacia"));
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Depósito')"));
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('01', '01', '01', 'Recepción', 0, -1, 0, ?)"),
                   {int(c.ultimo_id())});
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion) VALUES (4, 'Quirófano'), (5, 'Hospitalización'), (6, 'Taller')"));
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion) VALUES ('4.1.01', 'Ventas'), ('4.2.02', 'Otros')"));
        c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable) VALUES (4, '4.1.01'), (5, '4.1.01'), (6, '4.2.02')"));
        c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (7, 'Caja')"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cc_venta = '4.1.01', cod_uni = 7, cod_alm = ? WHERE codigo = 'M1'"), {farmacia});
        // M2 has stock in the pharmacy but no default warehouse
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (1, ?, 1, ?, -1)"),
                   {farmacia, QDate(2026, 3, 1)});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_id_ubicacion) "
                                  "VALUES (1, ?, 1, 'M2', 5, (SELECT MIN(id_ubicacion) FROM ubicacion WHERE id_almacen = ?))"),
                   {farmacia, farmacia});
        c.ejecutar(QStringLiteral("UPDATE articulos SET venta = -1 WHERE codigo = 'M2'"));
        detalle_de_a1();
        // the real article search, which gives back the warehouse of its stock listing's row
        // while the company validates stock
        registrar_formularios_maestros();
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        {
            FrmCirDet d;
            ModeloRenglonesVenta* m = d.modelo();
            QCOMPARE(m->headerData(col_venta::Almacen - 1, Qt::Horizontal).toString(), QStringLiteral("Almacén"));
            QCOMPARE(m->headerData(col_venta::Unidad - 1, Qt::Horizontal).toString(), QStringLiteral("Centro Costo"));
            QCOMPARE(m->headerData(col_venta::TipoIva - 1, Qt::Horizontal).toString(), QStringLiteral("TipoIva"));
            QCOMPARE(m->headerData(col_venta::Iva - 1, Qt::Horizontal).toString(), QStringLiteral("Iva"));
            m->setData(m->index(0, 0), QStringLiteral("M1"));
            QCOMPARE(m->renglon(0).codigo, QStringLiteral("M1"));
            // the code taken, the row's description is the active cell
            QCoreApplication::processEvents();
            QCOMPARE(d.GridVentas->currentIndex().row(), 0);
            QCOMPARE(d.GridVentas->currentIndex().column(), int(col_venta::Descripcion - 1));
            QVERIFY(m->renglon(0).unidad.isNull());
            const QStringList almacenes = m->index(0, col_venta::Almacen - 1).data(kRolListaCelda).toStringList();
            QVERIFY(almacenes.contains(QStringLiteral("Farmacia")));
            QVERIFY(!almacenes.contains(QStringLiteral("Depósito")));
            QCOMPARE(m->index(0, col_venta::Almacen - 1).data().toString(), QStringLiteral("Farmacia"));
            QStringList centros = m->index(0, col_venta::Unidad - 1).data(kRolListaCelda).toStringList();
            centros.sort();
            QCOMPARE(centros, (QStringList{QString(), QStringLiteral("Hospitalización"), QStringLiteral("Quirófano")}));
            m->setData(m->index(0, col_venta::Unidad - 1), QStringLiteral("Quirófano"));
            QCOMPARE(m->renglon(0).unidad.toInt(), 4);
            // a quantity above the warehouse's stock warns, stays as typed and leaves the
            // subtotal as the active cell
            guion().esperar_mensaje(QStringLiteral("excede la que hay en el almacén existencia (0)"));
            m->setData(m->index(0, col_venta::Cantidad - 1), 2);
            guion().verificar();
            QCOMPARE(m->renglon(0).cantidad, 2.0);
            QCOMPARE(d.GridVentas->currentIndex().column(), int(col_venta::Subtotal - 1));

            // an exact code of an article with stock but no default warehouse opens the search
            m->agregar_renglon();
            QString buscado;
            guion().responder_modal(
                [&](QDialog& dlg) {
                    auto& b = dynamic_cast<frmbArt&>(dlg);
                    buscado = b.txtBuscar->text();
                    b.chkInv->setChecked(true);
                    b.buscar_articulos();
                    for (int i = 0; i < b.Lista->topLevelItemCount(); ++i)
                        if (b.Lista->topLevelItem(i)->text(0) == QLatin1String("M2") &&
                            b.Lista->topLevelItem(i)->text(4).toInt() == farmacia)
                            b.Lista->setCurrentItem(b.Lista->topLevelItem(i));
                    b.enter_lista();
                    // the lot and expiry a row of the lot listing hands back with it
                    traspaso().lote_renglon = QStringLiteral("L-5");
                    traspaso().vencimiento_renglon = QStringLiteral("30/06/2027");
                    return b.result();
                },
                QStringLiteral("frmbArt"));
            m->setData(m->index(1, 0), QStringLiteral("M2"));
            guion().verificar();
            QCOMPARE(buscado, QStringLiteral("M2"));
            QCOMPARE(m->renglon(1).codigo, QStringLiteral("M2"));
            QCOMPARE(a_entero(m->renglon(1).almacen), farmacia);
            // with the lot and expiry chosen in the search
            QCOMPARE(m->renglon(1).lote, QStringLiteral("L-5"));
            QCOMPARE(a_texto(m->renglon(1).vencimiento), QStringLiteral("30/06/2027"));
            d.guardar();
        }
        QCOMPARE(valor(QStringLiteral("SELECT id_cc FROM ren_cir WHERE codart = 'M1'")).toInt(), 4);
        QVERIFY(valor(QStringLiteral("SELECT id_cc FROM ren_cir WHERE codart = 'M2'")).isNull());
        QCOMPARE(valor(QStringLiteral("SELECT id_cod_alm FROM ren_cir WHERE codart = 'M2'")).toInt(), farmacia);
        QCOMPARE(valor(QStringLiteral("SELECT nro_lote FROM ren_cir WHERE codart = 'M2'")).toString(), QStringLiteral("L-5"));
        QCOMPARE(a_fecha(valor(QStringLiteral("SELECT fecha_vcto FROM ren_cir WHERE codart = 'M2'"))), QDate(2027, 6, 30));

        // loaded again, the lines show their warehouse and cost centre
        cargar_detalle_cirugia_documento();
        FrmCirDet d;
        ModeloRenglonesVenta* m = d.modelo();
        QCOMPARE(m->rowCount(), 2);
        const int m1 = m->renglon(0).codigo == QLatin1String("M1") ? 0 : 1;
        QCOMPARE(m->index(m1, col_venta::Almacen - 1).data().toString(), QStringLiteral("Farmacia"));
        QCOMPARE(m->index(m1, col_venta::Unidad - 1).data().toString(), QStringLiteral("Quirófano"));
        QCOMPARE(m->index(1 - m1, col_venta::Almacen - 1).data().toString(), QStringLiteral("Farmacia"));
        QCOMPARE(m->index(m1, col_venta::Unidad - 1).data(kRolListaCelda).toStringList().size(), 3);
    }

    // The exact code of an article without default warehouse typed over a filled row: the
    // warehouse, lot and expiry chosen in the search go into the line although the search gives
    // back the typed code. An inactive article's code names it. With stock validation, a line
    // without warehouse has no stock: its quantity warns and stays as typed.
    void busqueda_sobre_una_fila_llena()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        Conexion& c = conexion();
        const int farmacia = almacen(QStringLiteral("Farmacia"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_alm = ? WHERE codigo = 'M1'"), {farmacia});
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (1, ?, 1, ?, -1)"),
                   {farmacia, QDate(2026, 3, 1)});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_id_ubicacion) "
                                  "VALUES (1, ?, 1, 'M2', 5, (SELECT MIN(id_ubicacion) FROM ubicacion WHERE id_almacen = ?))"),
                   {farmacia, farmacia});
        articulo(QStringLiteral("M3"), QStringLiteral("Gasas"), QStringLiteral("1"), 3);
        c.ejecutar(QStringLiteral("UPDATE articulos SET inactivo = -1 WHERE codigo = 'M3'"));
        c.ejecutar(QStringLiteral("UPDATE empresa SET val_inv = -1"));
        detalle_de_a1();
        FrmCirDet d;
        ModeloRenglonesVenta* m = d.modelo();
        m->setData(m->index(0, 0), QStringLiteral("M1"));
        QCOMPARE(a_entero(m->renglon(0).almacen), farmacia);
        m->renglon(0).lote = QStringLiteral("VIEJO");
        guion().responder_modal(
            [&](QDialog&) {
                Traspaso& t = traspaso();
                t.busqueda_codigo = QStringLiteral("M2");
                t.almacen_actual = farmacia;
                t.lote_renglon = QStringLiteral("L-6");
                t.vencimiento_renglon = QStringLiteral("31/12/2027");
                return int(QDialog::Accepted);
            },
            QStringLiteral("frmbArt"));
        m->setData(m->index(0, 0), QStringLiteral("M2"));
        guion().verificar();
        QCOMPARE(m->renglon(0).codigo, QStringLiteral("M2"));
        QCOMPARE(a_entero(m->renglon(0).almacen), farmacia);
        QCOMPARE(m->index(0, col_venta::Almacen - 1).data().toString(), QStringLiteral("Farmacia"));
        QCOMPARE(m->renglon(0).lote, QStringLiteral("L-6"));
        QCOMPARE(a_texto(m->renglon(0).vencimiento), QStringLiteral("31/12/2027"));

        m->agregar_renglon();
        m->setData(m->index(1, 0), QStringLiteral("M3"));
        QCOMPARE(m->renglon(1).descripcion, QStringLiteral("Gasas"));
        QVERIFY(a_entero(m->renglon(1).almacen) == 0);
        guion().esperar_mensaje(QStringLiteral("la cantidad seleccionada (2)\n excede la que hay en el almacén existencia (0)"));
        m->setData(m->index(1, col_venta::Cantidad - 1), 2);
        guion().verificar();
        QCOMPARE(m->renglon(1).cantidad, 2.0);
        QCOMPARE(d.GridVentas->currentIndex().column(), int(col_venta::Subtotal - 1));
        d.guardar();
        QCOMPARE(valor(QStringLiteral("SELECT id_cod_alm FROM ren_cir WHERE codart = 'M2'")).toInt(), farmacia);
        QCOMPARE(valor(QStringLiteral("SELECT nro_lote FROM ren_cir WHERE codart = 'M2'")).toString(), QStringLiteral("L-6"));
    }

    // "Guardar" stops at the first row whose letter is not the main article's, a row whose code
    // was cleared included: nothing reaches `ren_cir` and the opener's array stays as it was.
    void letra_distinta_no_guarda()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        Traspaso& t = detalle_de_a1();
        RenglonVenta limpio = linea(QString(), "E", 1, 0, 0);
        const std::vector<std::vector<RenglonVenta>> casos{
            {linea("M1", "A", 1, 10, 16), linea("M2", "E", 1, 40, 0)},
            {linea("M1", "A", 1, 10, 16), limpio, linea("M2", "E", 1, 40, 0)},
        };
        for (const auto& filas : casos) {
            FrmCirDet d;
            d.modelo()->fijar_renglones(filas);
            guion().esperar_mensaje(QStringLiteral("Hay movimientos que tienen tipo de Iva distinto a A por favor chequee los productos "));
            d.guardar();
            guion().verificar();
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cir")), 0);
            QCOMPARE(t.renglones_documento.size(), size_t(1));
        }
        // A spare row left under the lines, of the grid's default letter, does not stop a main
        // article of another letter.
        conexion().ejecutar(QStringLiteral("UPDATE articulos SET tipoiva = 'E' WHERE codigo = 'A1'"));
        FrmCirDet d;
        d.modelo()->fijar_renglones({linea("M2", "E", 1, 40, 0), RenglonVenta{}});
        d.guardar();
        QCOMPARE(t.renglones_documento.size(), size_t(2));
    }

    // A detail line is priced from the article's list price: through its quantity brackets when
    // its code is typed, as listed when it is chosen in the search; the sales form's cost-plus
    // rule does not apply. A text naming the article the row holds leaves the row as it was.
    void precio_de_lista_en_el_detalle()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE empresa SET pro_apv = -1"));
        c.ejecutar(QStringLiteral("INSERT INTO lista_precio (codart, desde, hasta, precio) VALUES ('M1', 1, 5, 8)"));
        detalle_de_a1();
        registrar_formularios_maestros();
        FrmCirDet d;
        ModeloRenglonesVenta* m = d.modelo();
        m->setData(m->index(0, 0), QStringLiteral("M1"));
        QCOMPARE(m->renglon(0).precio, 8.0);
        m->setData(m->index(0, col_venta::Cantidad - 1), 3);
        m->setData(m->index(0, 0), QStringLiteral("Sutura"));
        QCOMPARE(m->renglon(0).codigo, QStringLiteral("M1"));
        QCOMPARE(m->renglon(0).cantidad, 3.0);
        m->agregar_renglon();
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("M1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("frmbArt"));
        m->setData(m->index(1, 0), QStringLiteral("M"));
        guion().verificar();
        QCOMPARE(m->renglon(1).codigo, QStringLiteral("M1"));
        QCOMPARE(m->renglon(1).precio, 10.0);
        m->agregar_renglon();
        m->setData(m->index(2, 0), QStringLiteral("M2"));
        QCOMPARE(m->renglon(2).precio, 40.0);
        // a search closed without a choice leaves the row without an article: quantity 1, no
        // letter; the save passes it over, as it writes no line for it
        m->agregar_renglon();
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("frmbArt"));
        m->setData(m->index(3, 0), QStringLiteral("ZZZ"));
        guion().verificar();
        QVERIFY(m->renglon(3).sin_codigo());
        QCOMPARE(m->renglon(3).cantidad, 1.0);
        QVERIFY(m->renglon(3).tipo_iva.isEmpty());
        d.guardar();
        const auto& lineas = traspaso().renglones_documento;
        QCOMPARE(lineas.size(), size_t(4));  // the three lines and the closing empty record
        QCOMPARE(lineas[2].articulo.toString(), QStringLiteral("M2"));
    }

    // The code of a row entered again: a new line whose code other articles' codes also contain
    // is cleared and the article search opens, also when the row holds that article; leaving the
    // code cell of a row without article takes the active cell back to it; a key on a row
    // without code empties its description.
    void codigo_de_la_fila()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        articulo(QStringLiteral("M10"), QStringLiteral("Sutura fina"), QStringLiteral("1"), 12);
        detalle_de_a1();
        registrar_formularios_maestros();
        FrmCirDet d;
        ModeloRenglonesVenta* m = d.modelo();
        // typed, the code names its article (other articles' texts contain it too)
        m->setData(m->index(0, 0), QStringLiteral("M1"));
        QCoreApplication::processEvents();
        QCOMPARE(m->renglon(0).descripcion, QStringLiteral("Sutura"));
        // entered again, the row is cleared and the search opens
        d.GridVentas->setCurrentIndex(m->index(0, 0));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("frmbArt"));
        QTest::keyClick(d.GridVentas, Qt::Key_Return);
        guion().verificar();
        QVERIFY(m->renglon(0).sin_codigo());
        QVERIFY(m->renglon(0).descripcion.isEmpty());
        QCOMPARE(d.GridVentas->currentIndex().column(), 0);
        d.GridVentas->setCurrentIndex(m->index(0, col_venta::Cantidad - 1));
        QCOMPARE(d.GridVentas->currentIndex().column(), 0);
        m->renglon(0).descripcion = QStringLiteral("Gasas");
        m->renglon_cambiado(0);
        QTest::keyClick(d.GridVentas, Qt::Key_Down);
        QVERIFY(m->renglon(0).descripcion.isEmpty());
    }

    // The stored detail is loaded whole, also a line whose article was deleted since (its
    // multiple 0), in entry order, and adds up to what the principal article's total counts.
    void detalle_con_articulo_borrado()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE articulos SET multiplo = 2 WHERE codigo = 'M1'"));
        // M9 is no longer an article
        for (const auto& [codigo, cantidad, precio] : {std::tuple{"M1", 2.0, 10.0}, {"M9", 1.0, 5.0}, {"M2", 1.0, 40.0}})
            c.ejecutar(QStringLiteral("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, desc_art, tipo_iva, cantidad, precio, "
                                      "porc_iva, dcto, fecha) VALUES ('PS', 5, 'A1', ?, 'Material', 'A', ?, ?, 16, 0, ?)"),
                       {QString::fromLatin1(codigo), cantidad, precio, QDate(2026, 3, 2)});
        const Traspaso& t = detalle_de_a1();
        QCOMPARE(t.renglones_documento.size(), size_t(4));
        QStringList codigos;
        double suma = 0;
        for (size_t i = 0; i + 1 < t.renglones_documento.size(); ++i) {
            codigos << t.renglones_documento[i].articulo.toString();
            suma += t.renglones_documento[i].monto;
        }
        QCOMPARE(codigos, (QStringList{QStringLiteral("M1"), QStringLiteral("M9"), QStringLiteral("M2")}));
        QCOMPARE(t.renglones_documento[0].multiplo, 2.0);
        QCOMPARE(t.renglones_documento[1].multiplo, 0.0);
        QCOMPARE(t.renglones_documento[1].monto, 5.0);
        QVERIFY(t.renglones_documento.back().articulo.isNull());
        QCOMPARE(suma, total_detalle_cirugia_renglon(QStringLiteral("A1")));
        QCOMPARE(suma, 65.0);
    }

    // F1 on a line of a saved quote in the sales form opens the detail of that line with the
    // lines stored for it, and the patient and quote on its label; an unsaved quote shows
    // "POR DEFINIR" and keeps the lines entered since it was started.
    void detalle_desde_la_venta()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("INSERT INTO ren_cir (tipo_doc, numero, codpri, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                                  "dcto, fecha) VALUES ('PS', 5, 'A1', 'M1', 'Sutura', 'A', 3, 10, 16, 0, ?)"),
                   {QDate(2026, 3, 2)});
        empresa().empresa_medico = -1;
        empresa().empresa_clinica = -1;
        registrar_formularios_lineas();
        traspaso().renglones_documento.assign(1, RenglonDocumento{});
        FrmVentas v;
        v.cargar_documento_venta(QStringLiteral("PS"), QStringLiteral("5"));
        const int a1 = v.modelo()->renglon(0).codigo == QLatin1String("A1") ? 0 : 1;
        QString paciente;
        QColor color;
        QStringList codigos;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& det = dynamic_cast<FrmCirDet&>(d);
                paciente = det.lblPaciente->text();
                color = det.lblPaciente->palette().color(QPalette::WindowText);
                for (int i = 0; i < det.modelo()->rowCount(); ++i)
                    codigos << det.modelo()->renglon(i).codigo;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmCirDet"));
        v.detalle_avanzado_renglon(a1);
        guion().verificar();
        QCOMPARE(codigos, QStringList{QStringLiteral("M1")});
        QCOMPARE(paciente, QStringLiteral("Ana Rojas Presupuesto: 5"));
        QCOMPARE(color, QColor(0, 0, 255));
        empresa().empresa_medico = 0;
        empresa().empresa_clinica = 0;
    }

    // The planner's selection by status and period, and the schedule's cells.
    void planificador_y_cronograma()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        datos_cirugia();
        const auto nueva = [](const QDate& fecha, const QString& status, const QString& des) {
            Cirugia c;
            c.fecha = fecha;
            c.hora = QTime(8, 0);
            c.tipo = QStringLiteral("V");
            c.cliente = QStringLiteral("11111111");
            c.descripcion = des;
            c.lugar = QStringLiteral("Quirófano 1");
            c.medico = 1;
            c.proveedor = QStringLiteral("00000001");
            c.presupuesto_tipo = QStringLiteral("PS");
            c.presupuesto_numero = 5;
            c.status = status;
            guardar_cirugia(c);
        };
        nueva({}, QStringLiteral("PENDIENTE"), QStringLiteral("Sin fecha"));
        nueva(QDate(2026, 1, 10), QStringLiteral("RE-PROGRAMADA"), QStringLiteral("Reprogramada vieja"));
        nueva(QDate(2026, 3, 10), QStringLiteral("PROGRAMADA"), QStringLiteral("Programada"));
        nueva(QDate(2026, 5, 10), QStringLiteral("PROGRAMADA"), QStringLiteral("Programada fuera"));
        nueva(QDate(2026, 3, 12), QStringLiteral("REALIZADA"), QStringLiteral("Hecha"));
        const auto descripciones = [](const QString& status, const QDate& desde, const QDate& hasta) {
            QStringList r;
            for (const Cirugia& c : seleccion_cirugias({status, desde, hasta}, true))
                r << c.descripcion;
            r.sort();
            return r;
        };
        const QDate d1(2026, 3, 1), d2(2026, 3, 31);
        QCOMPARE(descripciones(QString(), d1, d2),
                 (QStringList{"Hecha", "Programada", "Reprogramada vieja", "Sin fecha"}));
        QCOMPARE(descripciones(QStringLiteral("PENDIENTE"), d1, d2), QStringList{"Sin fecha"});
        QCOMPARE(descripciones(QStringLiteral("PROGRAMADA"), d1, d2), QStringList{"Programada"});
        QCOMPARE(descripciones(QStringLiteral("RE-PROGRAMADA"), d1, d2), QStringList{"Reprogramada vieja"});
        QCOMPARE(descripciones(QString(), d2, d1), (QStringList{"Reprogramada vieja", "Sin fecha"}));

        Hoja h;
        llenar_cronograma(h, {QStringLiteral("PROGRAMADA"), QDate(2026, 1, 1), QDate(2026, 12, 31)});
        QCOMPARE(h.texto(1, 4), QStringLiteral("Cronograma de Cirugías Desde el 01/01/2026 Al 31/12/2026"));
        QCOMPARE(h.texto(10, 6), QStringLiteral("Anestesiologo"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("PS 5"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("10/03/2026"));
        QCOMPARE(h.texto(3, 7), QStringLiteral("Martes"));
        QCOMPARE(h.texto(9, 7), QStringLiteral("08:00"));
        QCOMPARE(h.texto(11, 7), QStringLiteral("Dra. Rosa Pérez"));
        QCOMPARE(h.texto(13, 7), QStringLiteral("N/A \r\n") + formatear_numero(0, empresa().formato_numero));
        QCOMPARE(h.texto(2, 8), QStringLiteral("10/05/2026"));
        QCOMPARE(h.filas(), 9);  // the surgeries, then one empty row
        // the planner's printout previews the schedule of its selection
        FrmPlaCir p;
        p.cmbStatus->setCurrentText(QStringLiteral("PROGRAMADA"));
        p.DTPDesde->setDate(QDate(2026, 1, 1));
        p.DTPHasta->setDate(QDate(2026, 12, 31));
        guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); });
        p.imprimir();
        guion().verificar();
        QCOMPARE(p.fpRListado().texto(7, 7), QStringLiteral("Programada"));
        QCOMPARE(p.fpRListado().filas(), 9);
        Hoja s;
        llenar_cronograma(s, {QString(), QDate(2026, 3, 1), QDate(2026, 3, 31)});
        QCOMPARE(s.texto(2, 7), QStringLiteral("N/T"));  // without a date: first, "N/T"
        QCOMPARE(s.texto(3, 7), QStringLiteral("N/T"));
    }
};

class PruebaReportesClinica : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
    }

    // The clinic sales summary binds no report key: F5 in the client box opens the client
    // master, elsewhere it builds nothing.
    void resumen_f5_en_el_cliente()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        registrar_formularios_maestros();
        auto* f = new FrmResVD;
        // the pickers stand without captions
        for (const QLabel* l : f->findChildren<QLabel*>())
            QVERIFY2(l->text() != QLatin1String("Desde:") && l->text() != QLatin1String("Hasta:"), qPrintable(l->text()));
        const int filas = f->hoja().filas();
        QTest::keyClick(f->cmbStatus, Qt::Key_F5);
        QCOMPARE(f->hoja().filas(), filas);
        bool maestro = false;
        guion().responder_modal([&](QDialog&) {
            maestro = true;
            return int(QDialog::Rejected);
        }, QStringLiteral("FrmCli"));
        QTest::keyClick(f->txtcodcli, Qt::Key_F5);
        QVERIFY(maestro);
        guion().verificar();
        // Enter on a text that names one client: its code, and the focus on to the seller list
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txtcodcli->setFocus();
        f->txtcodcli->setText(QStringLiteral("Rojas"));
        QTest::keyClick(f->txtcodcli, Qt::Key_Return);
        QCOMPARE(f->txtcodcli->text(), QStringLiteral("00000001"));
        QCOMPARE(QApplication::focusWidget(), f->cmbVendedor);
        delete formulario_si_cargado(QStringLiteral("FrmCli"));
        delete f;
    }

    // Sales per doctor: one block per doctor in number order, a credit note subtracted and an
    // annulled invoice counted zero, the grand total the sum of the blocks.
    void ventas_por_medico()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = conexion();
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        c.ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, med_dir, med_pro) "
                                  "VALUES (2, 'V', '2', 'Dr. Beta', '', '', '', 'x', 0), (1, 'V', '1', 'Dra. Alfa', '', '', '', 'x', 0)"));
        const auto doc = [](const QString& tipo, int numero, int dia, double total, const QString& status, int medico) {
            Venta v;
            v.tipo = tipo;
            v.numero = numero;
            v.emision = QDate(2026, 3, dia);
            v.subtotal = total / 1.16;
            v.tiva = total - total / 1.16;
            v.total = total;
            v.status = status;
            v.numcontrol = numero;
            venta(v);
            conexion().ejecutar(QStringLiteral("UPDATE encventa SET medico = ? WHERE tipo_doc = ? AND numero = ?"), {medico, tipo, numero});
        };
        doc(QStringLiteral("FV"), 1, 2, 116, QStringLiteral("PROCESADO"), 1);
        doc(QStringLiteral("NC"), 2, 3, 58, QStringLiteral("PROCESADO"), 1);
        doc(QStringLiteral("FV"), 3, 4, 232, QStringLiteral("ANULADO"), 1);
        doc(QStringLiteral("FV"), 4, 5, 116, QStringLiteral("PENDIENTE"), 2);
        doc(QStringLiteral("PS"), 5, 5, 999, QStringLiteral("PENDIENTE"), 2);  // not fiscal
        doc(QStringLiteral("FV"), 6, 5, 500, QStringLiteral("PENDIENTE"), 7);  // no such doctor
        Hoja h;
        FiltroReporteMedicos f{QDate(2026, 3, 1), QDate(2026, 3, 31), false, {}};
        const TotalesReporteMedicos t = llenar_reporte_medicos(h, f);
        QCOMPARE(h.texto(1, 6), QStringLiteral("1 Dra. Alfa"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("FV 1"));
        QCOMPARE(h.texto(1, 9), QStringLiteral("NC 2"));
        QCOMPARE(h.numero(9, 9), -58.0);
        QCOMPARE(h.texto(4, 10), QStringLiteral("ANULADO"));
        QCOMPARE(h.numero(9, 10), 0.0);
        QCOMPARE(h.formula(9, 11), QStringLiteral("=SUM(I8:I10)"));
        QCOMPARE(h.numero(9, 11), 58.0);
        QCOMPARE(h.texto(1, 13), QStringLiteral("2 Dr. Beta"));
        QCOMPARE(h.numero(9, 16), 116.0);
        QCOMPARE(t.fila_total, 19);
        QCOMPARE(h.texto(4, 19), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(h.numero(9, 19), 174.0);
        QCOMPARE(t.total, 174.0);
        QCOMPARE(t.documentos, 4);
        // each grand total is what the doctors' SUM formulas give, added in their order, to the bit
        // (the subtotals and taxes are not whole)
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        const double TotalesReporteMedicos::*campos[] = {&TotalesReporteMedicos::descuento, &TotalesReporteMedicos::subtotal,
                                                         &TotalesReporteMedicos::iva, &TotalesReporteMedicos::total};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(h.es_formula(6 + i, 11) && h.es_formula(6 + i, 16));
            QCOMPARE(bits(t.*campos[i]), bits(0.0 + h.numero(6 + i, 11) + h.numero(6 + i, 16)));
        }
        // the form: a doctor typed by hand filters the build and is emptied by it
        FrmRMedicos r;
        r.DTPDesde->setDate(QDate(2026, 3, 1));
        r.DTPHasta->setDate(QDate(2026, 3, 31));
        r.txtCodigo->setText(QStringLiteral("2"));
        QCOMPARE(r.construir(), ResultadoReporte::Hecho);
        QCOMPARE(r.totales().medicos, 1);
        QVERIFY(r.txtCodigo->text().isEmpty());
        QCOMPARE(r.hoja().texto(1, 6), QStringLiteral("2 Dr. Beta"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Reporte por Médicos Período 01/03/2026 31/03/2026")}),
                 1);
        // all documents: the quote applies to itself and joins doctor 2; one doctor only
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = tipo_doc"));
        f.todos_documentos = true;
        f.medico = 2;
        Hoja s;
        const TotalesReporteMedicos t2 = llenar_reporte_medicos(s, f);
        QCOMPARE(t2.medicos, 1);
        QCOMPARE(t2.total, 1115.0);
    }

    // The doctors' documents come in one read by doctor: a doctor between two listed ones that has
    // no `medico` row is passed over, a listed doctor whose only document has no client row keeps
    // its block with zero subtotals, and each block holds its own documents, ties of date by number.
    void ventas_por_medico_en_una_lectura()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = conexion();
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        c.ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, med_dir, med_pro) "
                                  "VALUES (5, 'V', '5', 'Dr. Eps', '', '', '', 'x', 0), (3, 'V', '3', 'Dr. Delta', '', '', '', 'x', 0), "
                                  "(1, 'V', '1', 'Dra. Alfa', '', '', '', 'x', 0)"));
        const auto doc = [](int numero, int dia, double total, int medico) {
            Venta v;
            v.tipo = QStringLiteral("FV");
            v.numero = numero;
            v.emision = QDate(2026, 3, dia);
            v.subtotal = total;
            v.total = total;
            v.status = QStringLiteral("PROCESADO");
            v.numcontrol = numero;
            venta(v);
            conexion().ejecutar(QStringLiteral("UPDATE encventa SET medico = ? WHERE tipo_doc = 'FV' AND numero = ?"), {medico, numero});
        };
        doc(2, 2, 20, 1);  // (saved before the number below it, on the same day)
        doc(1, 2, 10, 1);
        doc(3, 1, 40, 3);
        // (a company whose database keeps no foreign keys)
        c.ejecutar(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        c.ejecutar(QStringLiteral("UPDATE encventa SET codcli = 'NOEXISTE' WHERE numero = 3"));
        doc(4, 1, 80, 4);  // no such doctor
        doc(5, 1, 160, 5);
        doc(6, 9, 320, 5);
        Hoja h;
        const TotalesReporteMedicos t = llenar_reporte_medicos(h, {QDate(2026, 3, 1), QDate(2026, 3, 31), false, {}});
        QCOMPARE(t.medicos, 3);
        QCOMPARE(t.documentos, 4);
        QCOMPARE(h.texto(1, 6), QStringLiteral("1 Dra. Alfa"));
        // documents of one day by number, whatever order they were saved in
        QCOMPARE(h.texto(1, 8), QStringLiteral("FV 1"));
        QCOMPARE(h.texto(1, 9), QStringLiteral("FV 2"));
        QCOMPARE(h.formula(9, 10), QStringLiteral("=SUM(I8:I9)"));
        QCOMPARE(h.numero(9, 10), 30.0);
        QCOMPARE(h.texto(1, 12), QStringLiteral("3 Dr. Delta"));
        QVERIFY(!h.es_formula(9, 14));
        QCOMPARE(h.numero(9, 14), 0.0);
        QCOMPARE(h.texto(1, 16), QStringLiteral("5 Dr. Eps"));
        QCOMPARE(h.texto(1, 18), QStringLiteral("FV 5"));
        QCOMPARE(h.texto(1, 19), QStringLiteral("FV 6"));
        QCOMPARE(h.numero(9, 20), 480.0);
        QCOMPARE(t.fila_total, 23);
        QCOMPARE(t.total, 510.0);
        // one doctor asked: only its block
        Hoja s;
        const TotalesReporteMedicos t5 = llenar_reporte_medicos(s, {QDate(2026, 3, 1), QDate(2026, 3, 31), false, 5});
        QCOMPARE(t5.medicos, 1);
        QCOMPARE(t5.documentos, 2);
        QCOMPARE(s.texto(1, 8), QStringLiteral("FV 5"));
        QCOMPARE(t5.total, 480.0);

        // a document without control number or with a Null amount stops the build: the rows
        // before it stay, no grand total; the form says so and writes no audit row
        struct Nulo {
            const char* columna;
            const char* valor;
        };
        for (const Nulo& n : {Nulo{"numcontrol", "6"}, Nulo{"descuento", "0"}, Nulo{"total", "320"}}) {
            c.ejecutar(QStringLiteral("UPDATE encventa SET %1 = NULL WHERE numero = 6").arg(QLatin1String(n.columna)));
            Hoja x;
            QVERIFY_THROWS_EXCEPTION(ErrorBD, llenar_reporte_medicos(x, {QDate(2026, 3, 1), QDate(2026, 3, 31), false, {}}));
            QCOMPARE(x.texto(1, 18), QStringLiteral("FV 5"));
            if (QLatin1String(n.columna) == QLatin1String("total")) {
                FrmRMedicos r;
                r.DTPDesde->setDate(QDate(2026, 3, 1));
                r.DTPHasta->setDate(QDate(2026, 3, 31));
                guion().esperar_mensaje(texto_uso_no_valido_null());
                QCOMPARE(r.construir(), ResultadoReporte::Fallido);
                guion().verificar();
                QCOMPARE(r.hoja().texto(1, 18), QStringLiteral("FV 5"));
                QVERIFY(r.hoja().texto(4, 23).isEmpty());
                QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Seleccionó%'")), 0);
            }
            c.ejecutar(QStringLiteral("UPDATE encventa SET %1 = %2 WHERE numero = 6").arg(QLatin1String(n.columna), QLatin1String(n.valor)));
        }
    }

    // The clinic summary: third parties' columns in id order from one grouped query (each cell
    // equal to buscar_monto), the clinic's own amount, a credit note subtracted, an annulled
    // document counted only when asked for.
    void resumen_con_terceros()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = conexion();
        cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"));
        c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (20, 'Laboratorio', 4), "
                                  "(10, 'Dr. Externo', 4), (30, 'Otra clase', 1)"));
        articulo(QStringLiteral("S1"), QStringLiteral("Honorarios"), QStringLiteral("1"), 20);
        articulo(QStringLiteral("S2"), QStringLiteral("Examen"), QStringLiteral("1"), 10);
        articulo(QStringLiteral("S3"), QStringLiteral("Cama"), QStringLiteral("1"), 50);
        articulo(QStringLiteral("S4"), QStringLiteral("Otro"), QStringLiteral("1"), 5);
        c.ejecutar(QStringLiteral("UPDATE articulos SET cla_id2 = 10 WHERE codigo = 'S1'"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cla_id2 = 20 WHERE codigo = 'S2'"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cla_id2 = 30 WHERE codigo = 'S4'"));
        const auto doc = [](const QString& tipo, int numero, double subtotal, const QString& status) {
            Venta v;
            v.tipo = tipo;
            v.numero = numero;
            v.emision = QDate(2026, 3, 2);
            v.subtotal = subtotal;
            v.tiva = subtotal * 0.16;
            v.total = subtotal * 1.16;
            v.status = status;
            v.numcontrol = numero;
            venta(v);
        };
        doc(QStringLiteral("FV"), 1, 105, QStringLiteral("PROCESADO"));
        renglon(QStringLiteral("FV"), 1, QStringLiteral("S1"), QStringLiteral("Honorarios"), 2, 20, 16);
        renglon(QStringLiteral("FV"), 1, QStringLiteral("S2"), QStringLiteral("Examen"), 1, 10, 16);
        renglon(QStringLiteral("FV"), 1, QStringLiteral("S3"), QStringLiteral("Cama"), 1, 50, 16);
        renglon(QStringLiteral("FV"), 1, QStringLiteral("S4"), QStringLiteral("Otro"), 1, 5, 16);
        doc(QStringLiteral("NC"), 2, 20, QStringLiteral("PROCESADO"));
        renglon(QStringLiteral("NC"), 2, QStringLiteral("S1"), QStringLiteral("Honorarios"), 1, 20, 16);
        doc(QStringLiteral("FV"), 3, 100, QStringLiteral("ANULADO"));
        renglon(QStringLiteral("FV"), 3, QStringLiteral("S2"), QStringLiteral("Examen"), 10, 10, 16);
        // (the withholdings as a sale's save writes them)
        c.ejecutar(QStringLiteral("UPDATE encventa SET porc_ret_iva = 0, ret_stndo = 0"));

        Hoja h;
        FiltroResumenClinica f;
        f.desde = QDate(2026, 3, 1);
        f.hasta = QDate(2026, 3, 31);
        const ResultadoResumenClinica r = llenar_resumen_ventas_clinica(h, f);
        QCOMPARE(r.terceros, 2);
        QCOMPARE(h.columnas(), 13);
        QCOMPARE(h.texto(10, 6), QStringLiteral("Dr. Externo"));
        QCOMPARE(h.texto(11, 6), QStringLiteral("Laboratorio"));
        QCOMPARE(h.texto(12, 6), QStringLiteral("Iva"));
        QCOMPARE(h.texto(13, 6), QStringLiteral("Retenciones"));
        // FV 1: 105 less the 55 billed for others (S4's class is not a third party's column)
        QCOMPARE(h.texto(1, 7), QStringLiteral("FV 1"));
        QCOMPARE(h.numero(9, 7), 50.0);
        QCOMPARE(h.numero(10, 7), 40.0);
        QCOMPARE(h.numero(11, 7), 10.0);
        for (int fila = 7; fila <= 9; ++fila)
            for (int col = 10; col <= 11; ++col)
                QCOMPARE(std::fabs(h.numero(col, fila)),
                         h.texto(5, fila) == QLatin1String("ANULADO") ? 0.0 : buscar_monto(h.texto(1, fila), h.texto(col, 6)));
        // the credit note subtracts
        QCOMPARE(h.texto(1, 8), QStringLiteral("NC 2"));
        QCOMPARE(h.numero(8, 8), -23.2);
        QCOMPARE(h.numero(10, 8), -20.0);
        QCOMPARE(h.numero(9, 8), 0.0);
        // the annulled invoice counts zero
        QCOMPARE(h.numero(8, 9), 0.0);
        QCOMPARE(h.numero(11, 9), 0.0);
        QCOMPARE(r.fila_total, 10);
        QCOMPARE(h.texto(5, 10), QStringLiteral("Total General"));
        QCOMPARE(h.numero(8, 10), 121.8 - 23.2);
        QCOMPARE(h.numero(10, 10), 20.0);
        // asked for, the annulled ones count
        f.status = QStringLiteral("ANULADO");
        Hoja a;
        llenar_resumen_ventas_clinica(a, f);
        QCOMPARE(a.texto(1, 7), QStringLiteral("FV 3"));
        QCOMPARE(a.numero(11, 7), 100.0);
        QCOMPARE(a.numero(9, 7), 0.0);
        QCOMPARE(a.numero(11, 8), 100.0);

        // a document with a Null date or amount stops the run: the rows before it stay, no totals
        f.status.clear();
        for (const char* columna : {"fecha_vence", "tiva", "ret_stndo"}) {
            const QVariant guardado = valor(QStringLiteral("SELECT %1 FROM encventa WHERE numero = 3").arg(QLatin1String(columna)));
            c.ejecutar(QStringLiteral("UPDATE encventa SET %1 = NULL WHERE numero = 3").arg(QLatin1String(columna)));
            Hoja x;
            QVERIFY_THROWS_EXCEPTION(ErrorBD, llenar_resumen_ventas_clinica(x, f));
            QCOMPARE(x.texto(1, 8), QStringLiteral("NC 2"));
            for (int fila = 1; fila <= x.filas(); ++fila)
                QVERIFY(x.texto(5, fila) != QLatin1String("Total General"));
            c.ejecutar(QStringLiteral("UPDATE encventa SET %1 = ? WHERE numero = 3").arg(QLatin1String(columna)), {guardado});
        }
    }
};

MORVEL_TEST_DB(PruebaPolizas)
MORVEL_TEST_DB(PruebaMedicos)
MORVEL_TEST_DB(PruebaCirugias)
MORVEL_TEST_DB(PruebaReportesClinica)

#include "prueba_clinica.moc"
