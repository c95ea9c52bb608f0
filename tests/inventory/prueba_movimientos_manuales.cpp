// Stock movements by hand: saving, confirming, annulling and deleting a movement with the stock
// before and after, transfers between warehouses, the corrections and the movement printout.
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_almacen.h"
#include "inventory/frm_rep_mov_inv.h"
#include "inventory/modelos_renglones.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "core/rutinas/codigos_requeridos.h"
#include "inventory/transferencias.h"
#include "tests/inventory/datos_inventario.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2025, 3, 10);

LineaMovimiento linea(const QString& codigo, double cantidad, double costo, const QString& ubicacion = QStringLiteral("Principal")) {
    LineaMovimiento l;
    l.codigo = codigo;
    l.descripcion = QStringLiteral("Artículo ") + codigo;
    l.cantidad = cantidad;
    l.costo = costo;
    l.ubicacion = ubicacion;
    return l;
}

MovimientoManual entrada_inicial(int alm) {
    MovimientoManual m;
    m.almacen = alm;
    m.signo = 1;
    m.fecha = kDia;
    m.clasificacion = 0;
    m.solicitante = QStringLiteral("7");
    m.salida = 1;
    m.comentario = QStringLiteral("Inventario inicial");
    m.lineas = {linea(QStringLiteral("A"), 10, 5), linea(QStringLiteral("B"), 4, 2.5)};
    return m;
}

int auditorias(const QString& patron) {
    return contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"), {patron});
}

void trabajador() {
    conexion().ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula) "
                                       "VALUES (7, 'Rosa', 'Paz', 'V', '123')"));
}

}  // namespace

class PruebaMovimientosManuales : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reiniciar_estado();
        fijar_reloj(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    }
    void cleanup() { fijar_reloj(std::nullopt); }

    // An opening-stock entry: saved it does not count yet, confirmed it does, annulled it no
    // longer does; the stored stock follows each step.
    void entrada_confirmada_y_anulada() {
        EmpresaPrueba e(Esquema::Completa);
        trabajador();
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 0.0);

        const int mov = guardar_movimiento_manual(entrada_inicial(alm));
        QVERIFY(mov > 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?"), {mov, alm}), 2);
        QCOMPARE(valor(QStringLiteral("SELECT mi_status FROM enc_mov_inv WHERE mi_id = ?"), {mov}).toString(),
                 QStringLiteral("PENDIENTE"));
        QCOMPARE(contar(QStringLiteral("SELECT mi_mov FROM enc_mov_inv WHERE mi_id = ?"), {mov}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT mi_id_trab FROM enc_mov_inv WHERE mi_id = ?"), {mov}), 7);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kDia, alm), 0.0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 0.0);
        QCOMPARE(auditorias(QStringLiteral("Registró Movimientos de Inventarios Mov %") + QString::number(mov) +
                            QStringLiteral(" Principal")),
                 1);

        // Saved again unchanged: the same rows are updated.
        MovimientoManual otra = entrada_inicial(alm);
        otra.mi_id = mov;
        const std::vector<LineaMovimiento> cargadas = leer_lineas_movimiento(mov, alm, 1, kDia);
        QCOMPARE(int(cargadas.size()), 2);
        otra.lineas = cargadas;
        QCOMPARE(guardar_movimiento_manual(otra), mov);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 2);
        QCOMPARE(auditorias(QStringLiteral("Modificó Movimientos de Inventarios%")), 1);

        confirmar_movimiento(mov, alm, 1);
        QVERIFY(movimiento_confirmado(mov, alm, 1));
        QCOMPARE(valor(QStringLiteral("SELECT mi_status FROM enc_mov_inv WHERE mi_id = ?"), {mov}).toString(),
                 QStringLiteral("PROCESADO"));
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kDia, alm), 10.0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 10.0);
        QCOMPARE(existencia_guardada(QStringLiteral("B")), 4.0);
        QCOMPARE(auditorias(QStringLiteral("Confirmó Movimientos de Inventarios  Mov %")), 1);
        // A confirmed movement's saved lines are no longer deleted one by one.
        const int linea_a = contar(QStringLiteral("SELECT MIN(mid_id) FROM det_mov_inv"));
        QVERIFY_THROWS_EXCEPTION(RechazoInventario, eliminar_linea_movimiento(linea_a, mov, alm, 1));

        anular_movimiento(mov, alm, 1, QStringLiteral("  "), QStringLiteral("Principal"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_status, mi_motivo, mi_fecha_anul FROM enc_mov_inv WHERE mi_id = ?"), {mov});
        QCOMPARE(rs.texto(QStringLiteral("mi_status")), QStringLiteral("ANULADO"));
        QCOMPARE(rs.texto(QStringLiteral("mi_motivo")), QStringLiteral("No especifico el motivo de la anulación"));
        QCOMPARE(rs.fecha(QStringLiteral("mi_fecha_anul")), QDate(2025, 3, 31));
        rs.cerrar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_cantidad <> 0 OR mid_precio <> 0")), 0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("A"), kDia, alm), 0.0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 0.0);
        QCOMPARE(existencia_guardada(QStringLiteral("B")), 0.0);
        QCOMPARE(auditorias(QStringLiteral("Anuló Movimientos de Inventarios Mov %")), 1);
    }

    // Deleting a confirmed movement removes it and its stock; its labour records and internal
    // requests are freed.
    void eliminar_libera_registros() {
        EmpresaPrueba e(Esquema::Completa);
        trabajador();
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        MovimientoManual m = entrada_inicial(alm);
        m.lineas[0].solicitud = 5;
        const int mov = guardar_movimiento_manual(m);
        confirmar_movimiento(mov, alm, 1);
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("INSERT INTO enc_solicitud (ens_id, ens_fecha, ens_trab, ens_dpto, ens_comen, ens_status, ens_user) "
                                  "VALUES (5, '2025-03-01', 1, 1, '', 'PROCESADO', 'u')"));
        c.ejecutar(QStringLiteral("INSERT INTO mano_obra (mo_fecha, mo_trab, mo_dpto, mo_op, mo_obser, mo_hi, mo_hf, mo_tipo, mo_status, "
                                  "mo_id_mov, mo_alm) VALUES ('2025-03-01', 7, 1, 0, '', '08:00:00', '09:00:00', 0, 'PROCESADO', ?, ?)"), {mov, alm});
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 10.0);

        eliminar_movimiento(mov, alm, 1, QStringLiteral("Principal"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 0.0);
        QCOMPARE(valor(QStringLiteral("SELECT ens_status FROM enc_solicitud WHERE ens_id = 5")).toString(),
                 QStringLiteral("EN PROCESO"));
        QCOMPARE(valor(QStringLiteral("SELECT mo_status FROM mano_obra")).toString(), QStringLiteral("PENDIENTE"));
        QVERIFY(valor(QStringLiteral("SELECT mo_id_mov FROM mano_obra")).isNull() ||
                a_entero(valor(QStringLiteral("SELECT mo_id_mov FROM mano_obra"))) == 0);
        QCOMPARE(auditorias(QStringLiteral("Eliminó Movimientos de Inventarios Mov %")), 1);
    }

    // A save whose second line cannot be written leaves nothing: no header, no line, no audit row.
    void guardado_fallido_no_deja_nada() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        MovimientoManual m = entrada_inicial(alm);
        m.lineas[1].ubicacion = QStringLiteral("No existe");
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_movimiento_manual(m));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 0);
        QCOMPARE(auditorias(QStringLiteral("Registró%")), 0);
        QCOMPARE(pro_costo(QStringLiteral("A")), 0.0);
    }

    // A transfer of three lines: two confirmed headers that name each other and six lines, the
    // stock moved from one warehouse to the other.
    void transferencia_de_tres_lineas() {
        EmpresaPrueba e(Esquema::Completa);
        trabajador();
        const int origen = almacen(QStringLiteral("Origen"));
        const int destino = almacen(QStringLiteral("Destino"));
        ubicacion(destino, QStringLiteral("Estante 2"), -1, -1, 0);
        for (const char* a : {"A", "B", "C"}) {
            articulo(QString::fromLatin1(a));
            movimiento(origen, 1, QDate(2025, 3, 1), QString::fromLatin1(a), 20, 4);
        }
        TransferenciaInventario t;
        t.almacen_salida = origen;
        t.ubicacion_salida = QStringLiteral("Principal");
        t.almacen_entrada = destino;
        t.ubicacion_entrada = QStringLiteral("Estante 2");
        t.fecha = kDia;
        t.trabajador = 7;
        t.comentario = QStringLiteral("Traslado");
        t.devolucion = true;
        for (const char* a : {"A", "B", "C"}) {
            LineaTransferencia l;
            l.codigo = QString::fromLatin1(a);
            l.descripcion = l.codigo;
            l.cantidad = 3;
            l.costo = 4;
            t.lineas.push_back(l);
        }
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv"));
        const ResultadoTransferencia r = guardar_transferencia(t);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), antes + 2);
        QCOMPARE(r.entrada, r.salida + 1);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id IN (?, ?) ORDER BY mi_id"), {r.salida, r.entrada});
        QCOMPARE(rs.entero(QStringLiteral("mi_cod_alm")), origen);
        QCOMPARE(rs.entero(QStringLiteral("mi_tipo_mov")), -1);
        QCOMPARE(rs.entero(QStringLiteral("mi_id_rel")), r.entrada);
        QCOMPARE(rs.entero(QStringLiteral("mi_cod_alm_rel")), destino);
        QCOMPARE(rs.entero(QStringLiteral("mi_mov")), 4);
        QCOMPARE(rs.entero(QStringLiteral("mi_confirmado")), -1);
        QCOMPARE(rs.entero(QStringLiteral("mi_devolucion")), -1);
        QCOMPARE(rs.entero(QStringLiteral("mi_id_trab")), 7);
        rs.siguiente();
        QCOMPARE(rs.entero(QStringLiteral("mi_cod_alm")), destino);
        QCOMPARE(rs.entero(QStringLiteral("mi_tipo_mov")), 1);
        QCOMPARE(rs.entero(QStringLiteral("mi_id_rel")), r.salida);
        QCOMPARE(rs.entero(QStringLiteral("mi_cod_alm_rel")), origen);
        rs.cerrar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND "
                                       "mid_tipo_mov = -1 AND mid_cantidad = 3"),
                        {r.salida, origen}),
                 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv d INNER JOIN ubicacion u ON u.id_ubicacion = "
                                       "d.mid_id_ubicacion WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? AND d.mid_tipo_mov = 1 "
                                       "AND u.descripcion = 'Estante 2'"),
                        {r.entrada, destino}),
                 3);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), kDia, origen), 17.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), kDia, destino), 3.0);
        QCOMPARE(existencia_guardada(QStringLiteral("B")), 20.0);
        QCOMPARE(traspaso().almacen_actual, origen);
        QCOMPARE(traspaso().movimiento_signo, -1);

        // Annulling the entry half annuls the exit half too: once through its own link and once
        // as the movement that names it, an audit row each time (three rows in all).
        anular_movimiento(r.entrada, destino, 1, QStringLiteral("Error"), QStringLiteral("Destino"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_status = 'ANULADO' AND mi_motivo = 'Error'")), 2);
        QCOMPARE(auditorias(QStringLiteral("Anuló %")), 3);
        QCOMPARE(auditorias(QStringLiteral("Anuló Movimientos de Inventarios Mov ") + QString::number(r.entrada) + QStringLiteral(" Destino")), 1);
        QCOMPARE(auditorias(QStringLiteral("Anuló Movimientos de Inventarios  Mov ") + QString::number(r.salida) + QStringLiteral(" Origen")), 2);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), kDia, origen), 20.0);
        QCOMPARE(existencia_articulo_a_fecha(QStringLiteral("B"), kDia, destino), 0.0);
        QCOMPARE(existencia_guardada(QStringLiteral("B")), 20.0);
    }

    // A transfer with no entry location, into a warehouse that is gone, or whose lines cannot be
    // written, writes nothing: its entry lines, which would never count in stock, are refused
    // naming article and warehouse.
    void transferencia_rechazada_no_deja_nada() {
        EmpresaPrueba e(Esquema::Completa);
        const int origen = almacen(QStringLiteral("Origen"));
        const int destino = almacen(QStringLiteral("Destino"));
        articulo(QStringLiteral("A"));
        TransferenciaInventario t;
        t.almacen_salida = origen;
        t.ubicacion_salida = QStringLiteral("Principal");
        t.almacen_entrada = destino;
        t.fecha = kDia;
        t.trabajador = 1;
        LineaTransferencia l;
        l.codigo = QStringLiteral("A");
        l.cantidad = 1;
        l.costo = 2;
        t.lineas = {l, l};
        const auto rechazo = [&t] {
            try {
                guardar_transferencia(t);
            } catch (const RechazoInventario& r) {
                return r.mensaje();
            }
            return QStringLiteral("guardada");
        };
        QCOMPARE(rechazo(), QStringLiteral("El artículo A no tiene ubicación en el almacén Destino; no se puede inventariar"));
        t.almacen_entrada = destino + 100;
        t.ubicacion_entrada = QStringLiteral("Principal");
        QCOMPARE(rechazo(), QStringLiteral("La ubicación Principal no pertenece al almacén %1; el artículo A no se puede inventariar")
                                .arg(destino + 100));
        t.almacen_entrada = destino;
        t.ubicacion_entrada = QStringLiteral("No existe");  // not a location of the entry warehouse
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_transferencia(t));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv")), 0);
        // The worker and the articles are written as given (worker 1 and article "ZZ" are in no
        // table); only a worker left empty is refused.
        t.ubicacion_entrada = QStringLiteral("Principal");
        t.lineas[1].codigo = QStringLiteral("ZZ");
        const ResultadoTransferencia r = guardar_transferencia(t);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_cod_art = 'ZZ' AND mid_id_mov IN (?, ?)"),
                        {r.salida, r.entrada}),
                 2);
        QCOMPARE(valor(QStringLiteral("SELECT mi_id_trab FROM enc_mov_inv WHERE mi_id = ?"), {r.salida}).toInt(), 1);
        t.trabajador = 0;
        QVERIFY_THROWS_EXCEPTION(CodigoNoValido, guardar_transferencia(t));
    }

    // Deleting one half of a transfer deletes the other half in its warehouse.
    void eliminar_mitad_de_transferencia() {
        EmpresaPrueba e(Esquema::Completa);
        const int origen = almacen(QStringLiteral("Origen"));
        const int destino = almacen(QStringLiteral("Destino"));
        articulo(QStringLiteral("A"));
        trabajador();
        movimiento(origen, 1, QDate(2025, 3, 1), QStringLiteral("A"), 5, 4);
        TransferenciaInventario t{origen, QStringLiteral("Principal"), destino, QStringLiteral("Principal"), kDia, 7, {}, false, {}};
        LineaTransferencia l;
        l.codigo = QStringLiteral("A");
        l.cantidad = 2;
        l.costo = 4;
        t.lineas = {l};
        const ResultadoTransferencia r = guardar_transferencia(t);
        eliminar_movimiento(r.salida, origen, -1, QStringLiteral("Origen"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_id IN (?, ?)"), {r.salida, r.entrada}), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM det_mov_inv WHERE mid_id_mov IN (?, ?)"), {r.salida, r.entrada}), 0);
        QCOMPARE(auditorias(QStringLiteral("Eliminó Movimientos de Inventarios  Mov ") + QString::number(r.entrada) +
                            QStringLiteral(" Destino")),
                 1);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 5.0);
    }

    // An entry entered at a wrong cost and then annulled, deleted or stripped of its line no
    // longer drives the average cost: it goes back to the one of the entry still counting.
    void entrada_quitada_restablece_costo_data() {
        QTest::addColumn<int>("forma");
        QTest::newRow("anulada") << 0;
        QTest::newRow("eliminada") << 1;
        QTest::newRow("renglón eliminado") << 2;
    }
    void entrada_quitada_restablece_costo() {
        QFETCH(int, forma);
        EmpresaPrueba e(Esquema::Completa);
        trabajador();
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        movimiento(alm, 1, QDate(2025, 3, 1), QStringLiteral("A"), 10, 5);
        QCOMPARE(pro_costo(QStringLiteral("A")), 5.0);
        MovimientoManual m = entrada_inicial(alm);
        m.lineas = {linea(QStringLiteral("A"), 10, 95), linea(QStringLiteral("B"), 4, 2.5)};
        const int mov = guardar_movimiento_manual(m);
        QCOMPARE(pro_costo(QStringLiteral("A")), 50.0);
        if (forma == 0) {
            anular_movimiento(mov, alm, 1, QString(), QStringLiteral("Principal"));
        } else if (forma == 1) {
            eliminar_movimiento(mov, alm, 1, QStringLiteral("Principal"));
        } else {
            const int id = contar(QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_art = 'A'"), {mov});
            eliminar_linea_movimiento(id, mov, alm, 1);
        }
        QCOMPARE(pro_costo(QStringLiteral("A")), 5.0);
        QCOMPARE(existencia_guardada(QStringLiteral("A")), 10.0);
        // An article with no entry left keeps its figure.
        QCOMPARE(pro_costo(QStringLiteral("B")), 2.5);
    }

    // The exclusion from accounting looks at no posting: a posted movement is marked too. A date is
    // changed whatever the closings of the old and the new month, and writes no audit row.
    void exclusion_y_cambio_de_fecha() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        trabajador();
        const int mov = guardar_movimiento_manual(entrada_inicial(alm));
        Conexion& c = e.conexion();
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET nro_asi = '125' WHERE mi_id = ?"), {mov});
        excluir_movimiento_contabilidad(mov, alm, 1, QStringLiteral("Jefe"), kDia);
        QCOMPARE(valor(QStringLiteral("SELECT nro_asi FROM enc_mov_inv WHERE mi_id = ?"), {mov}).toString(),
                 QStringLiteral("*NO CONTABILIZA*"));
        QCOMPARE(valor(QStringLiteral("SELECT mi_status FROM enc_mov_inv WHERE mi_id = ?"), {mov}).toString(),
                 QStringLiteral("*NO CONTABILIZA*"));
        QCOMPARE(auditorias(QStringLiteral("Acceso permitido por Jefe Quitó de contabilidad el movimiento %")), 1);

        // the movement's month (March) and the new one (February) both closed
        c.ejecutar(QStringLiteral("INSERT INTO cierre_adm (ca_fecha, ca_activo) VALUES ('2025-02-28', 0), ('2025-03-31', 0)"));
        cambiar_fecha_movimiento(mov, alm, 1, QDate(2025, 2, 20));
        QCOMPARE(a_fecha(valor(QStringLiteral("SELECT mi_fecha FROM enc_mov_inv WHERE mi_id = ?"), {mov})), QDate(2025, 2, 20));
        cambiar_fecha_movimiento(mov, alm, 1, QDate(2025, 3, 15));
        QCOMPARE(a_fecha(valor(QStringLiteral("SELECT mi_fecha FROM enc_mov_inv WHERE mi_id = ?"), {mov})), QDate(2025, 3, 15));
        QCOMPARE(auditorias(QStringLiteral("Modificó%")), 0);
    }

    // The grid model: totals, empty lines, the location check and the exit cap.
    void modelo_del_grid() {
        ModeloGridInventario m;
        QCOMPARE(m.rowCount(), 1);
        LineaMovimiento l = linea(QStringLiteral("A"), 3, 2.5);
        l.existencia = 2;
        m.set_linea(0, l);
        QCOMPARE(m.data(m.index(0, columna_mov::Total)).toString(), QStringLiteral("7,50000"));
        QVERIFY(m.setData(m.index(0, columna_mov::Cantidad), QStringLiteral("4,5")));
        QCOMPARE(m.linea(0).total(), 11.25);
        m.agregar_fila();
        m.agregar_fila();
        m.set_linea(2, linea(QStringLiteral("C"), 1, 1, QString()));
        QVERIFY(!m.validar_ubicacion());
        m.quitar_renglones_vacios();
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.linea(1).codigo, QStringLiteral("C"));
        QVERIFY(!m.limitar_a_existencia(0, 1));
        QVERIFY(m.limitar_a_existencia(0, -1));
        QCOMPARE(m.linea(0).cantidad, 2.0);
    }

    // The printout of the exit half of a transfer: labels, header values, lines and totals.
    void hoja_del_reporte() {
        EmpresaPrueba e(Esquema::Completa);
        trabajador();
        empresa().formato_numero = QStringLiteral("###,###.00");
        const int origen = almacen(QStringLiteral("Origen"));
        const int destino = almacen(QStringLiteral("Destino"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        movimiento(origen, 1, QDate(2025, 3, 1), QStringLiteral("A"), 10, 4);
        movimiento(origen, 1, QDate(2025, 3, 1), QStringLiteral("B"), 10, 2);
        TransferenciaInventario t{origen, QStringLiteral("Principal"), destino, QStringLiteral("Principal"), kDia, 7,
                        QStringLiteral("Para la tienda"), false, {}};
        LineaTransferencia a;
        a.codigo = QStringLiteral("A");
        a.descripcion = QStringLiteral("Tornillo");
        a.cantidad = 3;
        a.costo = 4;
        LineaTransferencia b = a;
        b.codigo = QStringLiteral("B");
        b.descripcion = QStringLiteral("Tuerca");
        b.cantidad = 2.5;
        b.costo = 2;
        t.lineas = {a, b};
        const ResultadoTransferencia r = guardar_transferencia(t);

        Hoja h;
        QCOMPARE(llenar_reporte_movimiento(h, r.salida, origen), 2);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Almacén"));
        QCOMPARE(h.texto(2, 6), QStringLiteral("Origen"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Solicitante"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("Rosa Paz"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("Para la tienda"));
        QCOMPARE(h.texto(5, 8), QStringLiteral("Movimiento"));
        QCOMPARE(h.texto(6, 8), QStringLiteral("Salida"));
        QCOMPARE(h.numero(6, 6), double(r.salida));
        QCOMPARE(h.dato(6, 7).toDate(), kDia);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Movimientos de Inventario Transferencia con Destino"));
        QCOMPARE(h.estilo(1, 6).color_fondo, QColor(192, 192, 192));
        const char* const titulos[] = {"Código", "Descripción", "Cantidad", "Obra", "Valor Unitario", "Total"};
        for (int c = 1; c <= 6; ++c) QCOMPARE(h.texto(c, 11), QString::fromUtf8(titulos[c - 1]));
        QCOMPARE(h.texto(1, 12), QStringLiteral("A"));
        QCOMPARE(h.texto(2, 12), QStringLiteral("Tornillo"));
        QCOMPARE(h.numero(3, 12), 3.0);
        QCOMPARE(h.numero(5, 12), 4.0);
        QCOMPARE(h.numero(6, 12), 12.0);
        QCOMPARE(h.numero(6, 13), 5.0);
        QCOMPARE(h.texto(2, 14), QStringLiteral("Totales"));
        QCOMPARE(h.numero(3, 14), 5.5);
        QCOMPARE(h.numero(6, 14), 17.0);
        QVERIFY(h.estilo(2, 14).negrita);
        QVERIFY(h.bloqueada(1, 12));
        // An article deleted since keeps its line and its share of the totals.
        e.conexion().ejecutar(QStringLiteral("DELETE FROM articulos WHERE codigo = 'B'"));
        QCOMPARE(llenar_reporte_movimiento(h, r.salida, origen), 2);
        QCOMPARE(h.texto(2, 13), QStringLiteral("Tuerca"));
        QCOMPARE(h.numero(3, 14), 5.5);
        QCOMPARE(h.numero(6, 14), 17.0);

        // The printout on the report frame: built as it opens; F5 builds it again and F6 previews
        // it with the margins it set when it became the active window (50 twips at the top).
        traspaso().movimiento_inventario_id = r.salida;
        traspaso().almacen_actual = origen;
        auto* f = new FrmRepMovInv;
        QCOMPARE(f->hoja().texto(2, 12), QStringLiteral("Tornillo"));
        f->hoja().borrar(2, 12);
        QTest::keyRelease(f->fpReporte, Qt::Key_F5);
        QCOMPARE(f->hoja().texto(2, 12), QStringLiteral("Tornillo"));
        QCOMPARE(f->hoja().texto(2, 14), QStringLiteral("Totales"));
        margenes_impresion() = MargenesImpresion{};
        QVERIFY(activar_ventana(*f));
        int previas = 0;
        guion().responder_modal([&](QDialog&) { ++previas; return 0; });
        QTest::keyRelease(f->fpReporte, Qt::Key_F6);
        guion().verificar();
        QCOMPARE(previas, 1);
        QCOMPARE(f->hoja().impresion().margen_superior, 50 * 25.4 / 1440);
        delete f;

        // The entry half names no transfer partner in its heading when it has none; a missing
        // movement leaves a zero totals row in row 12.
        Hoja vacia;
        QCOMPARE(llenar_reporte_movimiento(vacia, 999, origen), 0);
        QCOMPARE(vacia.texto(2, 12), QStringLiteral("Totales"));
        QCOMPARE(vacia.numero(6, 12), 0.0);
        QVERIFY(vacia.texto(1, 4).isEmpty());
    }

    // The browser's list: direction, warehouse, status and document filters.
    void lista_del_navegador() {
        EmpresaPrueba e(Esquema::Completa);
        const int alm = almacen(QStringLiteral("Principal"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        MovimientoManual m = entrada_inicial(alm);
        m.clasificacion = 2;
        m.solicitante = QStringLiteral("P1");
        m.tipo_doc = QStringLiteral("FC");
        m.numero_doc = QStringLiteral("0025");
        e.conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'Proveedor Uno')"));
        const int mov = guardar_movimiento_manual(m);
        movimiento(alm, -1, kDia, QStringLiteral("A"), 1, 1);
        FiltroAlmacen f;
        f.desde = QDate(2025, 3, 1);
        f.hasta = QDate(2025, 3, 31);
        std::vector<FilaAlmacen> filas = listar_movimientos_almacen(f);
        QCOMPARE(int(filas.size()), 1);
        QCOMPARE(filas[0].mi_id, mov);
        QCOMPARE(filas[0].solicitante, QStringLiteral("Proveedor Uno"));
        QCOMPARE(filas[0].comentarios, QStringLiteral("Inventario inicial FC  0025"));
        QCOMPARE(filas[0].documento, QStringLiteral("FC0025"));
        f.documento = QStringLiteral("25");
        QCOMPARE(int(listar_movimientos_almacen(f).size()), 0);
        f.documento = QStringLiteral("0025");
        QCOMPARE(int(listar_movimientos_almacen(f).size()), 1);
        f.documento.clear();
        f.signo = -1;
        f.ver = 2;
        QCOMPARE(int(listar_movimientos_almacen(f).size()), 0);
        f.ver = 1;
        QCOMPARE(int(listar_movimientos_almacen(f).size()), 1);
        QCOMPARE(movimiento_con_documento(QStringLiteral("FC"), QStringLiteral("0025"), 2, 0, alm + 1),
                 QStringLiteral("10/03/2025"));
        QVERIFY(movimiento_con_documento(QStringLiteral("FC"), QStringLiteral("0025"), 2, 0, alm).isEmpty());
    }
};

MORVEL_TEST_DB(PruebaMovimientosManuales)
#include "prueba_movimientos_manuales.moc"
